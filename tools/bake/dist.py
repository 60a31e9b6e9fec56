"""Assembles the web page's folder afresh.

The baked folders also keep the pictures of earlier drawings, so only what the catalogues name is
copied.
"""

import argparse
import json
import shutil
from pathlib import Path

from PIL import Image

ICON_SIZE = (180, 180)  # what a phone's home screen asks for


def copy(files, folder):
    folder.mkdir()
    for file in files:
        shutil.copyfile(file, folder / file.name)


def assemble(dist, images_json, sounds_json, page):
    images = json.loads(images_json.read_text())
    sounds = json.loads(sounds_json.read_text())
    pictures = {layer[0] for frames in images.values() for frame in frames for layer in frame}

    shutil.rmtree(dist, ignore_errors=True)
    copy(page, dist)
    copy([images_json, *map(images_json.with_name, pictures)], dist / "art")
    copy([sounds_json, *map(sounds_json.with_name, sounds.values())], dist / "sound")

    [[[icon, *_]]] = images["sicon"]
    Image.open(images_json.with_name(icon)).resize(ICON_SIZE, Image.LANCZOS).quantize().save(
        dist / "icon.png"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("dist", "images_json", "sounds_json"):
        parser.add_argument(name, type=Path)
    parser.add_argument("page", type=Path, nargs="+", help="files to copy as they are")
    assemble(**vars(parser.parse_args()))


if __name__ == "__main__":
    main()
