/** The game's time: it comes a frame of the display at a time, and not in the background. */
export class Clock {
  #lastFrame = null;

  constructor() {
    document.addEventListener("visibilitychange", () => this.skip());
  }

  /** Leaves out the time between the last frame and the next. */
  skip() {
    this.#lastFrame = null;
  }

  /** Waits for the next frame, and gives the seconds since the last. */
  async nextFrame() {
    // Browsers give a hidden page no frames.
    const now = await new Promise(requestAnimationFrame);
    const milliseconds = now - (this.#lastFrame ?? now);
    this.#lastFrame = now;
    return milliseconds / 1000;
  }
}
