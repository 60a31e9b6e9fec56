const bar = document.getElementById("progress");

function show(share) {
  const percent = Math.round(100 * share);
  bar.style.setProperty("--done", `${percent}%`);
  bar.setAttribute("aria-valuenow", percent);
}

/** Like `Promise.all`, with the bar showing how many of the promises have been kept. */
export async function withProgressBar(promises) {
  let kept = 0;
  const count = (result) => {
    show(++kept / promises.length);
    return result;
  };
  show(0);
  bar.hidden = false;
  const results = await Promise.all(promises.map((promise) => promise.then(count)));
  bar.hidden = true;
  return results;
}
