import { onEveryGesture } from "./gestures.js";

const ignore = () => {};

/** Plays the baked sounds. Before the first gesture, or if audio is refused, it is silent. */
export class Speaker {
  #assets;
  #context = null;
  #voices = new Set();
  #dueLoops = new Set();
  #late = [];

  constructor(assets) {
    this.#assets = assets;
    // Not only the first: after a phone call, Safari wants a gesture again.
    onEveryGesture(() => this.#unlock().catch(ignore));
    document.addEventListener("visibilitychange", () => {
      this.#context?.[document.hidden ? "suspend" : "resume"]().catch(ignore);
    });
  }

  /**
   * Dropped if it cannot be heard now, or all such sounds would come at once later. One that has
   * not arrived yet waits for `catchUp`, and so does the game.
   */
  play(name) {
    if (this.#context?.state !== "running") return;
    if (this.#assets.hasSound(name)) this.#start(name, false);
    else this.#late.push(name);
  }

  /** The loop waits for `catchUp`: the game asks for one while its board may be loading. */
  loop(name) {
    this.#dueLoops.add(name);
  }

  startLoops() {
    if (!this.#context) return;
    for (const name of this.#dueLoops) {
      if (!this.#assets.hasSound(name)) continue;
      this.#start(name, true);
      this.#dueLoops.delete(name);
    }
  }

  /** The sounds that are due but have not arrived: the game waits for them. */
  unheard() {
    if (this.#context?.state !== "running") return [];
    return [...new Set([...this.#late, ...this.#dueLoops])].filter(
      (name) => !this.#assets.hasSound(name),
    );
  }

  /** Plays what is due: the loops, and what was held back until it arrived. */
  catchUp() {
    for (const name of this.#late.splice(0)) this.#start(name, false);
    this.startLoops();
  }

  stop(name) {
    this.#dueLoops.delete(name);
    this.#late = this.#late.filter((late) => late !== name);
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
