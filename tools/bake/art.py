"""Bakes the drawings in art/ to WebP pictures and a catalogue that says where each one goes.

A picture is named after the hash of what it is made from, so only changed pictures are baked
again and frames that look the same share one file.
"""

import argparse
import hashlib
import io
import itertools
import json
import re
import subprocess
import sys
import tomllib
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

from drawing import ART, DrawingError, flatten, holds
from files import whole


def colour_letters(header):
    """The colours' letters in turn order, as the core's `Colour` names them."""
    found = re.search(r"enum class Colour\b[^{]*\{([^}]*)\}", header.read_text())
    letters = [name.strip() for name in found.group(1).split(",")] if found else []
    if not letters or any(len(letter) != 1 for letter in letters):
        raise SystemExit(f"{header} names no colours as letters")
    return "".join(letters)


COLOURS = colour_letters(ART.parent / "src/assets/colour.hpp")
FONT = "Quicksand"
DENSITY = 2  # pixels of a picture for each pixel of the screen
QUALITY = 80
EDGE_CONTRAST = 96  # opacity that changes by this much across a pixel is an edge, not a gradient
EDGE_STEPS = 7  # from clear to opaque
INK = "#3b2416"
FAINT = 8  # below this opacity a pixel's colour is mostly rounding error
SHADOW = {"filter": "../common/parts.svg#shadow-alone", "density": 0.2, "quality": 50}
BAKER = Path(__file__).read_bytes()  # part of what every picture is made from


@dataclass(frozen=True)
class Picture:
    svg: str
    view: tuple
    density: float
    quality: int
    fills: bool  # drawn to the edges of its view box, as a tile is

    @property
    def name(self):
        return hashlib.sha256(BAKER + repr(self).encode()).hexdigest()[:12]


def _picture(folder, entry, variables):
    variables = variables | {name: str(value) for name, value in entry.get("with", {}).items()}
    svg, view = flatten(
        folder / entry["drawing"].format(**variables), variables, entry.get("filter")
    )
    return Picture(
        svg,
        view,
        entry.get("density", DENSITY),
        entry.get("quality", QUALITY),
        entry.get("fills", False),
    )


def _frame_variables(entry):
    if "vary" in entry:
        rows = itertools.product(*entry["vary"].values())
        return [dict(zip(entry["vary"], map(str, row))) for row in rows]
    count = entry.get("frames", 1)
    return [{"frame": str(index % entry.get("cycle", count))} for index in range(count)]


def _layers(folder, entry, variables):
    """The pictures of one frame, back to front, each with the spot of its drawing's origin."""
    shadow = [entry | SHADOW] if entry.get("shadow") else []
    return [
        (_picture(folder, layer, variables), spot)
        for layer in (*shadow, *entry.get("under", []), entry, *entry.get("over", []))
        if holds(layer.get("when", ""), variables)
        for spot in layer.get("at", [(0, 0)])
    ]


def plan(wanted=lambda name: True):
    """Every image of every images.toml, as {name: [frame: [layer]]}."""
    images = {}
    for manifest in sorted(ART.glob("*/images.toml")):
        for pattern, entry in tomllib.loads(manifest.read_text()).items():
            for colour in COLOURS if "{colour}" in pattern else "b":
                if wanted(name := pattern.format(colour=colour)):
                    images[name] = [
                        _layers(manifest.parent, entry, {"colour": colour} | variables)
                        for variables in _frame_variables(entry)
                    ]
    return images


def _coarsen_edges(image):
    """Rounds the opacity along sharp edges, where the eye cannot tell, and leaves gradients alone.

    WebP stores opacity without loss, and finely smoothed edges are most of what that costs.
    """
    alpha = image.getchannel("A")
    contrast = ImageChops.subtract(
        alpha.filter(ImageFilter.MaxFilter(3)), alpha.filter(ImageFilter.MinFilter(3))
    )
    edges = contrast.point(lambda value: 255 if value >= EDGE_CONTRAST else 0)
    step = 255 / EDGE_STEPS
    alpha.paste(alpha.point(lambda value: round(round(value / step) * step)), mask=edges)
    image.putalpha(alpha)
    return image


