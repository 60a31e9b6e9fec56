import { area, contains, union, within } from "./boxes.js";

/** Pictures in a row whose changes tell where things move now. */
const RECENT_PICTURES = 4;
/** The room left round what changed, as a share of the canvas's shorter side, so that what shakes stays inside. */
const MARGIN = 1 / 64;
/** The most pixels of the page for which the canvas's pixels along a side make a whole number. */
const LARGEST_STEP = 16;
/** How far from whole a number of the canvas's pixels may be, from rounding, and still count as whole. */
const ROUNDING = 1e-3;
/** How many times as large as what now moves the changes since the bitmap may grow before a new one is taken. */
const MOST_SPREAD = 2;

/**
 * Shows pictures on a canvas, as cheaply as a browser allows. A canvas for drawing, once in view,
 * is handed over whole to be shown again with every frame in which anything on the page changed,
 * and that costs as much as the canvas is large, however little of it changed. So the canvas holds
 * a still bitmap of a whole picture, and a small canvas over it shows what has changed since.
 * Where that has spread over much more than what now moves, the whole picture becomes the bitmap.
 *
 * A picture is given as the boxes where it differs from the last, and a painter of its parts:
 * `paint(context, boxes, origin)` paints the picture in the boxes onto a context whose corner is
 * the canvas's pixel `origin`. Boxes are [left, top, right, bottom], in the canvas's pixels.
 */
export class Display {
  #canvas;
  #bitmap;
  #overlay;
  #overlayContext;
  /** The box of the canvas that the overlay covers, or null while it is hidden. */
  #covered = null;
  /** The box of all that changed since the bitmap's picture, or null. */
  #changed = null;
  /** The boxes that changed in the last few pictures. */
  #recent = [];
  /** Where whole pictures are painted, to become the bitmap. */
  #whole = null;
  /** An older browser may take no bitmaps: then the overlay covers the whole canvas. */
  #takesBitmaps;

  /** The canvas keeps its place in the page and takes the taps; the overlay lies just over it. */
  constructor(canvas, { lost }) {
    this.#canvas = canvas;
    this.#bitmap = canvas.getContext("bitmaprenderer");
    this.#takesBitmaps = this.#bitmap !== null && typeof OffscreenCanvas === "function";
    const overlay = (this.#overlay = document.createElement("canvas"));
    overlay.hidden = true;
    overlay.style.pointerEvents = "none";
    canvas.after(overlay);
    this.#overlayContext = overlay.getContext("2d", { alpha: false });
    // A phone may take the overlay's memory away while the page is in the background.
    overlay.addEventListener("contextrestored", lost);
  }

  /** Shows the next picture, which differs from the last in the boxes, or anywhere if they are null. */
  show(boxes, paint) {
    const whole = [0, 0, this.#canvas.width, this.#canvas.height];
    if (boxes === null) {
      boxes = [whole];
      this.#recent = [];
    }
    const painted = boxes.reduce(union, null);
    if (!painted) return;
    this.#recent = [...this.#recent.slice(1 - RECENT_PICTURES), painted];
    this.#changed = union(this.#changed, painted);

    const moving = this.#padded(this.#recent.reduce(union));
    if (this.#takesBitmaps && area(this.#padded(this.#changed)) > MOST_SPREAD * area(moving)) {
      this.#showWhole(whole, paint);
    } else if (contains(this.#covered, this.#changed)) {
      const parts = boxes.map((box) => within(box, this.#covered)).filter(Boolean);
      paint(this.#overlayContext, parts, this.#covered);
    } else {
      this.#cover(this.#padded(this.#changed));
      paint(this.#overlayContext, [this.#covered], this.#covered);
    }
  }

  /**
   * The canvas's pixels along a side that make a whole number of the page's; the overlay's edges
   * lie on those, or the browser shows it a little blurred. Null if none do: then the overlay
   * covers the whole canvas.
   */
  #step() {
    const { width, height } = this.#canvas;
    const pixels = width / this.#canvas.getBoundingClientRect().width;
    for (let page = 1; page <= LARGEST_STEP; page++) {
      const step = Math.round(page * pixels);
      if (Math.abs(step - page * pixels) > ROUNDING) continue;
      return width % step === 0 && height % step === 0 ? { step, page } : null;
    }
    return null;
  }

  /** Paints the whole picture as the bitmap, with nothing over it. */
  #showWhole(whole, paint) {
    const [, , width, height] = whole;
    if (this.#whole?.width !== width || this.#whole?.height !== height) {
      const canvas = new OffscreenCanvas(width, height);
      canvas.addEventListener("contextlost", () => this.#whole === canvas && (this.#whole = null));
      this.#whole = canvas;
    }
    // Handing the pixels over leaves the canvas empty, ready for the next.
    paint(this.#whole.getContext("2d", { alpha: false }), [whole], [0, 0]);
    this.#bitmap.transferFromImageBitmap(this.#whole.transferToImageBitmap());
    this.#changed = null;
    this.#overlay.hidden = true;
    this.#covered = null;
  }

  /** Lays the overlay over the box of the canvas, grown to whole pixels of the page. */
  #cover(box) {
    const { width, height } = this.#canvas;
    const steps = this.#step();
    const snapped = box.map((edge, side) => {
      const end = side % 2 ? height : width;
      if (!steps) return side < 2 ? 0 : end;
      return Math.min(end, (side < 2 ? Math.floor : Math.ceil)(edge / steps.step) * steps.step);
    });
    const [left, top, right, bottom] = snapped;
    const onPage = (pixels, whole) => (steps ? `${(pixels / steps.step) * steps.page}px` : whole);
    const overlay = this.#overlay;
    Object.assign(overlay.style, {
      left: onPage(left, "0"),
      top: onPage(top, "0"),
      width: onPage(right - left, "100%"),
      height: onPage(bottom - top, "100%"),
    });
    [overlay.width, overlay.height] = [right - left, bottom - top];
    overlay.hidden = false;
    this.#covered = snapped;
  }

  #padded(box) {
    const { width, height } = this.#canvas;
    const margin = Math.ceil(Math.min(width, height) * MARGIN);
    const [left, top, right, bottom] = box;
    return [left - margin, top - margin, right + margin, bottom + margin].map((edge, side) =>
      Math.max(0, Math.min(side % 2 ? height : width, edge)),
    );
  }
}
