// Times the page's loading on a slow phone, for a player who goes straight through the menus.
//
//   node tools/bench/loading.mjs [FOLDER] [RUNS]
//
// FOLDER is a built page (build/web/dist by default). Needs `npm ci --prefix tools/browser`.
// Chromium emulates the phone: 150 ms of latency, 1.6 Mbit/s down, 750 kbit/s up, and a
// processor four times slower. Prints the median of RUNS (3 by default) and every run, with the
// bytes that had come when the main menu did, and when the main menu first took a tap on Play, in
// another visit of each run.
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";

const built = fileURLToPath(new URL("../../build/web/dist", import.meta.url));
const folder = path.resolve(process.argv[2] ?? built);
const runs = Number(process.argv[3] ?? 3);
process.env.DIST = folder;
const { PHONE, visit } = await import("../browser/visit.mjs");

const NETWORK = {
  offline: false,
  latency: 150,
  downloadThroughput: 200_000,
  uploadThroughput: 93_750,
};
const SLOWER = 4;
/** How long the player looks at each menu before tapping. */
const LOOK = 1000;
/** How often the impatient player taps. */
const TAPPING = 50;

/** The bytes that have come so far, in the run under way. */
let bytes = 0;

async function throttle(page) {
  const cdp = await page.context().newCDPSession(page);
  bytes = 0;
  cdp.on("Network.loadingFinished", ({ encodedDataLength }) => (bytes += encodedDataLength));
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions", NETWORK);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOWER });
}

/** Runs `use(player, now)` on the slow phone; `now()` gives the seconds since the page was asked for. */
async function onSlowPhone(use) {
  const cleanUps = [];
  const t = { after: (cleanUp) => cleanUps.push(cleanUp) };
  try {
    const player = await visit(t, PHONE, throttle);
    const now = async () => (await player.page.evaluate(() => performance.now())) / 1000;
    return await use(player, now);
  } finally {
    for (const cleanUp of cleanUps.reverse()) await cleanUp();
  }
}

/**
 * When the main menu first takes a tap, for a player who taps Play again and again from the
 * moment it shows: what has just come up ignores presses for a few steps.
 */
const firstTapTaken = () =>
  onSlowPhone(async (player, now) => {
    const { x, y } = await player.see("splay");
    for (;;) {
      const tapped = await now();
      await player.page.touchscreen.tap(x, y);
      await sleep(TAPPING);
      // The level menu or the advert card comes, or the game waits behind the bar for them.
      const waits = await player.page.locator("#progress").isVisible();
      if (waits || (await player.find("slevel")) || (await player.find("srules"))) return tapped;
    }
  });

const once = () =>
  onSlowPhone(async (player, now) => {
    const look = async (image, frame) => {
      await player.see(image, frame);
      await sleep(LOOK);
    };

    await player.see("splay");
    const menu = await now();
    const menuBytes = bytes;
    await sleep(LOOK);
    await player.tap("splay");
    await player.seePastAdvert("slevel");
    await look("slevel");
    await player.tap("slevel", 1);
    await player.seePastAdvert("splayers");
    await look("splayers");
    await player.tap("splayers", 0);
    await look("sboards");
    await player.tap("sboards", 2);
    await look("spieces");
    await player.tap("spieces", 0);
    const styleTapped = await now();
    await player.see("sbg");
    await player.page.locator("#progress").waitFor({ state: "hidden" });
    const board = (await now()) - styleTapped;
    const requests = player.requests.length;
    if (player.errors.length > 0) throw new Error(player.errors.join("\n"));
    return { menu, board, requests, menuBytes };
  });

const results = [];
for (let run = 0; run < runs; ++run) {
  results.push({ ...(await once()), tapped: await firstTapTaken() });
  const { menu, tapped, board, requests, menuBytes } = results.at(-1);
  const menuFigures = `main menu after ${menu.toFixed(1)} s (${menuBytes} bytes), taking a tap after ${tapped.toFixed(1)} s`;
  console.log(
    `run ${run + 1}: ${menuFigures}, board ${board.toFixed(1)} s after the style tap, ${requests} requests`,
  );
}
const median = (key) => {
  const sorted = results.map((result) => result[key]).sort((a, b) => a - b);
  return sorted[Math.floor(runs / 2)];
};
const [menu, tapped, board] = ["menu", "tapped", "board"].map((key) => median(key).toFixed(1));
console.log(
  `${folder}: main menu after ${menu} s, taking a tap after ${tapped} s, board ${board} s after the style tap, ` +
    `${median("requests")} requests (medians of ${runs})`,
);
