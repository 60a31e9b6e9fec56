import { onEveryGesture } from "./gestures.js";

const ignore = () => {};

/** Plays the baked sounds. Before the first gesture, or if audio is refused, it is silent. */
export class Speaker {
  #assets;
  #context = null;
  #voices = new Set();
  #dueLoops = new Set();

  constructor(assets) {
    this.#assets = assets;
    // Not only the first: after a phone call, Safari wants a gesture again.
    onEveryGesture(() => this.#unlock().catch(ignore));
    document.addEventListener("visibilitychange", () => {
      this.#context?.[document.hidden ? "suspend" : "resume"]().catch(ignore);
    });
  }

  /** Dropped if it cannot be heard now, or all such sounds would come at once later. */
  play(name) {
    if (this.#context?.state === "running") this.#start(name, false);
  }

  /** The loop waits for `startLoops`: the game asks for one while its board may be loading. */
  loop(name) {
    this.#dueLoops.add(name);
  }

  startLoops() {
    if (!this.#context) return;
    for (const name of this.#dueLoops) this.#start(name, true);
    this.#dueLoops.clear();
  }

  stop(name) {
    this.#dueLoops.delete(name);
    for (const voice of this.#voices) {
      if (voice.name === name) voice.source.stop();
    }
  }

  close() {
    this.#context?.close().catch(ignore);
  }

  async #unlock() {
    this.#context ??= new AudioContext();
    await this.#context.resume();
  }

  #start(name, loop) {
    const buffer = this.#assets.sound(name);
    if (!buffer) return;
    const voice = { name, source: new AudioBufferSourceNode(this.#context, { buffer, loop }) };
    voice.source.onended = () => this.#voices.delete(voice);
    voice.source.connect(this.#context.destination);
    voice.source.start();
    this.#voices.add(voice);
  }
}
