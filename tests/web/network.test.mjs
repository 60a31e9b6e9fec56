import assert from "node:assert/strict";
import test from "node:test";

import { IMAGES, PHONE, PICTURES, sheetOf, until, visit } from "../../tools/browser/visit.mjs";

/** Short, so that a file that never answers is given up within seconds. */
const TIMES = { stall: 2000, waits: [100, 300] };

const ignore = () => {};

/**
 * What the player does until the game wants the file, and what they then see once it has come.
 * A sound is not needed: the game goes on without it.
 */
const FILES = [
  ["the code", "**/core.wasm.gz", ignore, (player) => player.see("splay"), true],
  ["the catalogue", "**/art/pictures.json.gz", ignore, (player) => player.see("splay"), true],
  ["the logo's sheet", sheetOf("slogo"), ignore, (player) => player.see("slogo"), true],
  [
    "a menu's sheet",
    sheetOf("slevel"),
    async (player) => {
      await player.tap("splay");
      // The advert card may come first, from another sheet.
      const shown = async () => (await player.find("srules")) ?? player.find("slevel");
      const waiting = () => player.page.locator("#trouble").isVisible();
      await until("the next menu", async () => (await shown()) || waiting());
      if (await player.find("srules")) await player.tap("srules");
    },
    (player) => player.see("slevel"),
    true,
  ],
  [
    "the board's own picture",
    `**/${PICTURES.sheets[IMAGES.sbg[2][0][0]].file}`,
    (player) => player.chooseMatch(),
    onTheBoard,
    true,
  ],
  [
    "a match sheet",
    sheetOf("squitethegame"),
    async (player) => {
      await player.chooseMatch();
      await onTheBoard(player);
      await player.tap("squit");
    },
    async (player) => {
      await player.see("squitethegame");
      await player.tap("sno");
      await onTheBoard(player);
    },
    true,
  ],
  ["a sound", "**/sj.mp3", (player) => player.chooseMatch(), onTheBoard, false],
];

/** The board, with blue still to throw: the match is where it was. */
async function onTheBoard(player) {
  await player.see("sbg");
  await player.page.locator("#progress").waitFor({ state: "hidden" });
  await player.see("shand_threw_b");
  assert.equal(await player.page.evaluate(() => probe.loops.size), 1, "blue's hand shakes");
}

/** Each way of failing routes the file's requests, and says when it stops failing. */
const WAYS = [
  ["refused once", (page, file) => page.route(file, (route) => route.abort(), { times: 1 }), false],
  [
    "answered once with a page of something else",
    (page, file) =>
      page.route(file, (route) => route.fulfill({ body: "<p>Sign in</p>" }), { times: 1 }),
    false,
  ],
  [
    "refused until the network is back",
    (page, file, back) =>
      page.route(file, (route) => (back.done ? route.continue() : route.abort())),
    true,
  ],
  [
    "never answered until the network is back",
    (page, file, back) =>
      page.route(file, async (route) => {
        await back;
        await route.continue().catch(ignore);
      }),
    true,
  ],
];

/** Records whether the notice ever showed. */
function watchTheNotice() {
  addEventListener("DOMContentLoaded", () => {
    const notice = document.getElementById("trouble");
    if (!notice) return;
    new MutationObserver(() => (window.troubled ||= !notice.hidden)).observe(notice, {
      attributes: true,
    });
  });
}

test("a flaky network costs no match", { concurrency: 4 }, async (t) => {
  const rows = FILES.flatMap((file) => WAYS.map((way) => [file, way]));
  await Promise.all(
    rows.map(([[what, file, before, then, needed], [failing, route, lasting]]) =>
      t.test(`${what}, ${failing}`, async (t) => {
        let letBack;
        const back = new Promise((resolve) => (letBack = resolve));
        const player = await visit(t, PHONE, async (page) => {
          await page.addInitScript((times) => (window.downloadTimes = times), TIMES);
          await page.addInitScript(watchTheNotice);
          await route(page, file, back);
        });
        const { page } = player;
        const requested = () => player.requests.filter((each) => matches(each, file));
        await before(player);

        if (lasting && needed) {
          const tryAgain = page.getByRole("button", { name: "Try again" });
          await tryAgain.waitFor();
          assert.equal(
            await page.locator("#trouble").innerText(),
            "The connection dropped, and the game is waiting for a file.\nTry again",
          );
          assert.ok(await page.locator("#progress").isHidden(), "the notice takes the bar's place");
          back.done = true;
          letBack();
          await tryAgain.tap();
        } else if (lasting) {
          // Given up, and done without.
          await then(player);
          back.done = true;
          letBack();
        }
        await then(player);
        assert.equal(await page.evaluate(() => window.troubled ?? false), lasting && needed);
        assert.ok(requested().length >= 2, "it was asked for again");
        const errors = player.errors.filter((error) => !/^Failed to load resource/.test(error));
        assert.deepEqual(errors, []);
      }),
    ),
  );
});

/** Whether a request, relative to the page's address, is one that the route's pattern takes. */
const matches = (request, pattern) => request.endsWith(pattern.replace("**/", ""));

test("a script of the page that never answers offers to load the page again", async (t) => {
  let letBack;
  const back = new Promise((resolve) => (letBack = resolve));
  const player = await visit(t, PHONE, async (page) => {
    await page.addInitScript((times) => (window.downloadTimes = times), TIMES);
    await page.route("**/assets.js", async (route) => {
      await back;
      await route.continue().catch(ignore);
    });
  });
  const { page } = player;
  const tryAgain = page.getByRole("button", { name: "Try again" });
  await tryAgain.waitFor({ timeout: 3 * TIMES.stall });
  assert.ok(await page.locator("#progress").isHidden(), "the notice takes the bar's place");
  letBack();
  await Promise.all([page.waitForEvent("load"), tryAgain.tap()]);
  await player.see("splay");
  const errors = player.errors.filter((error) => !/^Failed to load resource/.test(error));
  assert.deepEqual(errors, []);
});
