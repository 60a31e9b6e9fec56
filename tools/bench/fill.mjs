// Reports the share of the screen that the main menu fills on phones and a tablet held upright:
// the box of the canvas's pixels that are not the surround, against the whole canvas.
//
//   node tools/bench/fill.mjs
//
// Needs a web build (build/web/dist, or DIST) and tools/browser's packages (npm ci --prefix
// tools/browser).

import { setTimeout as sleep } from "node:timers/promises";

import { visit } from "../browser/visit.mjs";

const UPRIGHT = [
  { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3 },
  { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 },
];
/** For the menu's entrance to end. */
const SETTLING_MS = 2000;

/* global document, probe */

/** In the page: the share of the canvas within the box of what differs from its corner's colour. */
function filledShare() {
  const { width, height } = document.querySelector("canvas");
  // What the page's canvases show together: the picture may lie on more than one.
  const pixels = new Uint32Array(probe.pixels().buffer);
  const surround = pixels[0];
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (pixels[y * width + x] === surround) continue;
      [left, right] = [Math.min(left, x), Math.max(right, x + 1)];
      [top, bottom] = [Math.min(top, y), Math.max(bottom, y + 1)];
    }
  }
  return right > left ? ((right - left) * (bottom - top)) / (width * height) : 0;
}

for (const device of UPRIGHT) {
  const cleanups = [];
  try {
    const player = await visit({ after: (cleanup) => cleanups.push(cleanup) }, device);
    await player.see("splay");
    await sleep(SETTLING_MS);
    const share = await player.page.evaluate(filledShare);
    const { width, height } = device.viewport;
    console.log(
      `${width} x ${height}: the main menu fills ${(share * 100).toFixed(0)}% of the screen`,
    );
  } finally {
    for (const cleanup of cleanups.reverse()) await cleanup();
  }
}
