"""Checks that the board chooser's thumbnails lose no more on the page than in the baked pictures,
though the page carries every picture on sheets encoded once more.

Usage: python3 tests/web/thumbnails_test.py DIST BAKED_ART_DIR (needs PIL and numpy)
"""

import json
import math
import sys
import unittest
from pathlib import Path

import numpy
from PIL import Image

# Peak signal to noise, in decibels, against the baked picture. A sheet at the page's usual quality
# gives these thumbnails 35.5 to 37.5, and blurs a whole board's squares and arrows.
LEAST = 38


def pixels(image):
    return numpy.asarray(image.convert("RGBA"), dtype=float)


class Thumbnails(unittest.TestCase):
    def test_every_thumbnail_keeps_its_detail_on_the_page(self):
        catalogue = json.loads((DIST / "art" / "pictures.json").read_text())
        baked = json.loads((BAKED / "images.json").read_text())["sboards"]
        sheets = {}
        for frame, ([layer], [(file, *_)]) in enumerate(zip(catalogue["images"]["sboards"], baked)):
            sheet, x, y, width, height = catalogue["layers"][layer][:5]
            name = catalogue["sheets"][sheet]["file"]
            if name not in sheets:
                sheets[name] = Image.open(DIST / "art" / name)
            shown = pixels(sheets[name].crop((x, y, x + width, y + height)))
            wanted = pixels(Image.open(BAKED / file))
            drawn = wanted[..., 3] > 0
            error = ((shown[..., :3] - wanted[..., :3]) ** 2)[drawn].mean()
            with self.subTest(frame=frame):
                self.assertGreaterEqual(10 * math.log10(255**2 / error), LEAST)


if __name__ == "__main__":
    DIST, BAKED = map(Path, sys.argv[1:3])
    unittest.main(argv=sys.argv[:1])
