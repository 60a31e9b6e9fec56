import assert from "node:assert/strict";
import { readdirSync, statSync } from "node:fs";
import path from "node:path";
import test from "node:test";

import { DIST, PHONE, PICTURES, sheetOf, until, visit } from "../../tools/browser/visit.mjs";

const sum = (numbers) => numbers.reduce((a, b) => a + b, 0);

function bytesIn(file) {
  if (statSync(file).isFile()) return statSync(file).size;
  return sum(readdirSync(file).map((name) => bytesIn(path.join(file, name))));
}

/** Holds back the answer to a request until the returned function is called. */
async function holdBack(page, pattern) {
  let letThrough;
  const allowed = new Promise((resolve) => (letThrough = resolve));
  await page.route(pattern, (route) => allowed.then(() => route.continue()));
  return letThrough;
}

test("the folder is at most 8 MB, and the main menu needs at most 1.5 MB", async (t) => {
  // Every picture and sound but the main menu's is held back for good.
  const opening = new Set(
    PICTURES.sheets.filter(({ group }) => group === "opening").map(({ file }) => file),
  );
  const later = (address) =>
    /^(art|sound)\/[^/]+\.(webp|mp3|wav)$/.test(address) && !opening.has(path.basename(address));
  const player = await visit(t, PHONE, (page) =>
    page.route(
      (url) => later(url.pathname.split("/").slice(-2).join("/")),
      () => {},
    ),
  );
  await player.see("splay");
  const files = player.requests
    .filter((file) => !later(file))
    .map((file) => path.join(DIST, file || "index.html"));
  const needed = sum([...new Set(files)].map(bytesIn));
  t.diagnostic(`${needed} bytes before the main menu, ${bytesIn(DIST)} in all`);
  assert.ok(needed <= 1_500_000);
  assert.ok(bytesIn(DIST) <= 8_000_000);
});

test("the logo's sheet comes first on its own, then the main menu's all at once", async (t) => {
  const [logo, ...menu] = PICTURES.sheets
    .filter(({ group }) => group === "opening")
    .map(({ file }) => `art/${file}`);
  let letLogoThrough;
  const player = await visit(t, PHONE, async (page) => {
    letLogoThrough = await holdBack(page, `**/${logo}`);
    // Held back for good: until the main menu's sheets have come, no other is asked for.
    await holdBack(page, (url) => menu.some((sheet) => url.pathname.endsWith(sheet)));
  });
  // The logo stays up, and the main menu never asks for its sheets itself.
  await player.page.evaluate(() => probe.takeClock());
  const sheetsAskedFor = () => player.requests.filter((file) => file.endsWith(".webp"));
  await player.page.waitForTimeout(1000);
  assert.deepEqual(sheetsAskedFor(), [logo]);

  letLogoThrough();
  await until("the main menu's sheets", () => menu.every((s) => sheetsAskedFor().includes(s)));
  await player.page.waitForTimeout(1000);
  assert.deepEqual(sheetsAskedFor().sort(), [logo, ...menu].sort());
});

test("the other sheets are asked for group by group, in the order a player meets them", async (t) => {
  const groups = ["opening", "menus", "match", "later"];
  const groupOf = new Map(PICTURES.sheets.map(({ file, group }) => [`art/${file}`, group]));
  const inGroups = (file) => groups.includes(groupOf.get(file));
  const player = await visit(t, PHONE);
  const count = PICTURES.sheets.filter(({ group }) => groups.includes(group)).length;
  const asked = () => player.requests.filter(inGroups);
  await until("every sheet but the boards", () => asked().length === count);
  const order = asked().map((file) => groups.indexOf(groupOf.get(file)));
  assert.deepEqual(order, order.toSorted());
});

test("from the first moment the progress bar says what it is getting ready", async (t) => {
  // Before the page's scripts have come, and while they wait for the catalogues.
  for (const first of ["**/main.js", "**/art/pictures.json*"]) {
    const player = await visit(t, PHONE, (page) => holdBack(page, first));
    const bar = player.page.locator("#progress");
    await bar.waitFor();
    await player.page.waitForTimeout(500);
    const shown = await bar.evaluate((element) => getComputedStyle(element, "::after").content);
    assert.equal(shown, '"Opening the game"', first);
    assert.equal(await bar.getAttribute("aria-valuetext"), "Opening the game", first);
  }
});

