import { whenPressEnds } from "./gestures.js";

/** What the game asks of the device. bridge.cpp calls these. */
export function createPlatform(canvas, speaker) {
  return {
    displaySize: () => ({ width: canvas.clientWidth, height: canvas.clientHeight }),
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
