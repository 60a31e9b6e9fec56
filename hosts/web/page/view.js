// The game is wider than tall. On a page that is taller than wide, as on a phone held upright, it
// lies turned a quarter clockwise so that it fills the page: its top along the page's right edge.
// Turning the phone a quarter anticlockwise, the way phones turn to show a film, sets it upright,
// and a phone whose rotation is locked, held that way, shows it upright at once.

/** How the game lies on a page of that size. Sizes are the game's, and points are relative to the page's corner. */
export function viewOf({ width, height }) {
  const turned = height > width;
  return {
    turned,
    /** The size of the page as the game sees it. */
    size: turned ? { width: height, height: width } : { width, height },
    /** Where a point of the page is, as the game sees it. */
    toGame: ({ x, y }) => (turned ? { x: y, y: width - x } : { x, y }),
    /** The transform of a canvas's context by which the game draws as it sees the page. */
    transform: turned ? [0, 1, -1, 0, width, 0] : [1, 0, 0, 1, 0, 0],
  };
}

/** The canvas's size in the page's pixels, unrounded. */
export function sizeOf(canvas) {
  const { width, height } = canvas.getBoundingClientRect();
  return { width, height };
}
