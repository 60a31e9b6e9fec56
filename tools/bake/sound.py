"""Bakes the recipes in sound/ to sound files, and sounds.json, which says which file holds which
sound."""

import argparse
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from files import whole

# The repository goes first, or "sound" would mean this script and not the package of recipes.
sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # the processes already fill the cores

from sound import RECIPES  # noqa: E402
from sound.bank import BANK, SoundError  # noqa: E402
from sound.dsp import RATE  # noqa: E402

MP3 = ["-C", "96.2"]  # 96 kbit/s, from the encoder's slow and careful setting
WAV = ["-b", "16", "-e", "signed-integer"]


def check_tools():
    for tool in ("fluidsynth", "sox"):
        if not shutil.which(tool):
            raise SoundError(f"{tool} is missing: install the Debian package {tool}")
    if not BANK.is_file():
        raise SoundError(f"{BANK} is missing: install the Debian package fluid-soundfont-gs")
    if (
        "mp3"
        not in subprocess.run(["sox", "--help"], capture_output=True, text=True).stdout.split()
    ):
        raise SoundError("sox cannot write MP3: install the Debian package libsox-fmt-mp3")


def bake(name, folder):
    """A loop is kept as WAV, because MP3 pads both ends and would leave a gap each time round."""
    recipe = RECIPES[name]
    file, encoding = (f"{name}.wav", WAV) if recipe.loop else (f"{name}.mp3", MP3)
    with whole(folder / file) as unfinished:
        command = ["sox", "-D", "-t", "f64", "-r", str(RATE), "-c", "1", "-", *encoding, unfinished]
        subprocess.run(command, input=recipe.render().tobytes(), check=True, capture_output=True)
    return file


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the files go")
    folder = parser.parse_args().folder
    try:
        check_tools()
        folder.mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor() as pool:
            files = dict(zip(RECIPES, pool.map(bake, RECIPES, [folder] * len(RECIPES))))
    except SoundError as error:
        sys.exit(f"sound: {error}")
    except subprocess.CalledProcessError as error:
        sys.exit(f"sound: {error.cmd[0]} failed: {error.stderr.decode().strip()}")
    with whole(folder / "sounds.json") as unfinished:
        unfinished.write_text(json.dumps(files, indent=1, sort_keys=True) + "\n")


if __name__ == "__main__":
    main()
