import { whenPressEnds } from "./gestures.js";
import { sizeOf, viewOf } from "./view.js";

/** What the game asks of the device. bridge.cpp calls these. */
export function createPlatform(canvas, speaker) {
  return {
    displaySize() {
      const { width, height } = viewOf(sizeOf(canvas)).size;
      return { width: Math.round(width), height: Math.round(height) };
    },
    wallClock() {
      const now = new Date();
      return { second: now.getSeconds(), minute: now.getMinutes(), month: now.getMonth() + 1 };
    },
    play: (sound) => speaker.play(sound),
    loop: (sound) => speaker.loop(sound),
    stop: (sound) => speaker.stop(sound),
    openLink: (address) => whenPressEnds(() => open(address, "_blank", "noopener")),
    showMessage: (text) => alert(text),
  };
}
