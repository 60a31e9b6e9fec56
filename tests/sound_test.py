"""Checks the baked sounds as a player gets them, after decoding.

Usage: python3 tests/sound_test.py BAKED_DIR (needs sox, and what the sounds are baked with)
"""

import functools
import itertools
import json
import math
import statistics
import subprocess
import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from sound.dsp import RATE  # noqa: E402 (as the sounds were baked)

FRAME = 0.01
LAUGHS = ["laugh"] + [f"laugh{number}" for number in range(2, 13)]
IMPACTS = ["boing", "kick", "gun", "slap", "punch", "sdoorhit"]
SECONDS = {
    "shake_dice": (1.55, 1.65),
    "srollingdice": (0.6, 0.9),
    "sj": (0.05, 0.15),
    "applause": (1.6, 2),
    "crowd": (3.1, 3.5),
    "baseball": (0.3, 0.8),
    "woman_scream": (0.6, 0.9),
    "fart": (1, 1.3),
    "sshorse": (0.9, 1.3),
    "balais": (1, 1.3),
    "mouton": (1.1, 1.4),
    "car": (1.2, 1.45),
    **dict.fromkeys(IMPACTS, (0.2, 0.8)),
    **dict.fromkeys(LAUGHS, (0.8, 1.6)),
}
# Decibels below full scale. What is heard all game long is quieter than the rest.
LOUDNESS = dict.fromkeys(SECONDS, (-22, -15)) | {
    "shake_dice": (-34, -28),
    "sj": (-28, -22),
    "srollingdice": (-24, -18),
}
# Between two times, the loudest moment must be the one the picture shows: (name, from, to, moment,
# tolerance).
CUES = [(name, 0, 1, 0.05, 0.04) for name in IMPACTS] + [
    ("baseball", 0, 1, 0.135, 0.02),
    ("car", 0, 2, 0.47, 0.08),
    ("fart", 0.25, 0.43, 0.41, 0.025),
    ("balais", 0, 0.4, 0.15, 0.03),
    ("balais", 0.4, 0.8, 0.55, 0.03),
    ("balais", 0.8, 1.2, 0.95, 0.03),
]

baked = Path()


def files():
    return json.loads((baked / "sounds.json").read_text())


@functools.cache
def decoded(name, *effects):
    command = ["sox", baked / files()[name], "-t", "f32", "-", *effects]
    return array("f", subprocess.run(command, check=True, capture_output=True).stdout)


def peak(signal):
    return max(map(abs, signal))


@functools.cache
def envelope(name, *effects):
    """The level of each hundredth of a second."""
    signal, size = decoded(name, *effects), round(FRAME * RATE)
    return [
        math.hypot(*signal[start : start + size]) / math.sqrt(size)
        for start in range(0, len(signal), size)
    ]


def loudness(name, *effects):
    """In decibels, over the loudest fifth of a second."""
    levels, span = envelope(name, *effects), round(0.2 / FRAME)
    return 20 * math.log10(
        max(math.hypot(*levels[at : at + span]) for at in range(len(levels))) / math.sqrt(span)
    )


def rhythm(name):
    """The envelope brought to a fixed length, so that a copy which is merely played faster has the
    same one."""
    levels = envelope(name)
    heard = [at for at, level in enumerate(levels) if level > 0.1 * max(levels)]
    return [levels[heard[0] + (heard[-1] - heard[0]) * step // 200] for step in range(200)]


class BakedSounds(unittest.TestCase):
    def assert_between(self, value, low, high):
        self.assertTrue(low <= value <= high, f"{value:.3f} is not between {low} and {high}")

    def test_the_catalogue_is_complete_and_small(self):
        self.assertEqual(
            files(),
            {name: f"{name}.{'wav' if name == 'shake_dice' else 'mp3'}" for name in SECONDS},
        )
        self.assertLessEqual(
            sum((baked / file).stat().st_size for file in files().values()), 620_000
        )

    def test_lengths(self):
        """Samples are counted as they come, so this also fails for stereo or another rate."""
        for name, limits in SECONDS.items():
            with self.subTest(name):
                self.assert_between(len(decoded(name)) / RATE, *limits)

    def test_levels_are_even_on_a_small_speaker_and_do_not_clip(self):
        for name, limits in LOUDNESS.items():
            with self.subTest(name):
                without_bass = loudness(name, "highpass", "300")
                self.assert_between(without_bass, *limits)
                self.assertLess(loudness(name) - without_bass, 4)
                self.assertLess(peak(decoded(name)), 0.95)

    def test_sounds_start_promptly_and_have_no_click_at_either_end(self):
        for name in SECONDS.keys() - {"shake_dice"}:
            with self.subTest(name):
                signal, levels = decoded(name), envelope(name)
                self.assertGreater(peak(signal[: round(0.07 * RATE)]), 0.03 * peak(signal))
                self.assertLess(peak(signal[:50] + signal[-50:]), 0.003)
                last = max(at for at, level in enumerate(levels) if level > 0.001)
                self.assertLess(levels[last - 1], 0.1 * max(levels), "cut off while still loud")

    def test_accents_fall_where_the_pictures_have_them(self):
        for name, start, end, moment, tolerance in CUES:
            with self.subTest(name, moment=moment):
                levels = envelope(name)[round(start / FRAME) : round(end / FRAME)]
                loudest = start + (levels.index(max(levels)) + 0.5) * FRAME
                self.assertAlmostEqual(loudest, moment, delta=tolerance)

    def test_the_shake_loops_without_a_click_or_a_gap(self):
        signal, levels = decoded("shake_dice"), envelope("shake_dice")
        self.assertLess(abs(signal[0] - signal[-1]), 0.002)
        rattles = [at for at, level in enumerate(levels) if level > 0.15 * max(levels)]
        longest_rest = max(after - before for before, after in itertools.pairwise(rattles))
        self.assertLessEqual(rattles[0] + len(levels) - rattles[-1], longest_rest + 1)

    def test_no_two_laughs_share_a_rhythm(self):
        rhythms = {name: rhythm(name) for name in LAUGHS}
        for one, other in itertools.combinations(LAUGHS, 2):
            with self.subTest(one=one, other=other):
                self.assertLess(statistics.correlation(rhythms[one], rhythms[other]), 0.7)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    baked = Path(sys.argv.pop(1))
    unittest.main()
