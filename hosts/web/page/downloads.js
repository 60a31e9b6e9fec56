// Each kind of file, from its address to something ready for use.

const SAMPLE_RATE = Number(document.documentElement.dataset.sampleRate);

/**
 * A download that no byte has come from for STALL_MS counts as failed, however long the whole file
 * takes: on a slow phone's network a sheet takes seconds, but its bytes never pause for long. A
 * failed download is tried again after each of WAITS_MS in turn. With both, a download that falls
 * silent is given up within half a minute. The page names STALL_MS, for its scripts too. A test may
 * set `window.downloadTimes` to shorter ones before the page's scripts run.
 */
const { stall: STALL_MS, waits: WAITS_MS } = window.downloadTimes ?? {
  stall: Number(document.documentElement.dataset.stallMs),
  waits: [1000, 3000],
};

const ignore = () => {};

/** A file that could not be had in any of its tries. */
export class DownloadFailed extends Error {
  constructor(address, cause) {
    super(`cannot load ${address}`, { cause });
  }
}

/** The logo's sheet: the page asks for it before any script has come. */
const askedEarly = window.askedEarly ?? new Map();

/**
 * The file, as bytes, once all of them have come. A copy of the answer is read only to see them
 * come.
 */
async function fetchBytes(address) {
  const stopping = new AbortController();
  let timer;
  let stalled;
  const silence = new Promise((_, reject) => (stalled = reject));
  silence.catch(ignore);
  const heard = () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      stalled(new Error(`no byte of ${address} for ${STALL_MS} ms`));
      stopping.abort();
    }, STALL_MS);
  };
  let watcher = null;
  try {
    heard();
    const early = askedEarly.get(address);
    askedEarly.delete(address);
    const answer = early ?? fetch(address, { signal: stopping.signal });
    const response = await Promise.race([answer, silence]);
    if (!response.ok) throw new Error(`cannot load ${address}: status ${response.status}`);
    watcher = response.clone().body.getReader();
    (async () => {
      while (!(await watcher.read()).done) heard();
    })().catch(ignore);
    return await Promise.race([response.blob(), silence]);
  } finally {
    clearTimeout(timer);
    watcher?.cancel().catch(ignore);
  }
}

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

/**
 * What `use` makes of the file's bytes, tried again with growing waits. A file that `use` cannot
 * make anything of, as one cut short, counts as failed too. Rejects with DownloadFailed.
 */
async function withTries(address, use) {
  for (let tried = 0; ; tried++) {
    try {
      return await use(await fetchBytes(address));
    } catch (error) {
      if (tried === WAITS_MS.length) throw new DownloadFailed(address, error);
      await sleep(WAITS_MS[tried]);
    }
  }
}

/** The first bytes of every gzipped file. */
const GZIP_MAGIC = [0x1f, 0x8b];

/**
 * A file that the build also gzips, as no server can be counted on to: `use` is given the copy,
 * inflated. A browser that cannot inflate takes the file as it is. A server that labels the copy
 * as gzipped has the browser inflate it first.
 */
function withTriesGzipped(address, use) {
  if (!window.DecompressionStream) return withTries(address, use);
  return withTries(`${address}.gz`, async (bytes) => {
    const start = new Uint8Array(await bytes.slice(0, GZIP_MAGIC.length).arrayBuffer());
    if (start.some((byte, at) => byte !== GZIP_MAGIC[at])) return use(bytes);
    const inflating = bytes.stream().pipeThrough(new DecompressionStream("gzip"));
    return use(await new Response(inflating).blob());
  });
}

const parse = async (bytes) => JSON.parse(await bytes.text());

export function downloadJson(address) {
  return withTries(address, parse);
}

export function downloadGzippedJson(address) {
  return withTriesGzipped(address, parse);
}

async function importFrom(code) {
  const copy = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
  try {
    return (await import(copy)).default;
  } finally {
    URL.revokeObjectURL(copy);
  }
}

/**
 * The game's module, which builds the core from its compiled code. It is imported from its
 * inflated copy; a browser that cannot import that imports the module as it is.
 */
export async function importCore(address) {
  try {
    return await withTriesGzipped(address, importFrom);
  } catch (failed) {
    try {
      return (await import(`./${address}`)).default;
    } catch {
      throw failed;
    }
  }
}

/** The game's compiled code, compiled, for the core to start from. */
export function downloadCode(address) {
  return withTriesGzipped(address, async (bytes) => WebAssembly.compile(await bytes.arrayBuffer()));
}

/**
 * A picture's bytes, as they came: decoded, a sheet would take much more room. Or what `use` makes
 * of them, as when they are decoded at once.
 */
export function downloadPicture(address, use = (bytes) => bytes) {
  return withTries(address, use);
}

/**
 * The picture's pixels, decoded away from the page's own work, so that drawing from it never
 * stalls a frame, as drawing from an image element the first time does.
 */
export async function decodePicture(bytes) {
  if (window.createImageBitmap) return createImageBitmap(bytes);
  const picture = new Image();
  picture.src = URL.createObjectURL(bytes);
  await picture.decode();
  return picture;
}

/** The room that a decoded picture of that size takes, in bytes: four for each pixel. */
export const pixelBytes = (width, height) => width * height * 4;

/** Lets go of the pixels of a decoded picture. */
export function forgetPicture(picture) {
  if (picture.close) picture.close();
  else URL.revokeObjectURL(picture.src);
}

/**
 * The decoded sound, or null in a browser that refuses audio or will not decode it. Bytes that
 * will not decode may have come spoiled, and are fetched again first. Rejects with DownloadFailed
 * if they do not come.
 */
export async function downloadSound(address) {
  let context;
  try {
    // An offline context needs no touch to allow it.
    context = new OfflineAudioContext(1, 1, SAMPLE_RATE);
  } catch {
    return null;
  }
  try {
    return await withTries(address, async (bytes) =>
      context.decodeAudioData(await bytes.arrayBuffer()),
    );
  } catch (failed) {
    if (failed.cause?.name === "EncodingError") return null;
    throw failed;
  }
}
