"""Bakes the named images and lays all their frames out on one sheet, to look at while drawing."""

import argparse
import fnmatch
import math
from pathlib import Path

from PIL import Image, ImageDraw

import art

BAKED = art.ART.parent / "build" / "baked" / "art"
MARGIN = 14


def paste(canvas, frame, origin, scale):
    """Paints a frame of the catalogue with its actor's spot at `origin` of the canvas."""
    for file, left, top, width, height in frame:
        picture = Image.open(BAKED / file).convert("RGBA")
        picture = picture.resize(
            (max(1, round(width * scale)), max(1, round(height * scale))), Image.LANCZOS
        )
        canvas.paste(
            picture, (round(origin[0] + left * scale), round(origin[1] + top * scale)), picture
        )


def tiles(name, frames, scale, background):
    boxes = [layer[1:] for frame in frames for layer in frame] or [(0, 0, 1, 1)]
    left, top = min(box[0] for box in boxes), min(box[1] for box in boxes)
    right, bottom = max(box[0] + box[2] for box in boxes), max(box[1] + box[3] for box in boxes)
    size = (math.ceil((right - left) * scale) + MARGIN, math.ceil((bottom - top) * scale) + MARGIN)
    for index, frame in enumerate(frames):
        tile = Image.new("RGB", size, background)
        paste(tile, frame, (MARGIN / 2 - left * scale, MARGIN - top * scale), scale)
        ImageDraw.Draw(tile).text((2, 1), f"{name} {index}", fill="black")
        yield tile


def sheet(all_tiles, width):
    """Sets the tiles like words on a page."""
    spots, x, y, row_height = [], 0, 0, 0
    for tile in all_tiles:
        if x and x + tile.width > width:
            x, y, row_height = 0, y + row_height + 2, 0
        spots.append((x, y))
        x, row_height = x + tile.width + 2, max(row_height, tile.height)
    page = Image.new(
        "RGB", (max(x + tile.width for tile, (x, _) in zip(all_tiles, spots)), y + row_height)
    )
    for tile, spot in zip(all_tiles, spots):
        page.paste(tile, spot)
    return page


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="+", help="image names; * and ? match as in a shell")
    parser.add_argument("-o", "--output", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default="#d9b98a")
    options = parser.parse_args()

    images = art.bake(
        art.plan(lambda name: any(fnmatch.fnmatch(name, p) for p in options.names)), BAKED
    )
    if not images:
        parser.error("no image has such a name")
    all_tiles = []
    for name, frames in images.items():
        files = {layer[0] for frame in frames for layer in frame}
        size = sum((BAKED / file).stat().st_size for file in files)
        print(f"{name}: {len(frames)} frames, {size // 1024} KB")
        all_tiles += tiles(name, frames, options.scale, options.background)
    sheet(all_tiles, options.width).save(options.output)


if __name__ == "__main__":
    main()
