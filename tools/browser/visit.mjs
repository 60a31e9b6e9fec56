// Opens the page in headless Chromium as a person with a touch device would, for the page's tests
// and benches alike, and taps through it by what the probe sees painted.
import assert from "node:assert/strict";
import { execSync, spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { unpackCatalogue } from "../../hosts/web/page/catalogue.js";
import { installProbe } from "./probe.mjs";

const inProject = (file) => fileURLToPath(new URL(`../../${file}`, import.meta.url));

export const DIST = process.env.DIST ?? inProject("build/web/dist");
/** The page's catalogue of pictures: their sheets, and where each frame's layers are on them. */
export const PICTURES = unpackCatalogue(
  JSON.parse(readFileSync(path.join(DIST, "art/pictures.json"))),
);
export const IMAGES = PICTURES.images;
/** The address of the sheet that holds an image's front layer, as a route's pattern. */
export const sheetOf = (image, frame = 0) =>
  `**/${PICTURES.sheets[IMAGES[image][frame].at(-1)[0]].file}`;
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 };
export const TABLET = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 };

/** Only a failing test waits this long. */
const PATIENCE = 60_000;

export async function until(what, check) {
  for (const end = Date.now() + PATIENCE; Date.now() < end; await sleep(20)) {
    const result = await check();
    if (result) return result;
  }
  assert.fail(`gave up waiting for ${what}`);
}

/**
 * Serves the folder above the page, so that every test opens it from a sub-path, on a free port of
 * its own, so that tests can run side by side.
 */
async function serve(t) {
  const command = [inProject("hosts/web/serve.py"), path.dirname(DIST), "--port", "0"];
  const server = spawn("python3", command, { stdio: ["ignore", "pipe", "inherit"] });
  t.after(() => server.kill());
  const [greeting] = await once(server.stdout, "data");
  return `${String(greeting).match(/http:\S+/)}${path.basename(DIST)}/`;
}

/** Starts the system's own Chromium, headless. */
export function launch() {
  const executablePath = execSync("command -v chromium", { encoding: "utf8" }).trim();
  return chromium.launch({ executablePath });
}

/** Opens the page on a touch device for the length of a test, after `prepare(page)`. */
export async function visit(t, device, prepare = () => {}) {
  const browser = await launch();
  t.after(() => browser.close());
  const context = await browser.newContext({ ...device, hasTouch: true, isMobile: true });
  context.setDefaultTimeout(PATIENCE);
  await context.addInitScript(installProbe, PICTURES);

  const player = new Player(await context.newPage(), await serve(t));
  await prepare(player.page);
  await player.page.goto(player.address, { waitUntil: "commit" });
  return player;
}

/** Someone who looks at the page and taps what they see. */
class Player {
  errors = [];
  /** The page's requests, relative to its address. */
  requests = [];

  constructor(page, address) {
    this.page = page;
    this.address = address;
    page.on("pageerror", (error) => this.errors.push(error.message));
    page.on("console", (line) => line.type() === "error" && this.errors.push(line.text()));
    // A blob's address is the page's own, made of what it already has.
    page.on("request", (request) => {
      if (!request.url().startsWith("blob:"))
        this.requests.push(request.url().replace(address, ""));
    });
  }

  /** The sprite as it was last painted, if it was. */
  async find(image, frame) {
    const sprites = await this.page.evaluate(() => window.probe?.sprites ?? []);
    return sprites.find((each) => each.image === image && each.frame === (frame ?? each.frame));
  }

  see(image, frame) {
    return until(image, () => this.find(image, frame));
  }

  /** With the clock taken: runs it on until the sprite is painted. */
  runUntil(image) {
    return until(image, async () => {
      await this.page.evaluate(() => probe.frame(125));
      return this.find(image);
    });
  }

  /** Gives what has just come up the moment a person takes to look at it. */
  look() {
    return this.page.evaluate(() => probe.look());
  }

  async tap(image, frame) {
    await this.see(image, frame);
    await this.look();
    const { x, y } = await this.see(image, frame);
    await this.page.touchscreen.tap(x, y);
  }

  /** Whether the advert card comes first depends on how long the main menu was up. */
  async seePastAdvert(image) {
    const either = async () => (await this.find("srules")) ?? this.find(image);
    if ((await until(image, either)).image !== image) await this.tap("srules");
    return this.see(image);
  }

  /** Taps through the menus: the normal level, two colours, the third board. */
  async chooseMatch() {
    await this.tap("splay");
    await this.seePastAdvert("slevel");
    await this.tap("slevel", 1);
    await this.seePastAdvert("splayers");
    await this.tap("splayers", 0);
    await this.tap("sboards", 2);
    await this.tap("spieces", 0);
  }

  notice() {
    return until("a notice", () => this.page.locator("#notice").innerText());
  }
}
