// Each kind of file, from its address to something ready for use.

const SAMPLE_RATE = Number(document.documentElement.dataset.sampleRate);

/** The logo's sheet: the page asks for it before any script has come. */
const askedEarly = window.askedEarly ?? new Map();

async function request(address) {
  const early = askedEarly.get(address);
  askedEarly.delete(address);
  const response = await (early ?? fetch(address));
  if (!response.ok) throw new Error(`cannot load ${address}: status ${response.status}`);
  return response;
}

/** The first bytes of every gzipped file. */
const GZIP_MAGIC = [0x1f, 0x8b];

/**
 * A file that the build also gzips, as no server can be counted on to: the copy, inflated. A
 * browser that cannot inflate takes the file as it is. A server that labels the copy as gzipped has
 * the browser inflate it first.
 */
async function requestGzipped(address) {
  if (!window.DecompressionStream) return request(address);
  const bytes = new Uint8Array(await (await request(`${address}.gz`)).arrayBuffer());
  if (bytes[0] !== GZIP_MAGIC[0] || bytes[1] !== GZIP_MAGIC[1]) return new Response(bytes);
  return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip")));
}

export async function downloadJson(address) {
  return (await request(address)).json();
}

export async function downloadGzippedJson(address) {
  return (await requestGzipped(address)).json();
}

/**
 * The game's module, which builds the core from its compiled code. It is imported from its
 * inflated copy; a browser that cannot import that imports the module as it is.
 */
export async function importCore(address) {
  let copy = null;
  try {
    const code = await (await requestGzipped(address)).blob();
    copy = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
    return (await import(copy)).default;
  } catch {
    return (await import(`./${address}`)).default;
  } finally {
    if (copy) URL.revokeObjectURL(copy);
  }
}

/** The game's compiled code, for the core to start from. */
export async function downloadCode(address) {
  return (await requestGzipped(address)).arrayBuffer();
}

/** A picture's bytes, as they came: decoded, a sheet would take much more room. */
export async function downloadPicture(address) {
  return (await request(address)).blob();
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

/** The decoded sound, or null in a browser that will not decode it. */
export async function downloadSound(address) {
  const bytes = await (await request(address)).arrayBuffer();
  try {
    // An offline context needs no touch to allow it.
    return await new OfflineAudioContext(1, 1, SAMPLE_RATE).decodeAudioData(bytes);
  } catch {
    return null;
  }
}
