import assert from "node:assert/strict";
import test from "node:test";

import { PHONE, TABLET, until, visit } from "../../tools/browser/visit.mjs";

const UPRIGHT = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };

/**
 * In the page: keeps the pixels that its canvases show, or counts those that differ visibly from
 * the ones kept. Painting a part starts each row of a picture elsewhere, which may round its
 * smoothing otherwise.
 */
function keepOrCompare(keep) {
  const now = probe.pixels();
  if (keep) return void (window.kept = now);
  let count = 0;
  for (let i = 0; i < now.length; i++) count += Math.abs(now[i] - window.kept[i]) > 16;
  return count;
}

/** How many of the screen's pixels differ visibly from those that the page's canvases show. */
async function shownAmiss(page) {
  const screenshot = await page.screenshot({ scale: "device" });
  await page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (character) => character.charCodeAt(0));
    const shown = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const context = new OffscreenCanvas(shown.width, shown.height).getContext("2d");
    context.drawImage(shown, 0, 0);
    window.kept = context.getImageData(0, 0, shown.width, shown.height).data;
  }, screenshot.toString("base64"));
  return page.evaluate(keepOrCompare, false);
}

// On the tablet and the window the picture's edge falls inside a pixel of the device.
for (const [name, device] of [
  ["a phone held sideways", PHONE],
  ["a phone held upright", UPRIGHT],
  ["a tablet", TABLET],
  ["a tablet held upright", { ...TABLET, viewport: { width: 768, height: 1024 } }],
  ["a window", { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 }],
]) {
  test(`on ${name}, what is painted where the picture changed is what a whole painting shows`, async (t) => {
    const player = await visit(t, device);
    const { page } = player;
    const { width, height } = device.viewport;
    const canvasSize = () => page.$eval("canvas", (canvas) => canvas.width);
    // Refitting paints the whole picture, and the clock stands still meanwhile.
    async function paintedWhole() {
      for (const viewport of [{ width: width + 10, height }, device.viewport]) {
        await page.setViewportSize(viewport);
        const columns = Math.round(viewport.width * device.deviceScaleFactor);
        await until("the refit", async () => (await canvasSize()) === columns);
      }
    }
    const run = async (frames) => {
      await page.evaluate(async (count) => {
        // Three frames a step, as a display of 90 Hz gives them.
        for (let frame = 0; frame < count; frame++) await probe.frame(1000 / 90);
      }, frames);
      // The game may wait behind the progress bar to decode a sheet, whatever the clock says.
      await page.locator("#progress").waitFor({ state: "hidden" });
    };

    await player.chooseMatch();
    await player.see("sbg");
    await page.evaluate(() => probe.takeClock());
    for (const [what, frames] of [
      ["a shaking hand", 20],
      ["rolling dice", 0],
      ["dice that have come to rest", 100],
      ["a walking piece", 30],
    ]) {
      if (what === "rolling dice") {
        await player.tap("shand_threw_b");
        await run(12);
      }
      await run(frames);
      // The browser shows a canvas over another just where the page laid it, and as sharp.
      assert.equal(await shownAmiss(page), 0, `${what}, as shown`);
      await page.evaluate(keepOrCompare, true);
      await paintedWhole();
      assert.equal(await page.evaluate(keepOrCompare, false), 0, what);
    }
    assert.deepEqual(player.errors, []);
  });
}
