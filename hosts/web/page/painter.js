import { overlap, union, within } from "./boxes.js";
import { changedSprites } from "./changes.js";
import { ScaledCopies } from "./copies.js";
import { Display } from "./display.js";
import { sizeOf, viewOf } from "./view.js";

/** Pictures in a row whose bottom sprites stay as they are, before those are kept painted alone. */
const STEADY_PICTURES = 4;
/** Down to this share of its size, a picture drawn smoothly from its sheet does not shimmer. */
const MOST_REDUCED_SMOOTH = 0.5;

/**
 * Paints draw lists on a canvas, letterboxed and turned as the page asks, with a pixel for each of
 * the device's. A picture is painted only where it differs from the last, and while its bottom
 * sprites stay as they are, they are copied there from a canvas of their own. The display shows
 * what is painted.
 */
export class Painter {
  #canvas;
  #display;
  #assets;
  #fit;
  #surround;
  #picture = null;
  /** Where the canvas holds the last picture: none of it while it is new or lost. */
  #painted = false;
  #placement = null;
  /** The last picture's bottom `count` sprites alone, on a `canvas` of their own, or null. */
  #still = null;
  #steady = { below: 0, pictures: 0 };
  #copies = new ScaledCopies();

  /** Things are painted where the core's `fit` has taps find them, round with its `surround`. */
  constructor(canvas, assets, { fit, surround }) {
    this.#canvas = canvas;
    this.#assets = assets;
    this.#fit = fit;
    this.#surround = `#${surround.toString(16).padStart(6, "0")}`;

    const repaint = () => this.#picture && this.paint(this.#picture);
    new ResizeObserver(repaint).observe(canvas);
    this.#display = new Display(canvas, {
      lost: () => {
        this.#painted = false;
        repaint();
      },
    });
  }

  paint(picture) {
    const view = viewOf(this.#matchDevicePixels());
    const { scale, corner } = this.#fit(picture.screen, view.size);
    const placement = { view, scale, x: Math.round(corner.x), y: Math.round(corner.y) };
    const screen = this.#pixelsOf(placement, [0, 0, picture.screen.width, picture.screen.height]);

    let regions = null;
    const changes =
      this.#painted &&
      samePlacement(placement, this.#placement) &&
      changedSprites(this.#picture, picture);
    if (changes) {
      const boxes = changes.sprites.map((sprite) => this.#pixelsOf(placement, this.#boxOf(sprite)));
      regions = merged(boxes)
        .map((box) => within(box, screen))
        .filter(Boolean);
      this.#keepStill(picture, placement, screen, changes.unchangedBelow);
    } else {
      this.#still = null;
    }
    this.#picture = picture;
    this.#placement = placement;
    this.#painted = true;
    const still = this.#still;
    const paintParts = (context, boxes, origin) => {
      const parts = boxes.map((box) => offCanvas(view, box));
      this.#paintOnto(context, picture, placement, screen, parts, { still, origin });
    };
    this.#display.show(regions && regions.map((region) => onCanvas(view, region)), paintParts);
  }

  /**
   * Paints the picture in the regions onto a context whose corner is the canvas's pixel `origin`:
   * the still canvas if one is given, then the sprites above it up to `end`.
   */
  #paintOnto(
    context,
    picture,
    placement,
    screen,
    regions,
    { still = null, end = Infinity, origin = [0, 0] } = {},
  ) {
    const { view, scale, x, y } = placement;
    const [a, b, c, d, e, f] = view.transform;
    const [originX, originY] = origin;
    // The game's view, as the context's corner lies on the canvas.
    const viewed = [a, b, c, d, e - originX, f - originY];
    context.save();
    context.setTransform(...viewed);
    context.beginPath();
    for (const [left, top, right, bottom] of regions)
      context.rect(left, top, right - left, bottom - top);
    context.clip();
    if (still) {
      context.resetTransform();
      for (const [x0, y0, x1, y1] of regions.map((region) => onCanvas(view, region))) {
        const [width, height] = [x1 - x0, y1 - y0];
        const [toX, toY] = [x0 - originX, y0 - originY];
        context.drawImage(still.canvas, x0, y0, width, height, toX, toY, width, height);
      }
      context.setTransform(...viewed);
    } else {
      context.fillStyle = this.#surround;
      for (const [left, top, right, bottom] of regions)
        context.fillRect(left, top, right - left, bottom - top);
    }

    // The picture ends on the whole pixels that it touches: a clip whose edge falls inside a pixel
    // is smoothed on a canvas in the page but not on one off it, and both paint the same picture.
    const visible = regions.map((region) => within(region, screen)).filter(Boolean);
    const [left, top, right, bottom] = screen;
    context.beginPath();
    context.rect(left, top, right - left, bottom - top);
    context.clip();
    context.transform(scale, 0, 0, scale, x, y);
    for (const sprite of picture.sprites.slice(still?.count ?? 0, end)) {
      const pixels = this.#pixelsOf(placement, this.#boxOf(sprite));
      if (visible.some((region) => overlap(region, pixels))) this.#draw(context, sprite);
    }
    context.restore();
  }

  /**
   * Keeps the still canvas while the picture's bottom sprites are those on it, and paints one
   * once they have stayed as they are for a while.
   */
  #keepStill(picture, placement, screen, unchangedBelow) {
    if (this.#still && this.#still.count > unchangedBelow) this.#still = null;
    const steady = this.#steady;
    steady.pictures = steady.below === unchangedBelow ? steady.pictures + 1 : 0;
    steady.below = unchangedBelow;
    if (this.#still || unchangedBelow === 0 || steady.pictures < STEADY_PICTURES) return;

    const canvas = document.createElement("canvas");
    [canvas.width, canvas.height] = [this.#canvas.width, this.#canvas.height];
    const context = canvas.getContext("2d", { alpha: false });
    // A phone may take its memory away while the page is in the background.
    canvas.addEventListener(
      "contextlost",
      () => this.#still?.canvas === canvas && (this.#still = null),
    );
    const whole = [[0, 0, placement.view.size.width, placement.view.size.height]];
    this.#paintOnto(context, picture, placement, screen, whole, { end: unchangedBelow });
    this.#still = { canvas, count: unchangedBelow };
  }

  /**
   * Draws each layer of the sprite onto whole pixels of the canvas, which the context's transform
   * gives; so that a layer drawn again at the same size may be a copy made at that size.
   */
  #draw(context, sprite) {
    const { spot, scale } = sprite;
    const transform = context.getTransform();
    // The canvas's pixels that a unit of the screen takes, and the quarter turn, if any.
    const pixels = Math.hypot(transform.a, transform.b);
    const [ax, ay, bx, by] = [transform.a, transform.b, transform.c, transform.d].map(
      (each) => each / pixels,
    );
    for (const layer of this.#assets.layers(sprite)) {
      const [sheet, , , w, , left, top, width, height] = layer;
      const corner = { x: spot.x + left * scale, y: spot.y + top * scale };
      const from = transform.transformPoint(corner);
      const to = transform.transformPoint({
        x: corner.x + width * scale,
        y: corner.y + height * scale,
      });
      // Both corners are rounded, so that layers side by side still meet.
      const [x0, y0, x1, y1] = [from.x, from.y, to.x, to.y].map(Math.round);
      const across = Math.abs(ax * (x1 - x0) + ay * (y1 - y0));
      const down = Math.abs(bx * (x1 - x0) + by * (y1 - y0));
      if (across === 0 || down === 0) continue;

      // A picture reduced to less than half would shimmer without the browser's reduced copies
      // of its sheet; but making those takes a long while, the first time, for the whole sheet.
      const quality = across / w < MOST_REDUCED_SMOOTH ? "medium" : "low";
      const source = this.#assets.picture(sheet);
      const copy = this.#copies.of(source, layer, across, down, quality);
      context.setTransform(ax, ay, bx, by, x0, y0);
      if (copy) {
        context.drawImage(copy, 0, 0);
      } else {
        const [, x, y, , h] = layer;
        context.imageSmoothingQuality = quality;
        context.drawImage(source, x, y, w, h, 0, 0, across, down);
      }
    }
    context.setTransform(transform);
  }

  /** The sprite's box on the screen, as [left, top, right, bottom]. */
  #boxOf(sprite) {
    const { spot, scale } = sprite;
    const box = [Infinity, Infinity, -Infinity, -Infinity];
    for (const [, , , , , left, top, width, height] of this.#assets.layers(sprite)) {
      box[0] = Math.min(box[0], spot.x + left * scale);
      box[1] = Math.min(box[1], spot.y + top * scale);
      box[2] = Math.max(box[2], spot.x + (left + width) * scale);
      box[3] = Math.max(box[3], spot.y + (top + height) * scale);
    }
    return box;
  }

  /** The whole pixels of the canvas, as the game sees it, that a box of the screen touches. */
  #pixelsOf({ scale, x, y }, [left, top, right, bottom]) {
    return [
      Math.floor(x + left * scale),
      Math.floor(y + top * scale),
      Math.ceil(x + right * scale),
      Math.ceil(y + bottom * scale),
    ];
  }

  #matchDevicePixels() {
    const canvas = this.#canvas;
    const box = sizeOf(canvas);
    const width = Math.round(box.width * devicePixelRatio);
    const height = Math.round(box.height * devicePixelRatio);
    // Setting a size makes the canvas anew, even if it is the same size.
    if (canvas.width !== width || canvas.height !== height) this.#painted = false;
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    return { width, height };
  }
}

const samePlacement = (a, b) =>
  b &&
  a.scale === b.scale &&
  a.x === b.x &&
  a.y === b.y &&
  a.view.transform.join() === b.view.transform.join();

/** The box that a transform makes of one. */
function transformed(matrix, [left, top, right, bottom]) {
  const corners = [
    matrix.transformPoint({ x: left, y: top }),
    matrix.transformPoint({ x: right, y: bottom }),
  ];
  const [xs, ys] = [corners.map((point) => point.x), corners.map((point) => point.y)];
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}

/** A box of the canvas as the game sees it, as a box of the canvas's own pixels. */
const onCanvas = (view, box) => transformed(new DOMMatrix(view.transform), box);

/** A box of the canvas's own pixels, as the game sees it. */
const offCanvas = (view, box) => transformed(new DOMMatrix(view.transform).inverse(), box);

/** Boxes that together cover the given ones, no two overlapping. */
function merged(boxes) {
  const result = [];
  for (let box of boxes) {
    for (let i = result.length - 1; i >= 0; i--) {
      const other = result[i];
      if (!overlap(box, other)) continue;
      box = union(box, other);
      result.splice(i, 1);
      i = result.length;
    }
    result.push(box);
  }
  return result;
}