def _bleed(image):
    """Spreads the colour of the edges under the clear pixels, which a host's filtering mixes in."""
    bled = Image.new("RGBA", image.size, INK)
    weighted = image.convert("RGBa")
    for radius in (4, 1, 0):
        spread = weighted.filter(ImageFilter.BoxBlur(radius)).convert("RGBA") if radius else image
        bled.paste(
            spread, mask=spread.getchannel("A").point(lambda value: 255 if value >= FAINT else 0)
        )
    bled.putalpha(image.getchannel("A"))
    return bled


def _cut_sides(alpha):
    """The sides of a picture at which its drawing runs on past the view box.

    A side is cut where some of it is drawn and some is clear; one drawn all along, as a
    backdrop's, is meant to fill the view.
    """
    width, height = alpha.size
    sides = {
        "left": (0, 0, 1, height),
        "top": (0, 0, width, 1),
        "right": (width - 1, 0, width, height),
        "bottom": (0, height - 1, width, height),
    }
    cut = []
    for side, box in sides.items():
        least, most = alpha.crop(box).getextrema()
        if most > FAINT >= least:
            cut.append(side)
    return cut


def _render(picture, folder):
    """Writes the picture without its empty margins.

    Returns the box it covers (None if blank) and the sides at which its view box cuts it.
    """
    note, file = folder / f"{picture.name}.json", folder / f"{picture.name}.webp"
    if note.exists() and file.exists():
        return json.loads(note.read_text())
    left, top, width, height = picture.view
    size = [str(round(side * picture.density)) for side in (width, height)]
    command = ["rsvg-convert", "--width", size[0], "--height", size[1]]
    png = subprocess.run(
        command, input=picture.svg.encode(), stdout=subprocess.PIPE, check=True
    ).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    box = None
    if drawn := image.getchannel("A").getbbox():
        # A clear border lets a host's filtering fade the edge instead of cutting it.
        x0, y0 = max(drawn[0] - 2, 0), max(drawn[1] - 2, 0)
        x1, y1 = min(drawn[2] + 2, image.width), min(drawn[3] + 2, image.height)
        trimmed = _coarsen_edges(_bleed(image.crop((x0, y0, x1, y1))))
        with whole(file) as unfinished:
            trimmed.save(unfinished, quality=picture.quality, method=6, exact=True)
        across, down = width / image.width, height / image.height
        box = [left + x0 * across, top + y0 * down, (x1 - x0) * across, (y1 - y0) * down]
    rendered = {"box": box, "cut": [] if picture.fills else _cut_sides(image.getchannel("A"))}
    with whole(note) as unfinished:
        unfinished.write_text(json.dumps(rendered))
    return rendered


def bake(images, folder):
    """Bakes what `plan` gave. Returns {name: [frame: [[file, left, top, width, height]]]}."""
    if (
        FONT
        not in subprocess.run(["fc-match", FONT], capture_output=True, text=True, check=True).stdout
    ):
        raise DrawingError(f"the font {FONT} is not installed")
    folder.mkdir(parents=True, exist_ok=True)
    pictures = {picture for frames in images.values() for frame in frames for picture, _ in frame}
    largest_first = sorted(pictures, key=lambda picture: -picture.view[2] * picture.view[3])
    with ProcessPoolExecutor() as pool:
        rendered = dict(
            zip(largest_first, pool.map(_render, largest_first, itertools.repeat(folder)))
        )
    cuts = dict.fromkeys(
        f"{name} frame {index}: {' and '.join(rendered[picture]['cut'])}"
        for name, frames in images.items()
        for index, frame in enumerate(frames)
        for picture, _ in frame
        if rendered[picture]["cut"]
    )
    if cuts:
        raise DrawingError("drawn past the view box, at the side named:\n  " + "\n  ".join(cuts))
    boxes = {picture: each["box"] for picture, each in rendered.items()}

    def place(picture, spot):
        left, top, width, height = boxes[picture]
        return [
            f"{picture.name}.webp",
            *(round(n, 2) for n in (left + spot[0], top + spot[1], width, height)),
        ]

    return {
        name: [
            [place(picture, spot) for picture, spot in frame if boxes[picture]] for frame in frames
        ]
        for name, frames in images.items()
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the pictures and images.json go")
    folder = parser.parse_args().folder
    try:
        catalogue = bake(plan(), folder)
    except DrawingError as error:
        sys.exit(f"art: {error}")
    with whole(folder / "images.json") as unfinished:
        unfinished.write_text(json.dumps(catalogue, separators=(",", ":")))


if __name__ == "__main__":
    main()
