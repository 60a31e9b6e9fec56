const same = (a, b) =>
  a.image === b.image &&
  a.frame === b.frame &&
  a.scale === b.scale &&
  a.spot.x === b.spot.x &&
  a.spot.y === b.spot.y;

/**
 * The sprites of `last` and of `next` that are drawn differently from one picture to the other, or
 * null if `next` is on another screen. Sprites that are in both, in the same order among themselves,
 * are drawn alike, so that both pictures are alike outside the boxes of the rest. `unchangedBelow`
 * counts the bottom sprites that both pictures begin with.
 */
export function changedSprites(last, next) {
  if (!last || last.screen.width !== next.screen.width || last.screen.height !== next.screen.height)
    return null;
  const [before, after] = [last.sprites, next.sprites];

  // Usually a few sprites change in place, amid many that stay.
  let start = 0;
  while (start < before.length && start < after.length && same(before[start], after[start]))
    start++;
  let [endBefore, endAfter] = [before.length, after.length];
  while (
    endBefore > start &&
    endAfter > start &&
    same(before[endBefore - 1], after[endAfter - 1])
  ) {
    endBefore--;
    endAfter--;
  }

  // The longest run that the middles have in common, in order: lengths[i][j] is that of before[i..]
  // and after[j..].
  const [rows, columns] = [endBefore - start, endAfter - start];
  const lengths = Array.from({ length: rows + 1 }, () => new Uint16Array(columns + 1));
  for (let i = rows - 1; i >= 0; i--) {
    for (let j = columns - 1; j >= 0; j--) {
      lengths[i][j] = same(before[start + i], after[start + j])
        ? lengths[i + 1][j + 1] + 1
        : Math.max(lengths[i + 1][j], lengths[i][j + 1]);
    }
  }
  const changed = [];
  let [i, j] = [0, 0];
  while (i < rows || j < columns) {
    if (i < rows && j < columns && same(before[start + i], after[start + j])) {
      i++;
      j++;
    } else if (j === columns || (i < rows && lengths[i + 1][j] >= lengths[i][j + 1])) {
      changed.push(before[start + i++]);
    } else {
      changed.push(after[start + j++]);
    }
  }
  return { sprites: changed, unchangedBelow: start };
}
