import { sizeOf, viewOf } from "./view.js";

const MAIN_BUTTON = 0;

/** Passes touches, the mouse and the left-arrow key on to the game. */
export class Input {
  /** While false, presses are dropped. Releases never are, or a press would stay held. */
  enabled = true;
  #wake = () => {};

  constructor(canvas, app) {
    canvas.addEventListener("pointerdown", (event) => {
      if (!this.enabled || event.button !== MAIN_BUTTON) return;
      const box = canvas.getBoundingClientRect();
      app.press(
        viewOf(sizeOf(canvas)).toGame({ x: event.clientX - box.left, y: event.clientY - box.top }),
      );
      this.#wake();
    });
    for (const type of ["pointerup", "pointercancel", "blur"]) {
      addEventListener(type, () => app.release());
    }
    addEventListener("keydown", (event) => {
      if (!this.enabled || event.key !== "ArrowLeft" || event.repeat) return;
      app.pressLeftKey();
      this.#wake();
    });

    // What styles cannot turn off: the long-press menu, and Safari's magnifier and zoom. A button
    // of the page's own still takes its tap, which this would cancel.
    for (const type of ["contextmenu", "touchstart"]) {
      const onButton = (event) => event.target.closest?.("button");
      addEventListener(type, (event) => onButton(event) || event.preventDefault(), {
        passive: false,
      });
    }
  }

  /** Resolves after the next press. */
  next() {
    return new Promise((resolve) => (this.#wake = resolve));
  }
}
