"""The list of recipes, and the finishing that makes their sounds sit together."""
import zlib
from typing import Callable, NamedTuple

import numpy as np

from .bank import SoundError
from .dsp import cut, highpass, lowpass, samples

LOUDNESS = -17  # dB below full scale, over a sound's loudest fifth of a second
CEILING = 0.8  # MP3 decoding overshoots, so peaks stay well below 1
LEAD_IN = 0.0068  # the encoder smears an attack on the very first sample into a pre-echo
LEAD_OUT = 0.026  # some decoders drop the last frame
MP3_DELAY = 0.025  # the encoder's own silence before every sound

RECIPES = {}


class Recipe(NamedTuple):
    make: Callable
    seconds: float
    level: float
    loop: bool

    def render(self):
        name = self.make.__name__
        signal = self.make(np.random.default_rng(zlib.crc32(name.encode())))
        if not (np.isfinite(signal).all() and np.abs(signal).max() > 1e-4):
            raise SoundError(f"{name} rendered silence")
        if not self.loop:
            signal = cut(
                lowpass(highpass(signal, 70), 13000),
                0,
                self.seconds,
                rise=0.0003,
                fall=self.seconds / 12,
            )
            signal = np.pad(signal, (samples(LEAD_IN), samples(LEAD_OUT)))
        return _limited(signal * 10 ** ((LOUDNESS + self.level - _loudness(signal)) / 20))


def recipe(seconds, level=0, loop=False):
    """Makes a function of a random generator the sound of that name, `seconds` long at most,
    `level` dB up or down."""

    def register(make):
        RECIPES[make.__name__] = Recipe(make, seconds, level, loop)
        return make

    return register


def cue(time):
    """Where to put something in a recipe for it to be heard `time` after the sound is started."""
    return time - LEAD_IN - MP3_DELAY


def _loudness(signal):
    """Bass is left out, since a tablet will not play it."""
    span = samples(0.2)
    energy = np.cumsum(np.pad(highpass(signal, 300), span) ** 2)
    return 10 * np.log10((energy[span:] - energy[:-span]).max() / span)


def _limited(signal):
    """Ducks for a few milliseconds round each peak that would pass the ceiling."""
    reach = samples(0.0015)
    allowed = np.pad(CEILING / np.maximum(np.abs(signal), CEILING), 2 * reach, mode="edge")
    held = np.lib.stride_tricks.sliding_window_view(allowed, 2 * reach + 1).min(axis=1)
    window = np.hanning(2 * reach + 1)
    return signal * np.convolve(held, window / window.sum(), "valid")
