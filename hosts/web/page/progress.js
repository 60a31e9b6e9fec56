import { DownloadFailed } from "./downloads.js";

const bar = document.getElementById("progress");
const trouble = document.getElementById("trouble");

/** What the bar says while the game opens: the page gives it, so that it is there from the first moment. */
export const OPENING_WORDS = bar.dataset.words;

function show(share) {
  const percent = Math.round(100 * share);
  bar.style.setProperty("--done", `${percent}%`);
  bar.setAttribute("aria-valuenow", percent);
}

/**
 * Like `Promise.all`, with the bar showing how many of the promises have been kept, and a few
 * words on what they are for.
 */
export async function withProgressBar(promises, words) {
  let kept = 0;
  const count = (result) => {
    show(++kept / promises.length);
    return result;
  };
  show(0);
  bar.dataset.words = words;
  bar.setAttribute("aria-valuetext", words);
  bar.hidden = false;
  const results = await Promise.all(promises.map((promise) => promise.then(count)));
  bar.hidden = true;
  return results;
}

/** Shows the notice in place of the bar until its button is pressed, then the bar again. */
async function offerToTryAgain() {
  const wasHidden = bar.hidden;
  bar.hidden = true;
  trouble.hidden = false;
  const button = trouble.querySelector("button");
  button.focus();
  await new Promise((resolve) => button.addEventListener("click", resolve, { once: true }));
  trouble.hidden = true;
  bar.hidden = wasHidden;
}

/**
 * What `attempt(tried)` gives, `tried` being how many attempts failed before. While a file the game
 * needs cannot be had, a notice says so and waits for the player to ask to try again.
 */
export async function untilHad(attempt) {
  for (let tried = 0; ; tried++) {
    try {
      return await attempt(tried);
    } catch (error) {
      if (!(error instanceof DownloadFailed)) throw error;
      await offerToTryAgain();
    }
  }
}
