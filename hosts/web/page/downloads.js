// Each kind of file, from its address to something ready for use.

const SAMPLE_RATE = 44100;

async function request(address) {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`cannot load ${address}: status ${response.status}`);
  return response;
}

export async function downloadJson(address) {
  return (await request(address)).json();
}

/**
 * An image element, not a bitmap: the browser may drop its pixels again, and all the sheets decoded
 * at once would not fit in a phone. It is decoded once beforehand, away from the page's own work,
 * so that the first picture drawn from it does not stall.
 */
export function downloadPicture(address) {
  return new Promise((resolve, reject) => {
    const picture = new Image();
    picture.onload = () =>
      picture.decode().then(
        () => resolve(picture),
        () => resolve(picture),
      );
    picture.onerror = () => reject(new Error(`cannot load ${address}`));
    picture.src = address;
  });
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
