"""An audience: recorded applause at the back, with single clappers, cheers and whistles in
front."""
import numpy as np

from .bank import APPLAUSE, recording
from .dsp import TAU, curve, cut, cycles, fade, mix, noise, room, shaped, swept, unit, wander
from .foley import clap
from .recipe import recipe
from .voice import cry


def _clappers(rng, people, seconds):
    """Everybody has their own hands, pace and distance; it is these that keep applause from
    sounding like rain."""
    layers = []
    for person in range(people):
        pitch, gap, gain = rng.uniform(700, 1900), rng.uniform(0.17, 0.27), rng.uniform(0.35, 1)
        for time in np.arange(0.25 * person / people, seconds, gap):
            layers.append(
                (time + rng.uniform(0, 0.018), gain * rng.uniform(0.7, 1), clap(rng, pitch))
            )
    return unit(mix(*layers))


def _cheer(rng, seconds):
    """One person's "yeah!", "wooo!" or "whoa!"."""
    pitch, size = [(rng.uniform(220, 330), 1.18), (rng.uniform(400, 640), 0.97)][rng.integers(2)]
    vowels = [("ee", "eh", "ah"), ("oo", "oo", "oh"), ("oo", "oh", "ah"), ("eh", "eh", "ee")][
        rng.integers(4)
    ]
    crest = rng.uniform(0.2, 0.5) * seconds
    contour = [
        (0, 0.68 * pitch),
        (0.12, 0.92 * pitch),
        (crest, pitch),
        (0.75 * seconds, 0.9 * pitch),
        (seconds, 0.62 * pitch),
    ]
    return cry(
        rng,
        contour,
        list(zip([0, 0.16, seconds], vowels)),
        [(0, 0), (0.08, 1), (crest, 1), (seconds, 0)],
        size * rng.uniform(0.95, 1.05),
        jitter=0.018,
        rasp=0.15,
        breath=0.25,
        tilt=0.4,
    )


def _whistle(rng, pitch):
    """Two fingers in the mouth: a wavering tone with a hiss that follows it."""
    seconds = pitch[-1][0]
    tone = np.sin(TAU * cycles(curve(pitch, seconds) * (1 + 0.008 * wander(rng, seconds, 35))))
    hiss = swept(noise(rng, seconds, 1000, 6000), pitch, 0.2)
    return fade(tone * (1 + 0.15 * wander(rng, seconds, 25)) + 0.5 * hiss, 0.04, 0.1)


@recipe(1.8, level=-3)
def applause(rng):
    """A warm round from the family."""
    hall = unit(cut(recording(APPLAUSE), 0.7, 2.5, rise=0.15))
    everybody = room(rng, mix((0, 1, _clappers(rng, 9, 1.7)), (0, 0.35, hall)), wet=0.4, decay=0.45)
    return shaped(everybody, [(0, 1), (0.95, 1), (1.4, 0.45), (1.8, 0.05)])


@recipe(3.3, level=1)
def crowd(rng):
    """The whole hall on its feet."""
    hall = unit(cut(recording(APPLAUSE), 0.6, 3.9, rise=0.08))
    starts = [*rng.uniform(0, 0.3, 16), *rng.uniform(0.4, 1.9, 22)]
    cheers = unit(
        mix(*[(start, rng.uniform(0.4, 1), _cheer(rng, rng.uniform(0.7, 1.4))) for start in starts])
    )
    everybody = mix(
        (0, 0.55, hall),
        (0, 0.75, _clappers(rng, 12, 3.2)),
        (0, 1, cheers),
        (0.45, 0.17, _whistle(rng, [(0, 1800), (0.12, 2750), (0.45, 2850), (0.62, 2100)])),
        (
            1.5,
            0.14,
            _whistle(rng, [(0, 2000), (0.1, 3000), (0.22, 2200), (0.36, 3050), (0.6, 2600)]),
        ),
    )
    return shaped(
        room(rng, everybody, wet=0.6, decay=0.9), [(0, 1), (2.1, 1), (2.8, 0.4), (3.3, 0.03)]
    )
