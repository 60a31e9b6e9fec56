"""Makes the README's pictures by playing the real game through the driver (a release build of
double-six-driver): docs/board.webp, a match on the wooden board with blue about to throw, and
docs/screens.webp, the main menu, the night sky board and a capture on the sea chart side by side in
the narrow layout.

Usage: /usr/bin/python3 tools/readme_pictures.py"""

from pathlib import Path

from PIL import Image

from sheets import BOARDS, LEVELS, NARROW, WIDE, Game  # which puts the bakers on the path
from art import QUALITY  # as the game's own pictures

DOCS = Path(__file__).resolve().parents[1] / "docs"
BOARD_SCALE = 0.8
SCREEN_HEIGHT = 414


def board():
    game = Game(WIDE).start(LEVELS[0], board=BOARDS[0], style=3)
    game.play_on(lambda: game.state["step"] > 3000 and game.awaited() == "ohandb")
    game.do("step 14")
    return game.shot()


def main_menu():
    game = Game(NARROW)
    game.until(lambda: game.actor("oplay"))
    game.do("step 30")
    return game.shot()


def night_sky():
    game = Game(NARROW).start(LEVELS[1], board=BOARDS[4], style=1)
    return game.play_on(lambda: game.state["step"] > 4000 and game.awaited() == "piece").shot()


def capture():
    """Blue brings a piece to square 7, and yellow comes round and shoots it off."""
    game = Game(NARROW).start(players="o2p", board=BOARDS[7], style=3)
    game.throw(6, 6)
    game.throw(4, 3)
    game.choose("ojb1", "ojb2")
    game.choose("ojb1", "ojb1")
    game.throw(6, 6)
    game.throw(6, 6)
    game.throw(6, 5)
    game.choose(*["ojy1"] * 5)
    game.until(lambda: game.actor("ojb1")["timeline"] == 0)
    # The number that draws the gun for a first victim.
    gun = game.state["attack_props"][0].index("ogun") + 1
    game.do(f"draws {gun}")
    game.until(lambda: game.actor("ogun"))
    game.do("step 4")
    return game.shot()


def scaled(picture, height):
    return picture.resize((round(picture.width * height / picture.height), height), Image.LANCZOS)


def main():
    match = board()
    scaled(match, round(match.height * BOARD_SCALE)).save(DOCS / "board.webp", quality=QUALITY)
    screens = [scaled(shot(), SCREEN_HEIGHT) for shot in (main_menu, night_sky, capture)]
    strip = Image.new("RGB", (sum(screen.width for screen in screens), SCREEN_HEIGHT))
    for index, screen in enumerate(screens):
        strip.paste(screen, (sum(screen.width for screen in screens[:index]), 0))
    strip.save(DOCS / "screens.webp", quality=QUALITY)


if __name__ == "__main__":
    main()
