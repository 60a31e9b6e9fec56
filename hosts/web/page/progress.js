const bar = document.getElementById("progress");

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
