"""The real program in a real window, clicked with real pointer events. What it shows is compared
with what the driver paints for the same taps. Usage: xvfb-run window_test.py PROGRAM DRIVER"""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops, ImageGrab, ImageStat

PROGRAM, DRIVER = sys.argv.pop(1), sys.argv.pop(1)
# Xvfb's, as the test's command sets it, and the window that the game opens on it by itself.
SCREEN, WINDOWED = (1280, 1024), (1087, 614)
THUMBNAIL = (64, 48)
PATIENCE = 60
FIND_WINDOW = ("search", "--sync", "--onlyvisible", "--name", "Double Six")
# What has just come up ignores presses for its first steps; a person looks at it longer than that.
REPORT = subprocess.run([DRIVER], input="step 0", stdout=subprocess.PIPE, text=True, check=True)
LOOK, LOOK_SECONDS = f"step {json.loads(REPORT.stdout)['deaf_steps']}", 0.5


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(
        command, stdout=subprocess.PIPE, text=True, check=True, timeout=PATIENCE
    ).stdout


def xprop(*arguments):
    return subprocess.run(
        ["xprop", *map(str, arguments)], stdout=subprocess.PIPE, text=True, check=True
    ).stdout


def window_place():
    """The window's id, place and size. SDL may replace its first window. Unlike xdotool's,
    xwininfo's place is right inside a window manager's frame too."""
    window = int(xdotool(*FIND_WINDOW).split()[0])
    lines = subprocess.run(
        ["xwininfo", "-id", str(window)], stdout=subprocess.PIPE, text=True, check=True
    ).stdout.splitlines()
    info = dict(line.strip().split(": ", 1) for line in lines if ": " in line)
    fields = {"X": "Absolute upper-left X", "Y": "Absolute upper-left Y"}
    fields |= {"WIDTH": "Width", "HEIGHT": "Height"}
    return {"WINDOW": window} | {name: int(info[field]) for name, field in fields.items()}


class Window:
    def __init__(self, test, size, options=None, **environment):
        self.test, self.size = test, size
        self.screen = None  # its size, as the driver paints it
        self.geometry = "{}x{}".format(*size)
        self.program = subprocess.Popen(
            [PROGRAM, *(options or ["--window", self.geometry])],
            env=os.environ | {"SDL_VIDEODRIVER": "x11"} | environment,
        )
        test.addCleanup(self.program.wait)
        test.addCleanup(self.program.kill)
        self.script = ["step 60"]
        self.wait_for_the_drivers_picture()
        time.sleep(2)  # The advert card loads a moment after the menu shows.

    def place(self):
        return window_place()

    def _find(self):
        """Where the game's screen is on the display, and its scale."""
        place = self.place()
        scale = min(place["WIDTH"] / self.screen[0], place["HEIGHT"] / self.screen[1])
        left = place["X"] + (place["WIDTH"] - self.screen[0] * scale) / 2
        top = place["Y"] + (place["HEIGHT"] - self.screen[1] * scale) / 2
        return left, top, scale

    def size_shown(self):
        place = self.place()
        return place["WIDTH"], place["HEIGHT"]

    def resize(self, width, height):
        xdotool(*FIND_WINDOW, "windowsize", "--sync", width, height)
        self.wait_for_the_drivers_picture()

    def click(self, x, y):
        time.sleep(LOOK_SECONDS)
        left, top, scale = self._find()
        xdotool("mousemove", round(left + x * scale), round(top + y * scale), "click", 1)

    def tap(self, x, y):
        self.click(x, y)
        self.script += [LOOK, f"tap {x} {y}"]

    def difference(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            script = "\n".join([*self.script, f"shot {file.name}\n"])
            subprocess.run(
                [DRIVER, "--display", self.geometry],
                input=script,
                text=True,
                capture_output=True,
                check=True,
            )
            expected = Image.open(file.name).convert("RGB")
        self.screen = expected.size
        left, top, scale = self._find()
        box = (left, top, left + self.screen[0] * scale, top + self.screen[1] * scale)
        shown = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).crop(box).convert("RGB")
        thumbnails = (picture.resize(THUMBNAIL, Image.BOX) for picture in (shown, expected))
        return max(ImageStat.Stat(ImageChops.difference(*thumbnails)).mean)

    def wait_until(self, condition, otherwise):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.test.assertLess(time.monotonic(), deadline, otherwise)
            time.sleep(0.1)

    def wait_for_the_drivers_picture(self):
        self.wait_until(
            lambda: self.difference() < 5, f"the window does not show what follows {self.script}"
        )


