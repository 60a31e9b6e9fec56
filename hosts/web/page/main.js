import { Assets } from "./assets.js";
import { Clock } from "./clock.js";
import { downloadCode, importCore } from "./downloads.js";
import { Input } from "./input.js";
import { Painter } from "./painter.js";
import { createPlatform } from "./platform.js";
import { OPENING_WORDS, withProgressBar } from "./progress.js";
import { Speaker } from "./speaker.js";

/** Runs the game on a canvas until the game ends. Rejects if a file cannot be had. */
export async function play(canvas) {
  const assets = await Assets.open();
  assets.fetchAhead();
  // The module would look for its compiled code beside itself, but is given it.
  const opening = Promise.all([importCore("core.js"), downloadCode("core.wasm")]).then(
    ([createCore, wasmBinary]) => createCore({ wasmBinary, locateFile: (file) => file }),
  );
  const [core] = await withProgressBar([opening], OPENING_WORDS);

  const clock = new Clock();
  const speaker = new Speaker(assets);
  const painter = new Painter(canvas, assets, core);
  const app = new core.App(createPlatform(canvas, speaker));
  const input = new Input(canvas, app);

  // The game stands still meanwhile, and takes no taps on what nobody can see yet.
  async function waitFor({ downloads, words }) {
    input.enabled = false;
    await withProgressBar(downloads, words);
    input.enabled = true;
    clock.skip();
  }

  try {
    while (!app.ended()) {
      const picture = app.takePicture();
      const missing = assets.fetchMissing(picture, speaker.unheard());
      if (missing.downloads.length > 0) await waitFor(missing);
      if (picture) painter.paint(picture);
      speaker.catchUp();

      if (app.atRest()) {
        await input.next();
        clock.skip();
      }
      app.advance(await clock.nextFrame());
    }
  } finally {
    speaker.close();
  }
}
