"""The scripted driver's protocol. Usage: driver_test.py DRIVER"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

DRIVER = sys.argv.pop(1)


def drive(*commands):
    done = subprocess.run(
        [DRIVER, "--display", "narrow", "--clock", "5,6,7"],
        input="".join(f"{command}\n" for command in commands),
        stdout=subprocess.PIPE,
        text=True,
        check=True,
    )
    return [json.loads(line) for line in done.stdout.splitlines()]


# What has just come up ignores presses for this long.
LOOK = f"step {drive('step 0')[0]['deaf_steps']}"
TO_BOARD = [
    "step 60",
    "tap 595 665",
    LOOK,
    "tap 595 315",
    LOOK,
    "tap 205 315",
    LOOK,
    "tap 200 150",
    LOOK,
    "tap 262 380",
]


class Driver(unittest.TestCase):
    def test_reports_a_scripted_throw(self):
        *_, state = drive(*TO_BOARD, LOOK, "draws 3 6", "tap 1060 720", "step 40")
        self.assertEqual(
            (state["step"], state["screen"], state["ended"]), (145, "rplateau_43", False)
        )
        self.assertEqual(state["record"]["vdice"], [6, 3, 50, 50, 50, 50])
        self.assertEqual(state["record"]["play"], [3, 0, 3, 0])
        self.assertEqual(
            (state["events"], state["looping"]), (["play srollingdice", "stop shake_dice"], [])
        )
        expected = {
            "kind": "ojb1",
            "x": 770,
            "box": [735, 805, 805, 875],
            "timeline": None,
            "position": -1,
        }
        self.assertEqual({key: state["actors"][0][key] for key in expected}, expected)

    def test_tells_when_the_picture_would_stay_as_it_is(self):
        logo, menu, *_, shaking, _, quit_dialog = drive(
            "step 1", *TO_BOARD, "step 60", "tap 1125 455", LOOK
        )
        self.assertEqual(
            [answer["at_rest"] for answer in (logo, menu, shaking, quit_dialog)],
            [False, True, False, True],
        )
        self.assertEqual(
            quit_dialog["looping"], ["shake_dice"], "the hand should shake on behind the dialog"
        )

    def test_scripts_the_advert_and_the_key(self):
        *_, level_menu, player_menu = drive("step 60", "advert Ready", "tap 595 665", "key left")
        self.assertEqual(level_menu["events"], ["advert status", "advert show"])
        self.assertEqual(player_menu["screen"], "rmenu2_43")

    def test_answers_a_bad_command_with_an_error_and_changes_nothing(self):
        bad = [
            "",
            "jump",
            "step",
            "step -1",
            "step 1.5",
            "step 1 2",
            "tap 595",
            "tap 595 665 x",
            "hold 595 665",
            "key right",
            "draws",
            "draws 1 x",
            "shot",
            "shot /no/such/folder/shot.png",
            "shot /dev/full",
        ]
        _, before, *errors, after = drive("step 50", "step 0", *bad, "step 0")
        self.assertEqual([list(answer) for answer in errors], [["error"]] * len(bad))
        self.assertEqual(after, before)

    def test_shoots_the_screen_at_its_own_size(self):
        with tempfile.TemporaryDirectory() as folder:
            file = Path(folder) / "a shot.png"
            drive(*TO_BOARD, f"shot {file}")
            with Image.open(file) as shot:
                self.assertEqual(shot.size, (1190, 910))
                red, _, blue = shot.getpixel((1170, 870))[:3]
                self.assertGreater(blue, red + 50, "blue's sleeve is not in its corner")


if __name__ == "__main__":
    unittest.main()
