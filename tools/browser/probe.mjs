/**
 * Runs in the page before its own scripts, and watches what they ask of the browser: the page has
 * no hooks for tests. `pictures` is the page's catalogue of pictures.
 */
export function installProbe(pictures) {
  const probe = (window.probe = { paintings: 0, sounds: 0, loops: new Set() });

  const originals = [];
  function watch(type, method, spy) {
    const original = type.prototype[method];
    originals.push(() => (type.prototype[method] = original));
    type.prototype[method] = function (...args) {
      if (spy.apply(this, args) !== false) return original.apply(this, args);
    };
  }

  // A sprite is known by its front layer; those behind are shadows, which images share. A layer
  // is known by its place on its sheet.
  const placeOf = (file, x, y) => `${file} ${x} ${y}`;
  const owners = new Map();
  for (const [image, frames] of Object.entries(pictures.images)) {
    frames.forEach((layers, frame) => {
      const [sheet, x, y, , , left, top, width] =
        layers.at(image === pictures.board ? 0 : -1) ?? [];
      const place = placeOf(pictures.sheets[sheet]?.file, x, y);
      if (!owners.has(place)) owners.set(place, { image, frame, left, top, width });
    });
  }

  /** The box that the context's transform makes of one, in the page's pixels. */
  function onPage(context, x, y, width, height) {
    const transform = context.getTransform();
    const corners = [
      transform.transformPoint({ x, y }),
      transform.transformPoint({ x: x + width, y: y + height }),
    ];
    const [xs, ys] = [
      corners.map((point) => point.x / devicePixelRatio),
      corners.map((point) => point.y / devicePixelRatio),
    ];
    return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
  }
  const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

  // The page paints only what changes, and may copy a part of one canvas onto another, or show
  // a bitmap taken of one: what a fill or a copy covers is gone. `probe.sprites` are those that
  // the page's canvases show, each over those before it, in the page's pixels.
  const shown = new WeakMap();
  const spritesOn = (canvas) => shown.get(canvas) ?? [];
  const moved = (sprite, dx, dy) => {
    const [left, top, right, bottom] = sprite.box;
    return {
      ...sprite,
      x: sprite.x + dx,
      y: sprite.y + dy,
      box: [left + dx, top + dy, right + dx, bottom + dy],
    };
  };
  Object.defineProperty(probe, "sprites", {
    get: () => {
      let sprites = [];
      for (const canvas of document.querySelectorAll("canvas")) {
        if (!canvas.checkVisibility()) continue;
        const { left, top, right, bottom } = canvas.getBoundingClientRect();
        const covered = [left, top, right, bottom];
        sprites = sprites.filter((sprite) => !overlap(sprite.box, covered));
        for (const sprite of spritesOn(canvas).map((each) => moved(each, left, top)))
          if (overlap(sprite.box, covered)) sprites.push(sprite);
      }
      return sprites;
    },
  });
  function cover(context, ...box) {
    const covered = onPage(context, ...box);
    // What lies wholly off the canvas, as after it turned, is gone too.
    const { width, height } = context.canvas;
    const canvas = [0, 0, width / devicePixelRatio, height / devicePixelRatio];
    const kept = (sprite) => !overlap(sprite.box, covered) && overlap(sprite.box, canvas);
    shown.set(context.canvas, spritesOn(context.canvas).filter(kept));
    return covered;
  }
  function show(context, sprite) {
    const sprites = spritesOn(context.canvas);
    const same = (each) => ["image", "frame", "x", "y"].every((key) => each[key] === sprite[key]);
    // A sprite that reaches into a changed region is drawn again.
    if (!sprites.some(same)) shown.set(context.canvas, [...sprites, sprite]);
  }

  // The page draws from decoded sheets, known here by the address of the bytes they came from.
  const addresses = new WeakMap();
  const { blob } = Response.prototype;
  Response.prototype.blob = async function () {
    const bytes = await blob.call(this);
    addresses.set(bytes, this.url);
    return bytes;
  };
  const decode = window.createImageBitmap;
  originals.push(() => Object.assign(Response.prototype, { blob }));
  originals.push(() => (window.createImageBitmap = decode));
  window.createImageBitmap = async (source, ...options) => {
    const picture = await decode(source, ...options);
    if (addresses.has(source)) addresses.set(picture, addresses.get(source));
    return picture;
  };

  const drawn = new Set();
  let hurrying = false;
  const contexts = [CanvasRenderingContext2D, OffscreenCanvasRenderingContext2D];
  for (const type of contexts) {
    watch(type, "fillRect", function (...box) {
      probe.paintings++;
      cover(this, ...box);
      return !hurrying;
    });
  }
  // A bitmap shows what its canvas showed, and leaves that canvas empty.
  const bitmaps = new WeakMap();
  const { transferToImageBitmap } = OffscreenCanvas.prototype;
  originals.push(() => Object.assign(OffscreenCanvas.prototype, { transferToImageBitmap }));
  OffscreenCanvas.prototype.transferToImageBitmap = function () {
    const bitmap = transferToImageBitmap.call(this);
    bitmaps.set(bitmap, spritesOn(this));
    shown.set(this, []);
    return bitmap;
  };
  watch(ImageBitmapRenderingContext, "transferFromImageBitmap", function (bitmap) {
    shown.set(this.canvas, bitmaps.get(bitmap) ?? []);
  });
  // A layer that the page keeps scaled, on a canvas of its own, is known by where it came from.
  const copiedFrom = new WeakMap();
  const fileOf = (picture) => (addresses.get(picture) ?? picture.src ?? "").split("/").pop();
  for (const type of contexts)
    watch(type, "drawImage", function (picture, ...sizes) {
      let [sx, sy, , , x, y, width, height] = sizes;
      if (sizes.length === 2) [x, y, width, height] = [...sizes, picture.width, picture.height];
      if (picture instanceof HTMLCanvasElement) {
        // A part of a canvas at the same size, with no transform.
        const copied = cover(this, x, y, width, height);
        const [dx, dy] = [(x - sx) / devicePixelRatio, (y - sy) / devicePixelRatio];
        for (const sprite of spritesOn(picture).map((each) => moved(each, dx, dy)))
          if (overlap(sprite.box, copied)) show(this, sprite);
        return true;
      }
      const place = copiedFrom.get(picture) ?? placeOf(fileOf(picture), sx, sy);
      if (this.canvas instanceof OffscreenCanvas) copiedFrom.set(this.canvas, place);
      const owner = owners.get(place);
      if (owner) {
        const scale = width / owner.width;
        const spot = { x: x - owner.left * scale, y: y - owner.top * scale };
        const pixel = this.getTransform().transformPoint(spot);
        const [left, top] = [pixel.x / devicePixelRatio, pixel.y / devicePixelRatio];
        const box = onPage(this, x, y, width, height);
        show(this, { image: owner.image, frame: owner.frame, x: left, y: top, box });
      }
      // In a hurry each picture is really drawn only once: there is no graphics card here.
      return !(hurrying && drawn.size === drawn.add(place).size);
    });

  watch(AudioBufferSourceNode, "start", function () {
    probe.audio = this.context;
    probe.sounds++;
    if (this.loop) probe.loops.add(this);
  });
  watch(AudioBufferSourceNode, "stop", function () {
    probe.loops.delete(this);
  });

  // The dice are seeded from the time of day.
  Object.assign(Date.prototype, { getSeconds: () => 6, getMinutes: () => 6, getMonth: () => 5 });

  // Frames are the display's until a test takes the clock; then they come only from `frame`.
  const requestFrame = requestAnimationFrame;
  originals.push(() => (window.requestAnimationFrame = requestFrame));
  let taken = false;
  let waiting = [];
  let now = 0;
  let asked = 0;
  let given = 0;
  window.requestAnimationFrame = (callback) => {
    if (taken) return waiting.push(callback);
    asked++;
    requestFrame((time) => {
      given++;
      taken ? waiting.push(callback) : callback((now = time));
    });
  };
  probe.takeClock = ({ hurry = false } = {}) => {
    taken = true;
    hurrying = hurry;
    return new Promise(requestFrame);
  };
  probe.frame = async (milliseconds) => {
    now += milliseconds;
    for (const callback of waiting.splice(0)) callback(now);
    await scheduler.postTask(() => {});
  };

  /** The pixels that the page's canvases show, each over those before it, as though on the first. */
  probe.pixels = () => {
    const canvases = [...document.querySelectorAll("canvas")].filter((each) =>
      each.checkVisibility(),
    );
    const [first] = canvases;
    const corner = first.getBoundingClientRect();
    const scale = first.width / corner.width;
    const context = new OffscreenCanvas(first.width, first.height).getContext("2d");
    for (const canvas of canvases) {
      const { left, top } = canvas.getBoundingClientRect();
      context.drawImage(canvas, (left - corner.left) * scale, (top - corner.top) * scale);
    }
    return context.getImageData(0, 0, first.width, first.height).data;
  };

  /** Stops watching, so that the page runs as it would in anyone's browser. */
  probe.leave = () => {
    for (const restore of originals.splice(0)) restore();
  };

  // What has just come up ignores presses for its first few steps. A frame runs a few steps at
  // most, and none at all after the game has rested, so this waits for frames as well as time.
  const { per_second: perSecond, deaf_to_presses: deaf, most_at_once: most } = pictures.steps;
  // A slow frame's steps, short of the most; and a look's, in whole frames of the most.
  const [slow, enough] = [most - 0.25, Math.ceil(deaf / most) * most];
  const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
  probe.look = async () => {
    if (taken) {
      for (let frame = 0; frame < Math.ceil(deaf / slow); frame++) {
        await probe.frame((1000 * slow) / perSecond);
      }
      return;
    }
    const [start, first] = [performance.now(), given];
    for (let idle = 0; idle < 3;) {
      if (performance.now() - start >= (1000 * enough) / perSecond && given - first >= enough) {
        return;
      }
      const before = given;
      await sleep(20);
      // A game at rest asks for no frames, and it rests only once everything on it hears presses.
      idle = asked === given && before === given ? idle + 1 : 0;
    }
  };
}
