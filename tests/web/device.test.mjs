import assert from "node:assert/strict";
import test from "node:test";

import { PHONE, TABLET, until, visit } from "../../tools/browser/visit.mjs";

/** A finger that can stay down: `touch("touchStart", point)`, then "touchEnd" or "touchCancel". */
async function finger(page) {
  const devtools = await page.context().newCDPSession(page);
  return (type, ...points) => {
    const touchPoints = points.map(({ x, y }) => ({ x, y }));
    return devtools.send("Input.dispatchTouchEvent", { type, touchPoints });
  };
}

test("a still picture is painted again only to refit it, sharp, in the same layout", async (t) => {
  const player = await visit(t, PHONE);
  const { page } = player;
  const canvasSize = () => page.$eval("canvas", ({ width, height }) => [width, height]);
  const paintings = () => page.evaluate(() => probe.paintings);
  const table = await player.see("stable");
  assert.deepEqual(await canvasSize(), [2532, 1170]);

  const before = await paintings();
  await page.touchscreen.tap(5, 5);
  await page.waitForTimeout(500);
  assert.equal(await paintings(), before);

  // Turned upright, the table lies turned a quarter clockwise, as large as it was.
  await page.setViewportSize({ width: 390, height: 844 });
  await until("the refit", async () => (await canvasSize()).join() === "1170,2532");
  const turned = await player.see("stable");
  assert.deepEqual([turned.x, turned.y].map(Math.round), [390 - table.y, table.x].map(Math.round));
  await player.tap("splay");
  await player.seePastAdvert("slevel");
});

test("a touch is one tap, on touching down; the mouse and the left key work too", async (t) => {
  const player = await visit(t, TABLET);
  const { page } = player;
  const play = await player.see("splay");
  await player.look();
  await page.mouse.click(play.x, play.y, { button: "right" });
  await page.waitForTimeout(300);
  assert.ok(await player.find("splay"));
  await page.mouse.click(play.x, play.y);
  await player.seePastAdvert("slevel");
  await page.keyboard.press("ArrowLeft");
  await player.seePastAdvert("splayers");

  // A board's button comes up under the finger, and a second tap would choose it.
  const touch = await finger(page);
  await player.look();
  await touch("touchStart", await player.see("splayers", 1));
  await player.see("sboards");
  await touch("touchEnd");
  await page.waitForTimeout(300);
  assert.ok(await player.find("sboards"));
});

test("a double tap on a card chooses it alone, and the menu that follows waits", async (t) => {
  const player = await visit(t, TABLET);
  const { page } = player;
  await player.tap("splay");
  await player.seePastAdvert("slevel");
  const normal = await player.see("slevel", 1);
  await player.look();
  await page.evaluate(() => probe.takeClock());
  await page.touchscreen.tap(normal.x, normal.y);
  // The first frame after a rest only starts the clock.
  await page.evaluate(() => probe.frame(0).then(() => probe.frame(150)));
  await page.touchscreen.tap(normal.x, normal.y);
  await player.runUntil("splayers");
  const cards = async () =>
    (await page.evaluate(() => probe.sprites)).filter((s) => s.image === "splayers");
  assert.deepEqual((await cards()).map((card) => card.frame).sort(), [0, 1, 2]);
  await page.evaluate(() => probe.look());
  assert.equal((await cards()).length, 3, "the second tap chose nothing");
  assert.equal(await player.find("sboards"), undefined);
});

test("a held press brings the message box once, and a cancelled one does not", async (t) => {
  const player = await visit(t, PHONE);
  const { page } = player;
  const messages = [];
  page.on("dialog", (dialog) => messages.push(dialog.message()) && dialog.dismiss());
  await player.chooseMatch();
  const pad = await player.see("svelnor");
  await player.look();
  const touch = await finger(page);
  const runClock = () => page.evaluate(() => probe.frame(125).then(() => probe.frame(125)));
  await page.evaluate(() => probe.takeClock());

  await touch("touchStart", pad);
  await touch("touchCancel");
  await runClock();
  assert.deepEqual(messages, []);

  await touch("touchStart", pad);
  await runClock();
  assert.equal(messages.length, 1);
  assert.match(messages[0], /^b : /);
});

test("motion is painted once a step, and time and sound stop in the background", async (t) => {
  const player = await visit(t, PHONE);
  const { page } = player;
  const audioIs = (state) =>
    until(`${state} audio`, () => page.evaluate((s) => probe.audio?.state === s, state));
  // A headless page is never really hidden.
  const setHidden = (value) =>
    page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, value);
  const handAfter = async (milliseconds) => {
    await page.evaluate((time) => probe.frame(time), milliseconds);
    return player.find("shand_threw_b");
  };
  await player.chooseMatch();
  await audioIs("running");
  await page.evaluate(() => probe.takeClock());

  await handAfter(100);
  // Fifteen steps of three frames each, as a display of 90 Hz gives them: the shaking hand moves
  // with every step, and only then.
  const spots = [];
  for (let frame = 0; frame < 45; frame++) {
    const { x, y } = await handAfter(1000 / 90);
    spots.push(`${x} ${y}`);
  }
  const moves = spots.filter((spot, frame) => frame > 0 && spot !== spots[frame - 1]).length;
  assert.ok(moves >= 14 && moves <= 15, `${moves} moves`);
  const hand = await player.find("shand_threw_b");

  await setHidden(true);
  await audioIs("suspended");
  await setHidden(false);
  await audioIs("running");
  assert.deepEqual(await handAfter(60_000), hand);
});

test("the link opens as the finger lifts, and quitting leaves a closing screen", async (t) => {
  const player = await visit(t, PHONE);
  const { page } = player;
  const tabs = () => page.context().pages();
  const elsewhere = (url) => url.protocol.startsWith("http") && url.hostname !== "127.0.0.1";
  await page.context().route(elsewhere, (route) => route.fulfill({ contentType: "text/html" }));

  // Any sooner, a browser would block the new tab.
  const touch = await finger(page);
  await player.see("sfb");
  await player.look();
  await touch("touchStart", await player.see("sfb"));
  await page.waitForTimeout(300);
  assert.equal(tabs().length, 1);
  await touch("touchEnd");
  const tab = await until("a new tab", () => tabs()[1]);
  await tab.waitForURL(elsewhere);
  assert.equal(await tab.evaluate(() => window.opener), null);
  await tab.close();

  await player.tap("squit1");
  await player.tap("syes");
  assert.match(await player.notice(), /Thanks for playing/);
  assert.equal(await page.locator("canvas:visible").count(), 0);
  assert.equal(tabs().length, 1);
  assert.deepEqual(player.errors, []);
});
