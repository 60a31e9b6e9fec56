// Measures the whole browser's processor time while only blue's hand shakes, as a phone and as a
// tablet, beside the same page made to repaint its whole canvas for every picture, and beside the
// floor: a bare page whose canvas of the same size changes a little with every frame, or with every
// second frame as the game's 30 steps a second would at 60 frames a second. The probe finds
// the way to the board and then leaves, so that the page runs as in anyone's browser. After each
// measure the page's pictures are counted: the frames in which anything was painted on its canvases.
//
//   ROUNDS=3 node tools/bench/page.mjs [SECONDS]
//
// Needs a web build (build/web/dist, or DIST) and tools/browser's packages (npm ci --prefix
// tools/browser).

import { readdirSync, readFileSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";

import { PHONE, TABLET, launch, until, visit } from "../browser/visit.mjs";

/* global CanvasRenderingContext2D, OffscreenCanvasRenderingContext2D, document, innerHeight, innerWidth, devicePixelRatio, probe,
   requestAnimationFrame, window */

const SECONDS = Number(process.argv[2] ?? 10);
const ROUNDS = Number(process.env.ROUNDS ?? 3);
/** For the entrances to end and the page to settle. */
const SETTLING_MS = 4000;
const TICKS_PER_SECOND = 100;

/** The whole canvas changes with every picture, as though nothing stood still. */
const repaintingAll = (page) =>
  page.route("**/changes.js", (route) =>
    route.fulfill({
      contentType: "text/javascript",
      body: "export const changedSprites = () => null;\n",
    }),
  );

const WAYS = [
  ["the page", () => {}],
  ["repainting all", repaintingAll],
];
/** The bare pages, by how many frames each change is apart. */
const FLOORS = [
  ["the floor", 1],
  ["the floor at every second frame", 2],
];

function allProcesses() {
  const processes = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      // The name, in brackets, may hold spaces.
      const [command, rest] = readFileSync(`/proc/${name}/stat`, "utf8")
        .split(/ \((.*)\) /s)
        .slice(1);
      const fields = rest.split(" ");
      const ticks = Number(fields[11]) + Number(fields[12]);
      processes.set(Number(name), { command, parent: Number(fields[1]), ticks });
    } catch {
      // It ended meanwhile.
    }
  }
  return processes;
}

/** The processor ticks of each of the browser's processes: all that this script's browsers started. */
function browserTicks() {
  const processes = allProcesses();
  const inBrowser = (pid) => {
    const { command, parent } = processes.get(pid) ?? {};
    if (parent === process.pid) return /chrom/.test(command);
    return parent > 1 && inBrowser(parent);
  };
  const ticks = new Map();
  for (const [pid, each] of processes) if (inBrowser(pid)) ticks.set(pid, each.ticks);
  return ticks;
}

/** The cores in use over the next `seconds` by the browser's processes that live throughout. */
async function coresUsed(seconds) {
  const before = browserTicks();
  await sleep(seconds * 1000);
  const after = browserTicks();
  let ticks = 0;
  for (const [pid, count] of after) if (before.has(pid)) ticks += count - before.get(pid);
  return ticks / TICKS_PER_SECOND / seconds;
}

/** In the page: how many frames a second paint anything on its canvases, over `milliseconds`. */
async function picturesPerSecond(milliseconds) {
  const watched = [CanvasRenderingContext2D, OffscreenCanvasRenderingContext2D].flatMap((type) =>
    ["drawImage", "fillRect"].map((method) => [type.prototype, method, type.prototype[method]]),
  );
  let painted = false;
  for (const [prototype, method, original] of watched) {
    prototype[method] = function (...args) {
      painted = true;
      return original.apply(this, args);
    };
  }
  let pictures = 0;
  const end = performance.now() + milliseconds;
  await new Promise((resolve) => {
    const frame = (time) => {
      if (painted) pictures++;
      painted = false;
      if (time < end) requestAnimationFrame(frame);
      else resolve();
    };
    requestAnimationFrame(frame);
  });
  for (const [prototype, method, original] of watched) prototype[method] = original;
  return (pictures * 1000) / milliseconds;
}

async function measure(device, prepare) {
  const cleanups = [];
  try {
    const player = await visit({ after: (cleanup) => cleanups.push(cleanup) }, device, prepare);
    await player.chooseMatch();
    await player.see("shand_threw_b");
    await until("the hand's rattle", () => player.page.evaluate(() => window.probe.loops.size > 0));
    await player.page.evaluate(() => probe.leave());
    await sleep(SETTLING_MS);
    const cores = await coresUsed(SECONDS);
    return { cores, pictures: await player.page.evaluate(picturesPerSecond, 3000) };
  } finally {
    for (const cleanup of cleanups.reverse()) await cleanup();
  }
}

/** A bare page whose canvas, as large as the game's, changes a few pixels every `frames` frames. */
async function measureFloor(device, frames) {
  const browser = await launch();
  try {
    const context = await browser.newContext({ ...device, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    await page.evaluate((frames) => {
      const canvas = document.body.appendChild(document.createElement("canvas"));
      canvas.style.cssText = "position: fixed; inset: 0; width: 100%; height: 100%";
      canvas.width = Math.round(innerWidth * devicePixelRatio);
      canvas.height = Math.round(innerHeight * devicePixelRatio);
      const context = canvas.getContext("2d", { alpha: false });
      let count = 0;
      const frame = () => {
        if (count % frames === 0) {
          context.fillStyle = (count / frames) % 2 ? "red" : "blue";
          context.fillRect(0, 0, 10, 10);
        }
        count++;
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    }, frames);
    await sleep(SETTLING_MS);
    return { cores: await coresUsed(SECONDS) };
  } finally {
    await browser.close();
  }
}

const median = (numbers) => numbers.toSorted((a, b) => a - b)[Math.floor(numbers.length / 2)];

for (const [device, name] of [
  [PHONE, "phone 844 x 390 at 3x"],
  [TABLET, "tablet 1024 x 768 at 2x"],
]) {
  const figures = new Map([...WAYS, ...FLOORS].map(([way]) => [way, []]));
  for (let round = 0; round < ROUNDS; round++) {
    for (const [way, prepare] of WAYS) figures.get(way).push(await measure(device, prepare));
    for (const [way, frames] of FLOORS) figures.get(way).push(await measureFloor(device, frames));
  }
  const line = [...figures].map(([way, each]) => {
    const cores = `${way} ${median(each.map((figure) => figure.cores)).toFixed(2)}`;
    if (each[0].pictures === undefined) return cores;
    return `${cores} at ${median(each.map((figure) => figure.pictures)).toFixed(0)} pictures a second`;
  });
  console.log(`${name}: cores of the whole browser, ${line.join(", ")}`);
}
