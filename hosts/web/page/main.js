import { Assets } from "./assets.js";
import { Clock } from "./clock.js";
import { downloadCode, importCore } from "./downloads.js";
import { Input } from "./input.js";
import { Painter } from "./painter.js";
import { createPlatform } from "./platform.js";
import { OPENING_WORDS, untilHad, withProgressBar } from "./progress.js";
import { Speaker } from "./speaker.js";

/** The core, built from its module and its compiled code, which come at the same time. */
async function openCore() {
  const [createCore, code] = await Promise.all([importCore("core.js"), downloadCode("core.wasm")]);
  // The module would look for its compiled code beside itself, but is given it compiled.
  let failed;
  const failing = new Promise((_, reject) => (failed = reject));
  const instantiateWasm = (imports, done) => {
    WebAssembly.instantiate(code, imports).then((instance) => done(instance, code), failed);
    return {};
  };
  return Promise.race([createCore({ instantiateWasm, locateFile: (file) => file }), failing]);
}

/**
 * Runs the game on a canvas until the game ends. A file that cannot be had holds the game where
 * it stands, with a notice that offers to try again; it rejects only if the browser cannot run it.
 */
export async function play(canvas) {
  const assets = await untilHad(() => Assets.open());
  assets.fetchAhead();
  const [core] = await untilHad(() => withProgressBar([openCore()], OPENING_WORDS));

  const clock = new Clock();
  const speaker = new Speaker(assets);
  const painter = new Painter(canvas, assets, core);
  const app = new core.App(createPlatform(canvas, speaker));
  const input = new Input(canvas, app);

  // The game stands still meanwhile, and takes no taps on what nobody can see yet.
  async function waitFor(missing) {
    input.enabled = false;
    await untilHad((tried) => {
      const { downloads, words } = tried > 0 ? assets.fetchAgain() : missing;
      return withProgressBar(downloads, words);
    });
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
