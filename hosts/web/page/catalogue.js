/**
 * The pictures' catalogue as the game reads it: each frame of each image as its layers, from back
 * to front. The file gives each layer once, and the frames their layers' numbers, since most
 * frames share most of their layers.
 */
export function unpackCatalogue(file) {
  const frames = (numbers) => numbers.map((frame) => frame.map((layer) => file.layers[layer]));
  const images = Object.entries(file.images).map(([image, numbers]) => [image, frames(numbers)]);
  return { ...file, images: Object.fromEntries(images) };
}
