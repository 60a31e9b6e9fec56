import assert from "node:assert/strict";
import test from "node:test";

import { until, visit } from "../../tools/browser/visit.mjs";

const UPRIGHT = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };

test("held upright, a phone plays the wide game turned, and taps land where it shows", async (t) => {
  const player = await visit(t, UPRIGHT);
  const { page } = player;
  const canvasSize = () => page.$eval("canvas", ({ width, height }) => [width, height]);
  await player.chooseMatch();
  const board = await player.see("sbg");
  assert.ok(await player.find("scoffee"), "the wide table, which has a cup");
  // The board's top left corner lies on the page's right edge.
  assert.deepEqual([Math.round(board.x), Math.round(board.y)], [390, 77]);
  assert.deepEqual(await canvasSize(), [1170, 2532]);
  const surround = await page.evaluate(() => {
    const corner = probe.pixels();
    return [
      `rgb(${corner.slice(0, 3).join(", ")})`,
      getComputedStyle(document.documentElement).backgroundColor,
    ];
  });
  assert.equal(surround[0], surround[1], "the picture's surround is the page's own");

  await page.evaluate(() => probe.takeClock());
  await player.tap("shand_threw_b");
  await player.runUntil("srolldice");

  // Turned sideways in the middle of the match, it is the same game, as large, and taps stay true.
  await page.setViewportSize({ width: 844, height: 390 });
  await until("the refit", async () => (await canvasSize()).join() === "2532,1170");
  const level = await player.see("sbg");
  assert.deepEqual([Math.round(level.x), Math.round(level.y)], [77, 0]);
  await player.tap("squit");
  await player.runUntil("syes");
  assert.deepEqual(player.errors, []);
});
