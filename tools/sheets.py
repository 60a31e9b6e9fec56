"""Plays the real game through the driver and makes contact sheets to judge the art by: every
screen in both layouts, all 27 boards with pieces on them, and a film strip of each attack in
both layouts."""

import argparse
import itertools
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent / "bake"))
from art import COLOURS  # noqa: E402 (the colours that the art is baked in, in turn order)

DRIVER = Path(__file__).resolve().parents[1] / "build" / "release" / "double-six-driver"
WIDE, NARROW = "wide", "narrow"  # displays that the driver knows by name
LEVELS = ["o01facile", "o02normal", "o03guerre"]
BOARDS = ["oclair", "osombre", "o2clair", "o2sombre", "o05", "o06", "o07", "o08", "o09"]
SHOWS = [0, 1]  # the timelines of a first and a second victim
STRIPS_PER_PAGE = 6


class Game:
    def __init__(self, display=WIDE):
        self._driver = subprocess.Popen(
            [DRIVER, "--display", display], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )
        self.do("step 0")
        # What has just come up ignores presses for this long.
        self.look = f"step {self.state['deaf_steps']}"

    def do(self, command):
        print(command, file=self._driver.stdin, flush=True)
        self.state = json.loads(self._driver.stdout.readline())
        if "error" in self.state:
            raise RuntimeError(f"{command}: {self.state['error']}")

    def actor(self, kind):
        return next((actor for actor in self.state["actors"] if actor["kind"] == kind), None)

    def tap(self, *kinds):
        """Looks before each tap, as a person would."""
        for kind in kinds:
            self.do(self.look)
            self.do("tap {x} {y}".format(**self.actor(kind)))

    def shot(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            self.do(f"shot {file.name}")
            return Image.open(file.name).convert("RGB")

    def until(self, condition):
        while not condition():
            self.do("step 1")

    def start(self, level=LEVELS[2], players="o4p", board=BOARDS[0], style=1):
        self.until(lambda: self.actor("oplay"))
        self.tap("oplay", level, players, board, f"opieces{style}")
        return self

    def awaited(self):
        """The hand that may throw, "piece" while a die waits for a tap, else None."""
        record = self.state["record"]
        code = str(record["joueur"])
        if record["die_waits"]:
            return "piece"
        return f"ohand{COLOURS[int(code[0]) - 1]}" if code[1:] in ("", "34", "56") else None

    def throw(self, high, low):
        self.until(self.awaited)
        self.do("step 12")
        self.do(f"draws {high} {low}")
        self.tap(self.awaited())

    def choose(self, *pieces):
        for piece in pieces:
            self.until(self.awaited)
            self.tap(piece)

    def play_on(self, condition):
        """Throws whatever comes and takes the marked pieces in turn."""
        markers = itertools.cycle(["ob1", "ob2", "ob3"])
        while not condition():
            target = next(markers) if self.awaited() == "piece" else self.awaited()
            if target and self.actor(target):
                self.tap(target)
            self.do("step 12")
        return self


def grid(pictures, columns, scale):
    size = [round(side * scale) for side in pictures[0].size]
    rows = -(-len(pictures) // columns)
    page = Image.new("RGB", (columns * (size[0] + 4), rows * (size[1] + 4)))
    for index, picture in enumerate(pictures):
        row, column = divmod(index, columns)
        page.paste(
            picture.resize(size, Image.LANCZOS), (column * (size[0] + 4), row * (size[1] + 4))
        )
    return page


def screens(display):
    game = Game(display)
    shots = [game.shot()]
    game.until(lambda: game.actor("oplay"))
    shots.append(game.shot())
    for taps in (["oquit1"], ["onomenu", "oplay"], [LEVELS[0]], ["o4p"], [BOARDS[5]], ["opieces3"]):
        game.tap(*taps)
        shots.append(game.shot())
    game.throw(6, 6)
    game.do("step 6")
    shots.append(game.shot())
    game.throw(6, 2)
    game.choose("ojb1", "ojb2")
    game.until(game.awaited)
    shots.append(game.shot())
    for colour in "wyr":
        game.play_on(lambda: game.state["step"] > 2500 and game.awaited() == f"ohand{colour}")
        game.do("step 14")
        shots.append(game.shot())
    game.tap("oquit")
    shots.append(game.shot())
    game.tap("ono")
    shots.append(game.play_on(lambda: game.actor("oclapclap")).shot())
    shots.append(game.play_on(lambda: game.actor("oreplay")).shot())
    return grid(shots, 4, 0.43)


def boards(level):
    def played(index):
        game = Game(NARROW).start(
            level, board=BOARDS[index], style=1 + (index + LEVELS.index(level)) % 3
        )
        return game.play_on(lambda: game.state["step"] > 4000 and game.awaited() == "piece").shot()

    return grid([played(index) for index in range(len(BOARDS))], 3, 0.55)


def attack(show, number, display=WIDE):
    """Blue brings one or two pieces to square 7, and yellow comes round to land on them. The strip
    leads up to the step on which the victim is sent off, shows it and the two after it, and ends
    on how the attack is left."""
    game = Game(display).start(players="o2p", style=3)
    game.throw(6, 6)
    if show == 0:
        game.throw(4, 3)
        game.choose("ojb1", "ojb2")
        game.choose("ojb1", "ojb1")
    else:
        game.throw(6, 6)
        game.throw(1, 1)
        game.choose("ojb1", "ojb2", "ojb1", "ojb2", "ojb1", "ojb2")
    game.throw(6, 6)
    game.throw(6, 6)
    game.throw(6, 5)
    game.choose(*["ojy1"] * 5)
    victim = f"ojb{show + 1}"
    game.until(lambda: game.actor(victim)["timeline"] == show)
    # Both victims' shows start on the same step, as in play. Beside a second victim the first gets
    # the sheep, whose blow is the last to land: until then that first victim waits on the square
    # behind the capturer, and the ram comes on from the left near the strip's end, but no other
    # prop is in the way.
    game.do("draws" + " 9" * show + f" {number}")
    x, y = game.actor(victim)["x"], game.actor(victim)["y"]
    # Round the square the pieces look the same in both layouts: the narrow one is shown whole
    # across, with its edges, where the chargers come on and go off.

    def shot():
        game.do("step 1")
        picture = game.shot()
        left, right = (x - 400, x + 200) if display == WIDE else (0, picture.width)
        return picture.crop((left, y - 230, right, y + 170))

    before = [shot()]
    while game.actor(victim)["x"] == x:
        before.append(shot())
    hit = len(before) - 1
    after = [shot() for _ in range(10)]
    leading = [before[step] for step in sorted({0, hit // 2, hit - 1})]
    frames = [*leading, before[hit], *after[:2], after[9]]
    return grid(frames, len(frames), 0.45)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the PNGs go")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor() as pool:
        sheets = {
            "screens-wide": pool.submit(screens, WIDE),
            "screens-narrow": pool.submit(screens, NARROW),
        }
        sheets |= {
            f"boards-level-{n}": pool.submit(boards, level) for n, level in enumerate(LEVELS, 1)
        }
        counts = Game().state["attacks"]
        attacks = [(show, number) for show in SHOWS for number in range(1, counts[show] + 1)]
        strips = {
            layout: pool.map(attack, *zip(*attacks), [display] * len(attacks))
            for layout, display in (("", WIDE), ("narrow-", NARROW))
        }
    for name, sheet in sheets.items():
        sheet.result().save(folder / f"{name}.png")
    for layout, shown in strips.items():
        shown = list(shown)
        for page in range(0, len(shown), STRIPS_PER_PAGE):
            strip = grid(shown[page : page + STRIPS_PER_PAGE], 1, 1)
            strip.save(folder / f"attacks-{layout}from-{page + 1:02}.png")


if __name__ == "__main__":
    main()