for (const [what, file] of [
  ["picture", sheetOf("srolldice")],
  ["sound", "**/shake_dice.wav"],
]) {
  test(`the board waits behind the progress bar for a slow ${what} of its first turns`, async (t) => {
    let letThrough;
    const player = await visit(t, PHONE, async (page) => (letThrough = await holdBack(page, file)));
    const { page } = player;
    await player.chooseMatch();
    await page.locator("#progress").waitFor();
    assert.equal(
      await page.locator("#progress").getAttribute("aria-valuetext"),
      "Setting up the board",
    );
    await page.waitForTimeout(1000);
    // Where blue's hand is, unseen.
    await page.touchscreen.tap(621, 309);
    assert.equal(await player.find("sbg"), undefined);
    assert.equal(await page.evaluate(() => probe.sounds), 0);

    letThrough();
    await player.see("sbg");
    await page.locator("#progress").waitFor({ state: "hidden" });
    assert.equal(await page.evaluate(() => probe.loops.size), 1, "blue is still to throw");
    assert.deepEqual(player.errors, []);
  });
}

test("what a match shows later comes meanwhile, or the match waits for it", async (t) => {
  let letThrough;
  const dialog = sheetOf("squitethegame");
  const player = await visit(t, PHONE, async (page) => (letThrough = await holdBack(page, dialog)));
  const { page } = player;
  await player.chooseMatch();
  await player.see("sbg");
  await page.locator("#progress").waitFor({ state: "hidden" });
  await player.tap("squit");
  await page.locator("#progress").waitFor();
  assert.equal(
    await page.locator("#progress").getAttribute("aria-valuetext"),
    "Getting the next scene ready",
  );
  assert.equal(await player.find("squitethegame"), undefined);

  letThrough();
  await player.see("squitethegame");
  await page.locator("#progress").waitFor({ state: "hidden" });
  assert.deepEqual(player.errors, []);
});

test("a script of the page that does not come offers to load the page again", async (t) => {
  const refused = (page) => page.route("**/painter.js", (route) => route.abort());
  const player = await visit(t, PHONE, refused);
  const { page } = player;
  const tryAgain = page.getByRole("button", { name: "Try again" });
  await tryAgain.waitFor();
  await page.unroute("**/painter.js");
  await Promise.all([page.waitForEvent("load"), tryAgain.tap()]);
  await player.see("splay");
});

// A server that sends a gzipped copy labelled as gzipped has the browser inflate it before the page
// sees it.
test("gzipped copies load too from a server that labels them for the browser to inflate", async (t) => {
  const labelled = (page) =>
    page.route("**/*.gz", (route) => {
      const inflated = path.basename(new URL(route.request().url()).pathname, ".gz");
      const folder = inflated.startsWith("core.") ? DIST : path.join(DIST, "art");
      return route.fulfill({ path: path.join(folder, inflated) });
    });
  const player = await visit(t, PHONE, labelled);
  await player.see("splay");
});

test("a download that fails in the background is tried again", async (t) => {
  const abort = (route) => route.abort();
  const failOnce = (page) => page.route(sheetOf("slevel"), abort, { times: 1 });
  const player = await visit(t, PHONE, failOnce);
  await until("the failure", () => player.errors.length > 0);
  await player.tap("splay");
  await player.seePastAdvert("slevel");
});

test("a browser without WebAssembly is told so", async (t) => {
  const player = await visit(t, PHONE, (page) => page.addInitScript("delete window.WebAssembly"));
  assert.match(await player.notice(), /needs a browser with WebAssembly/);
});

test("refused audio leaves a silent game", async (t) => {
  const refuse = () => {
    window.AudioContext = window.OfflineAudioContext = function () {
      throw new DOMException("no audio", "NotAllowedError");
    };
  };
  const player = await visit(t, PHONE, (page) => page.addInitScript(refuse));
  await player.chooseMatch();
  await player.see("sbg");
  await player.page.evaluate(() => probe.takeClock());
  await player.tap("shand_threw_b");
  await player.runUntil("srolldice");
  assert.deepEqual(player.errors, []);
});
