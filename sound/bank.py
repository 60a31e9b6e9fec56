"""Real recordings, played out of the Fluid GS sound bank by fluidsynth while baking."""
import functools
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE, samples, unit

BANK = Path("/usr/share/sounds/sf2/FluidR3_GS.sf2")
EFFECTS_KIT = (128, 56)


class SoundError(Exception):
    """A sound cannot be made; the message is meant for whoever runs the build."""


class Take(NamedTuple):
    bank: int
    program: int
    key: int
    seconds: float


LAUGH = Take(1, 126, 60, 1.3)
SCREAM = Take(2, 126, 60, 1.3)
PUNCH = Take(3, 126, 60, 0.6)
GALLOP = Take(2, 123, 60, 3.5)
DOOR = Take(3, 124, 60, 0.8)
CAR_PASS = Take(3, 125, 60, 3.4)
SLAP = Take(*EFFECTS_KIT, 40, 0.6)
STICKS = Take(*EFFECTS_KIT, 43, 0.2)
APPLAUSE = Take(*EFFECTS_KIT, 58, 5.0)
GUN = Take(*EFFECTS_KIT, 72, 1.2)


def _midi(take):
    """A MIDI file that holds one key down, at 100 ticks a second (50 to the default half-second
    beat)."""
    channel = 9 if take.bank == EFFECTS_KIT[0] else 0
    ticks = round(take.seconds * 100) + 10
    events = bytes(
        [
            0,
            0xB0 | channel,
            0,
            take.bank % 128,
            0,
            0xC0 | channel,
            take.program,
            0,
            0x90 | channel,
            take.key,
            127,
            0x80 | ticks >> 7,
            ticks & 0x7F,
            0xB0 | channel,
            120,
            0,
            0,
            0xFF,
            0x2F,
            0,
        ]
    )
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 50, b"MTrk", len(events)) + events


@functools.cache
def recording(take):
    """The dry recording from its first audible sample, peaking at 1."""
    with tempfile.TemporaryDirectory() as folder:
        score, render = Path(folder, "take.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi(take))
        subprocess.run(
            [
                "fluidsynth",
                "-niq",
                "-R0",
                "-C0",
                "-f",
                "/dev/null",
                "-o",
                "synth.default-soundfont=",
                "-r",
                str(RATE),
                "-T",
                "raw",
                "-O",
                "float",
                "-F",
                render,
                BANK,
                score,
            ],
            check=True,
            capture_output=True,
        )
        signal = np.fromfile(render, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
    if np.abs(signal).max(initial=0) < 1e-4:
        raise SoundError(f"{BANK.name} rendered silence for {take}")
    signal = unit(signal)
    return signal[np.argmax(np.abs(signal) > 0.01) :][: samples(take.seconds)]
