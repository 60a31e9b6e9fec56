import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import test from "node:test";

import { DIST, IMAGES, PHONE, PICTURES, TABLET, visit } from "../../tools/browser/visit.mjs";

const MOST_TAPS = 2000;

/**
 * In the page: runs the clock on until the game awaits a tap, and gives what to tap once it has
 * been painted in four frames running, long enough for something new to hear presses. Or, if
 * asked, null as soon as the game waits behind the progress bar. While it waits there, as for a
 * sheet that it decodes again, the clock stands still.
 */
async function runToNextTap(untilWaiting = false) {
  const onScreen = ({ x, y }) => x > 0 && x < innerWidth && y > 0 && y < innerHeight;
  const waiting = () => !document.getElementById("progress").hidden;
  let [last, seen] = [null, 0];
  for (let frames = 0; frames < 1000; frames++) {
    await probe.frame(125);
    if (untilWaiting && waiting()) return null;
    for (let waited = 0; waiting() && waited < 500; waited++)
      await new Promise((resolve) => setTimeout(resolve, 20));
    const find = (name) => probe.sprites.find((each) => name.test(each.image) && onScreen(each));
    const shaking = probe.loops.size > 0 && find(/^shand_threw/);
    const target = find(/^(srules|syes|schoice)$/) || shaking;
    seen = target && target.image === last?.image ? seen + 1 : Number(Boolean(target));
    last = target;
    if (seen === 4) return target;
  }
  throw new Error("the match is stuck");
}

for (const [name, device, wide] of [
  ["phone", PHONE, true],
  ["tablet", TABLET, false],
]) {
  test(`a ${name} plays a whole match and replays`, async (t) => {
    const player = await visit(t, device);
    const { page } = player;
    await player.chooseMatch();
    await player.see("sbg");
    assert.equal(Boolean(await player.find("scoffee")), wide, "only the wide table has a cup");

    await page.evaluate(() => probe.takeClock({ hurry: true }));
    let taps = 0;
    for (let target; target?.image !== "syes"; taps++) {
      assert.ok(taps < MOST_TAPS, "the match never ends");
      target = await page.evaluate(runToNextTap);
      if (target.image === "syes") assert.ok(await player.find("sreplay"));
      await page.touchscreen.tap(target.x, target.y);
    }
    assert.equal((await page.evaluate(runToNextTap)).image, "shand_threw_b");
    assert.ok((await page.evaluate(() => probe.sounds)) > taps, "throws and moves are heard");

    const tableOf = ([[sheet]]) => `art/${PICTURES.sheets[sheet].file}`;
    const boards = new Set(IMAGES.sbg.map(tableOf));
    assert.deepEqual(
      player.requests.filter((file) => boards.has(file)),
      [tableOf(IMAGES.sbg[2])],
      "of the boards, only the chosen one",
    );
    // The browser fetches the tab's icon whenever it likes.
    const files = player.requests.filter((file) => file !== "icon.png");
    assert.deepEqual(files, [...new Set(files)], "each file is fetched once");
    assert.deepEqual(
      player.requests.filter((file) => file.includes("://")),
      [],
    );
    assert.deepEqual(await page.context().storageState(), { cookies: [], origins: [] });
    assert.deepEqual(player.errors, []);
  });
}

const SOUNDS = JSON.parse(readFileSync(path.join(DIST, "sound/sounds.json")));
const firstTurns = new Set(PICTURES.sounds.map((name) => SOUNDS[name]));

test("a sound that has not come holds the match behind the progress bar", async (t) => {
  // All but the sounds of the first turns.
  const held = ({ pathname }) =>
    /\/sound\/[^/]+\.(mp3|wav)$/.test(pathname) && !firstTurns.has(path.basename(pathname));
  let letThrough;
  const allowed = new Promise((resolve) => (letThrough = resolve));
  const holdBack = (page) => page.route(held, (route) => allowed.then(() => route.continue()));
  const player = await visit(t, PHONE, holdBack);
  const { page } = player;
  await player.chooseMatch();
  await player.see("sbg");
  await page.evaluate(() => probe.takeClock({ hurry: true }));
  const bar = page.locator("#progress");
  const words = "Getting the sounds ready";
  for (let taps = 0; ; taps++) {
    assert.ok(taps < MOST_TAPS, "the match never waited");
    const target = await page.evaluate(runToNextTap, true);
    // It may wait a moment to decode a sheet again, too.
    if (!target && (await bar.getAttribute("aria-valuetext")) === words) break;
    if (target) await page.touchscreen.tap(target.x, target.y);
    else await bar.waitFor({ state: "hidden" });
  }
  const paintings = await page.evaluate(() => probe.paintings);
  const sounds = await page.evaluate(() => probe.sounds);
  await page.evaluate(async () => {
    for (let frames = 0; frames < 20; frames++) await probe.frame(125);
  });
  assert.equal(await page.evaluate(() => probe.paintings), paintings, "the match stands still");

  letThrough();
  await bar.waitFor({ state: "hidden" });
  assert.ok((await page.evaluate(() => probe.sounds)) > sounds, "and the sound is heard");
  await page.evaluate(runToNextTap);
  assert.deepEqual(player.errors, []);
});
