"""The blows that send a piece flying. Each has a crack for the moment and a body for the weight."""
import numpy as np

from .bank import DOOR, GUN, PUNCH, SLAP, STICKS, recording
from .dsp import (
    TAU,
    burst,
    clock,
    cycles,
    drive,
    duration,
    faster,
    highpass,
    mix,
    morphed,
    room,
    unit,
)
from .foley import clap, knock, panel, ring, thump, whoosh
from .recipe import cue, recipe
from .voice import buzz


def _damped(take, decay, speed=1.0):
    """A recording without the big hall it was made in."""
    signal = faster(recording(take), speed)
    return unit(signal * np.exp(-clock(duration(signal)) / decay))


@recipe(0.7)
def boing(rng):
    """A fingernail's snap, then a jaw harp: a twanging reed under a resonance that leaps up and
    wobbles."""

    def wobble(time):
        return np.sin(TAU * (13 * time - 2.5 * time**2))

    def jaw(frequency, time):
        centre = (1350 - 900 * np.exp(-np.maximum(time, 0) / 0.07)) * (1 + 0.25 * wobble(time))
        return 0.2 / (1 + (frequency / 900) ** 2) + 1 / (
            1 + 30 * np.log2((frequency + 1) / centre) ** 2
        )

    time = clock(0.7)
    pitch = (215 - 85 * np.exp(-time / 0.09)) * (1 + 0.09 * wobble(time))
    twang = morphed(buzz(rng, pitch, jitter=0.002, breath=0, tilt=0.7), jaw) * np.exp(-time / 0.22)
    return room(
        rng,
        mix((0, 0.8, clap(rng, 1700)), (0, 0.3, thump(420, 180, 0.015)), (0.003, 1, unit(twang))),
    )


@recipe(0.4, level=-1)
def kick(rng):
    """A boot on a football: leather, a deep thud and the ping of the air inside."""
    ball = ring(
        [(345, 0.045, 1), (560, 0.04, 0.7), (765, 0.035, 0.5), (965, 0.03, 0.4), (1340, 0.02, 0.25)]
    )
    blow = mix(
        (0, 0.35, thump(420, 130, 0.03)),
        (0, 0.9, ball),
        (0, 1, burst(rng, 0.02, 400, 2800)),
        (0, 0.5, _damped(PUNCH, 0.04, 0.7)),
    )
    return room(rng, drive(blow, 2.2))


@recipe(0.55)
def gun(rng):
    """A pop gun: a cork's hollow pop on top of a real shot, sped up until it is toy-sized."""
    time = clock(0.12)
    cork = np.sin(TAU * cycles(950 - 550 * np.exp(-time / 0.015))) * np.exp(-time / 0.02)
    shot = mix(
        (0, 1, _damped(GUN, 0.09, 1.7)),
        (0, 1, cork),
        (0, 1, burst(rng, 0.005, 1200, 9000)),
        (0, 0.4, thump(320, 120, 0.025)),
    )
    return room(rng, drive(shot, 1.8), wet=0.2, decay=0.45)


@recipe(0.35, level=-2)
def slap(rng):
    """The palm lands, and the fingers a moment later."""
    skin = mix(
        (0, 1, clap(rng, 1150)),
        (0.007, 0.8, clap(rng, 1900)),
        (0, 0.9, _damped(SLAP, 0.035)),
        (0, 0.3, thump(420, 220, 0.012)),
    )
    return room(rng, drive(skin, 2), wet=0.2)


@recipe(0.45)
def punch(rng):
    """The recorded film punch, with a meatier middle so that it lands on a small speaker too."""
    blow = mix(
        (0, 1, _damped(PUNCH, 0.16, 0.8)),
        (0, 0.28, thump(340, 100, 0.04)),
        (0, 1, burst(rng, 0.028, 320, 1200)),
    )
    return room(rng, drive(blow, 2.2), wet=0.12)


@recipe(0.6, level=-1)
def baseball(rng):
    """The swing, then the crack of ash on leather."""
    bat = ring(
        [
            (590, 0.02, 0.6),
            (1160, 0.02, 1),
            (1840, 0.015, 0.9),
            (2620, 0.01, 0.7),
            (3500, 0.007, 0.4),
        ]
    )
    crack = mix(
        (0, 1, bat),
        (0, 0.9, faster(recording(STICKS), 0.6)),
        (0, 1, burst(rng, 0.007, 900, 8000)),
        (0, 0.3, thump(400, 170, 0.015)),
    )
    return room(
        rng,
        mix((0, 0.3, whoosh(rng, 0.075, 0.12, 1300)), (cue(0.13), 1, drive(crack, 2.5))),
        0.25,
        0.5,
    )


@recipe(0.7)
def sdoorhit(rng):
    """A slammed door over a big hollow crate, with a few loose bits clattering down after."""
    crate, bits = panel(rng, 240, 2200, 0.075), panel(rng, 700, 4000, 0.012)
    blow = mix(
        (0, 1, unit(highpass(_damped(DOOR, 0.14, 0.8), 280))),
        (0, 1, knock(rng, crate, 1500)),
        (0, 0.33, thump(300, 80, 0.06)),
    )
    clatter = [
        (time, gain, knock(rng, bits, 4000))
        for time, gain in [(0.26, 0.35), (0.37, 0.25), (0.44, 0.15)]
    ]
    return room(rng, mix((0, 1, drive(blow, 2.5)), *clatter), wet=0.2, decay=0.4)
