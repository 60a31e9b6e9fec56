"""Assembles the web page's folder afresh.

On a phone's network each request costs a round trip, so the pictures travel in a few sheets,
grouped by when the game first shows them: the logo and the main menu, the other menus, the first
turns of a match, and the rest. The plan that says which is which comes from playing the game. The
boards, of which a match shows one, each stay a file of their own.

The page's catalogue, art/pictures.json, gives the sheets in the order to fetch them, the layers
as [sheet, x, y, width, height, left, top, width, height] (where the picture is on its sheet, then
where it goes relative to the sprite's spot), and for each frame of each image the numbers of its
layers in that list. Frames share most of their layers, so that the catalogue, wanted before the
logo can be shown, is less than half as long as with each frame's layers written out. It also
gives the pace of the game's steps, which the scripts that drive the page go by.

What the logo waits for and is not compressed already, the game's code and the catalogue, also
travels gzipped, since the page is a plain folder and no server can be counted on to compress
it: the page inflates those copies itself.
"""

import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
from pathlib import Path

from PIL import Image

from art import QUALITY  # as each picture was baked
from files import whole

ICON_SIZE = (180, 180)  # what a phone's home screen asks for
SHEET_SIDE = 2048  # a sheet is decoded whole, when the first picture on it is drawn
GAP = 8  # clear pixels round each picture, so that filtering never reaches a neighbour
# Images whose detail a second encoding at QUALITY would blur, and the quality of their own sheets.
SHARPER = {"sboards": 90}  # a whole board in a button's window
GROUPS = ("opening", "menus", "match", "later")
# The logo's sheet, asked for at once; downloads.js takes the answer in place of asking again, and
# meets its failure then.
EARLY = """
  <script>
    window.askedEarly = new Map([[{0}, fetch({0})]]);
    window.askedEarly.forEach((answer) => answer.catch(() => {{}}));
  </script>"""


def shelves(pictures, side=SHEET_SIDE):
    """Packs {file: size} into sheets along shelves, in the order given. Yields {file: (x, y)} for
    each sheet. A picture too large for a sheet makes one of its own."""
    sheet, x, y, shelf = {}, 0, 0, 0
    for file, size in pictures.items():
        width, height = (length + 2 * GAP for length in size)
        if width > side or height > side:
            if sheet:
                yield sheet
            yield {file: (GAP, GAP)}
            sheet, x, y, shelf = {}, 0, 0, 0
            continue
        if x + width > side:
            x, y, shelf = 0, y + shelf, 0
        if y + height > side:
            yield sheet
            sheet, x, y, shelf = {}, 0, 0, 0
        sheet[file] = (x + GAP, y + GAP)
        x, shelf = x + width, max(shelf, height)
    if sheet:
        yield sheet


def write_sheet(places, baked, folder, quality=QUALITY):
    """Returns the sheet's file name. Sheets are kept beside the baked pictures, named after what
    they hold, since encoding one takes a while."""
    recipe = json.dumps([quality, sorted(places.items())]).encode()
    name = f"{hashlib.sha256(recipe).hexdigest()[:12]}.webp"
    kept = baked.parent / "sheets" / name
    if not kept.exists():
        pictures = {file: Image.open(baked / file) for file in places}
        width = max(x + pictures[file].width + GAP for file, (x, _) in places.items())
        height = max(y + pictures[file].height + GAP for file, (_, y) in places.items())
        sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
        for file, spot in places.items():
            sheet.paste(pictures[file].convert("RGBA"), spot)
        kept.parent.mkdir(exist_ok=True)
        with whole(kept) as unfinished:
            sheet.save(unfinished, "WEBP", quality=quality, method=6, exact=True)
    shutil.copyfile(kept, folder / name)
    return name


def groups_of(images, plan):
    """{file: group}, in the order in which the game first shows them, each in the earliest group
    that shows it. The first layer of each frame of the board is the table itself, which a match
    shows one of: it is fetched only once chosen."""
    first = {image: group for group in reversed(GROUPS[:-1]) for image in plan[group]}
    shown = [image for group in GROUPS[:-1] for image in plan[group]]
    # The rest tallest first, which packs tighter, and those as tall in the catalogue's order, so
    # that one build's sheets are the next one's.
    named = set(shown)
    rest = sorted(
        (image for image in images if image not in named),
        key=lambda image: -max(layer[4] for frame in images[image] for layer in frame),
    )
    groups = {}
    for image in shown + rest:
        for frame in images[image]:
            for depth, (file, *_) in enumerate(frame):
                if image == plan["board"] and depth == 0:
                    groups[file] = "board"
                elif file not in groups:
                    groups[file] = first.get(image, "later")
    return groups


