import { sizeOf, viewOf } from "./view.js";

const SURROUND = "#2b1a10";

/** Paints draw lists on a canvas, letterboxed and turned as the page asks, with a pixel for each of the device's. */
export class Painter {
  #canvas;
  #context;
  #assets;
  #fit;
  #picture = null;

  /** `fit` is the core's, so that things are painted where taps find them. */
  constructor(canvas, assets, fit) {
    this.#canvas = canvas;
    this.#context = canvas.getContext("2d", { alpha: false });
    this.#assets = assets;
    this.#fit = fit;

    const repaint = () => this.#picture && this.paint(this.#picture);
    new ResizeObserver(repaint).observe(canvas);
    // A phone may take the canvas's memory away while the page is in the background.
    canvas.addEventListener("contextrestored", repaint);
  }

  paint(picture) {
    this.#picture = picture;
    const context = this.#context;
    const view = viewOf(this.#matchDevicePixels());
    const { scale, corner } = this.#fit(picture.screen, view.size);

    context.save();
    context.setTransform(...view.transform);
    context.fillStyle = SURROUND;
    context.fillRect(0, 0, view.size.width, view.size.height);
    context.transform(scale, 0, 0, scale, Math.round(corner.x), Math.round(corner.y));
    context.beginPath();
    context.rect(0, 0, picture.screen.width, picture.screen.height);
    context.clip();
    // Anything less would make a much reduced picture shimmer.
    context.imageSmoothingQuality = "medium";
    for (const sprite of picture.sprites) this.#draw(sprite);
    context.restore();
  }

  #draw(sprite) {
    const { spot, scale } = sprite;
    for (const [file, left, top, width, height] of this.#assets.layers(sprite)) {
      const box = [spot.x + left * scale, spot.y + top * scale, width * scale, height * scale];
      this.#context.drawImage(this.#assets.picture(file), ...box);
    }
  }

  #matchDevicePixels() {
    const canvas = this.#canvas;
    const box = sizeOf(canvas);
    const width = Math.round(box.width * devicePixelRatio);
    const height = Math.round(box.height * devicePixelRatio);
    // Setting a size makes the canvas anew, even if it is the same size.
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    return { width, height };
  }
}