class Program(unittest.TestCase):
    def click_through_to_the_board(self, window, taps):
        window.tap(*taps[0])
        window.wait_until(lambda: window.difference() > 15, "no advert card covers the level menu")
        window.click(*taps[1])  # closes the advert card
        window.wait_for_the_drivers_picture()
        for tap in taps[1:]:
            window.tap(*tap)
            window.wait_for_the_drivers_picture()

    def test_smallest_window_leads_to_the_board_where_the_dice_are_heard(self):
        audio = self.enterContext(tempfile.NamedTemporaryFile())
        window = Window(self, (320, 180), SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio.name)
        place = window.place()
        self.assertEqual((place["WIDTH"], place["HEIGHT"]), (640, 360), "the window is too small")
        hints = xprop("-id", place["WINDOW"], "WM_NORMAL_HINTS")
        self.assertIn("minimum size: 640 by 360", hints, "it may be made smaller")
        self.assertFalse(any(audio.read()), "the main menu makes a noise")
        self.click_through_to_the_board(
            window, [(805, 665), (315, 315), (1295, 315), (809, 350), (809, 380)]
        )
        window.wait_until(lambda: any(audio.read()), "the hand shakes in silence")

    def test_resized_portrait_window_plays_without_an_audio_device_and_quits(self):
        window = Window(self, (640, 800), SDL_AUDIODRIVER="none")
        window.resize(900, 400)
        self.click_through_to_the_board(
            window, [(595, 665), (985, 315), (205, 315), (998, 350), (936, 380)]
        )
        for tap in [(1125, 455), (270, 600), (175, 815)]:
            window.tap(*tap)
            window.wait_for_the_drivers_picture()
        window.click(240, 600)
        self.assertEqual(window.program.wait(PATIENCE), 0)

    def test_f11_leaves_full_screen_for_a_window_and_goes_back(self):
        # Only a window manager puts a window in full screen, and one already there when it opens.
        manager = subprocess.Popen(
            ["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        self.addCleanup(manager.wait)
        self.addCleanup(manager.kill)
        deadline = time.monotonic() + PATIENCE
        while "window id" not in xprop("-root", "_NET_SUPPORTING_WM_CHECK"):
            self.assertLess(time.monotonic(), deadline, "no window manager comes")
            time.sleep(0.1)
        window = Window(self, SCREEN, ["--fullscreen"], SDL_AUDIODRIVER="none")
        for size in [WINDOWED, SCREEN]:
            xdotool(*FIND_WINDOW, "windowactivate", "--sync", "key", "F11")
            window.wait_until(lambda: window.size_shown() == size, f"F11 does not give {size}")
            window.wait_for_the_drivers_picture()

    def test_window_larger_than_the_screen_is_fitted_to_it(self):
        window = subprocess.Popen(
            [PROGRAM, "--window", "10000x10000"], env=os.environ | {"SDL_AUDIODRIVER": "none"}
        )
        self.addCleanup(window.wait)
        self.addCleanup(window.kill)
        shown = window_place()
        self.assertEqual((shown["WIDTH"], shown["HEIGHT"]), (SCREEN[1], SCREEN[1]))

    def test_bad_input_gets_one_line(self):
        no_display = os.environ | {"DISPLAY": "", "SDL_VIDEODRIVER": "x11"}
        sizes = ["800", "0x600", "800x-1", "800x600x", "x", "99999999999x1"]
        cases = [
            (["--wat"], 2),
            (["--window"], 2),
            *((["--window", size], 2) for size in sizes),
            ([], 1),
        ]
        for arguments, status in cases:
            with self.subTest(arguments):
                done = subprocess.run(
                    [PROGRAM, *arguments],
                    env=no_display,
                    capture_output=True,
                    text=True,
                    timeout=PATIENCE,
                )
                self.assertEqual(done.returncode, status)
                self.assertRegex(done.stderr, r"\Adouble-six: .+\n\Z")

    def test_version_carries_the_licence_and_the_credits(self):
        text = subprocess.run(
            [PROGRAM, "--version"], capture_output=True, text=True, check=True
        ).stdout
        self.assertRegex(
            text,
            r"(?s)\Adouble-six \(Double Six\) \d[^\n]*\n[^\n]*MIT licence\n.*Quicksand.*SoundFont",
        )


if __name__ == "__main__":
    unittest.main()