def whole_numbers(numbers):
    """As short in JSON as they can be: 12 and not 12.0."""
    return [int(n) if n == int(n) else n for n in numbers]


def pack(images, plan, baked, folder):
    """Writes the sheets. Returns the page's catalogue."""
    folder.mkdir()
    groups = groups_of(images, plan)
    quality = {file: QUALITY for file in groups} | {
        file: SHARPER[image] for image in SHARPER for frame in images[image] for file, *_ in frame
    }
    sheets, where = [], {}
    for group in GROUPS:
        files = {
            file: Image.open(baked / file).size for file, each in groups.items() if each == group
        }
        for sheet_quality in sorted(set(map(quality.get, files))):
            alike = {file: size for file, size in files.items() if quality[file] == sheet_quality}
            for places in shelves(alike):
                name = write_sheet(places, baked, folder, sheet_quality)
                for file, (x, y) in places.items():
                    where[file] = [len(sheets), x, y, *files[file]]
                sheets.append({"file": name, "group": group})
    for file in sorted(file for file, group in groups.items() if group == "board"):
        shutil.copyfile(baked / file, folder / file)
        where[file] = [len(sheets), 0, 0, *Image.open(baked / file).size]
        sheets.append({"file": file, "group": "board"})

    layers = {}
    numbered = {
        image: [
            [
                layers.setdefault(json.dumps(where[file] + whole_numbers(place)), len(layers))
                for file, *place in frame
            ]
            for frame in frames
        ]
        for image, frames in images.items()
    }
    return {
        "sheets": sheets,
        "layers": [json.loads(layer) for layer in layers],
        "images": numbered,
        "board": plan["board"],
        "sounds": plan["match_sounds"],
        "steps": plan["steps"],
    }


def copy(files, folder):
    folder.mkdir()
    for file in files:
        shutil.copyfile(file, folder / file.name)


def gzipped(file):
    """Writes FILE.gz beside FILE, the same from one build to the next."""
    file.with_name(f"{file.name}.gz").write_bytes(gzip.compress(file.read_bytes(), 9, mtime=0))


def assemble(dist, plan, images_json, sounds_json, page):
    images = json.loads(images_json.read_text())
    sounds = json.loads(sounds_json.read_text())

    shutil.rmtree(dist, ignore_errors=True)
    copy(page, dist)
    # Each level of imports would cost a round trip: the page asks for every script at once,
    # and for the logo's sheet, without waiting for the catalogue.
    index = dist / "index.html"
    # The game's module comes gzipped, as the page asks for it.
    modules = sorted(file.name for file in page if file.suffix == ".js" and file.name != "core.js")
    links = "".join(f'\n  <link rel="modulepreload" href="{name}">' for name in modules)
    catalogue = pack(images, plan, images_json.parent, dist / "art")
    (dist / "art" / "pictures.json").write_text(json.dumps(catalogue, separators=(",", ":")))
    for file in (dist / "core.js", dist / "core.wasm", dist / "art" / "pictures.json"):
        gzipped(file)
    links += EARLY.format(json.dumps(f"art/{catalogue['sheets'][0]['file']}"))
    index.write_text(index.read_text().replace("\n  <!-- the scripts -->", links, 1))
    copy([sounds_json, *map(sounds_json.with_name, sounds.values())], dist / "sound")

    [[[icon, *_]]] = images["sicon"]
    Image.open(images_json.with_name(icon)).resize(ICON_SIZE, Image.LANCZOS).quantize().save(
        dist / "icon.png"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--plan", nargs=2, required=True, metavar=("NODE", "PLANNER"))
    for name in ("dist", "images_json", "sounds_json"):
        parser.add_argument(name, type=Path)
    parser.add_argument("page", type=Path, nargs="+", help="files to copy as they are")
    options = vars(parser.parse_args())
    options["plan"] = json.loads(
        subprocess.run(options["plan"], capture_output=True, check=True).stdout
    )
    assemble(**options)


if __name__ == "__main__":
    main()
