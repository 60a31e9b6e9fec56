import { pixelBytes } from "./downloads.js";

/** The room for copies, a few screens' worth of sprites. */
const COPIES_BYTES = 32 * 2 ** 20;
/** A copy larger than this, as of a whole board, would crowd the others out. */
const LARGEST_COPY = COPIES_BYTES / 8;
/** Layers drawn once are remembered up to this many, to make copies of those drawn again. */
const MOST_SEEN = 4096;

/**
 * Copies of layers as they are drawn at one size: a layer drawn again at a size it has had is a
 * copy of pixels, not another scaling of its sheet. What moves round and round on a still screen,
 * as a shaking hand, costs the least that way. The copies used least lately make room for others.
 */
export class ScaledCopies {
  /** By key, from the copy used least lately to the latest. */
  #copies = new Map();
  #bytes = 0;
  #seen = new Set();

  /**
   * The part `[x, y, w, h]` of `sheet`, the picture `source`, scaled to `width` x `height`
   * pixels with the given smoothing; or null the first time it is asked for, or if it is large.
   */
  of(source, [sheet, x, y, w, h], width, height, quality) {
    const key = `${sheet} ${x} ${y} ${w} ${h} ${width} ${height} ${quality}`;
    const copy = this.#copies.get(key);
    if (copy) {
      this.#copies.delete(key);
      this.#copies.set(key, copy);
      return copy;
    }
    const bytes = pixelBytes(width, height);
    if (bytes > LARGEST_COPY) return null;
    if (!this.#seen.has(key)) {
      if (this.#seen.size >= MOST_SEEN) this.#seen.clear();
      this.#seen.add(key);
      return null;
    }

    const made = makeCanvas(width, height);
    const context = made.getContext("2d");
    context.imageSmoothingQuality = quality;
    context.drawImage(source, x, y, w, h, 0, 0, width, height);
    // A copy whose pixels the browser took back is made again when it is wanted.
    made.addEventListener?.("contextlost", () => this.#forget(key));
    this.#copies.set(key, made);
    this.#bytes += bytes;
    for (const [oldest] of this.#copies) {
      if (this.#bytes <= COPIES_BYTES) break;
      this.#forget(oldest);
    }
    return made;
  }

  #forget(key) {
    const copy = this.#copies.get(key);
    if (!copy) return;
    this.#copies.delete(key);
    this.#bytes -= pixelBytes(copy.width, copy.height);
  }
}

function makeCanvas(width, height) {
  if (typeof OffscreenCanvas === "function") return new OffscreenCanvas(width, height);
  const canvas = document.createElement("canvas");
  [canvas.width, canvas.height] = [width, height];
  return canvas;
}
