// A browser allows sound and new tabs only in answer to a gesture, and it counts a touch as one
// when the finger lifts, while the game acts when it comes down.

const GESTURES = ["touchend", "mouseup", "keydown"];

export function onEveryGesture(action) {
  for (const type of GESTURES) addEventListener(type, action);
}

/** Acts when the press in progress ends, unless it is cancelled. */
export function whenPressEnds(action) {
  const listening = new AbortController();
  const { signal } = listening;
  const stop = () => listening.abort();
  for (const type of GESTURES) addEventListener(type, action, { signal });
  for (const type of [...GESTURES, "pointercancel"]) addEventListener(type, stop, { signal });
}
