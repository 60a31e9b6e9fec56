"""A throat: a buzzing, breathy source played through the moving resonances of a mouth."""
import numpy as np

from .dsp import (
    RATE,
    TAU,
    curve,
    cycles,
    duration,
    fade,
    lowpass,
    morphed,
    noise,
    resonance,
    shaped,
    unit,
    wander,
)

# The first five resonances of a woman's mouth, and how wide each one is.
VOWELS = {
    "ah": (950, 1420, 2850, 3900, 4900),
    "eh": (680, 2000, 2900, 4000, 4900),
    "ee": (400, 2550, 3200, 4200, 5000),
    "oh": (560, 950, 2800, 3800, 4800),
    "oo": (400, 850, 2700, 3800, 4800),
    "uh": (700, 1350, 2750, 3900, 4900),
    "mm": (300, 1300, 2500, 3700, 4800),
}
WIDTHS = (130, 150, 220, 300, 380)


def mouth(frequency, formants, blur=1):
    """The response of a mouth. The last factor stands in for all the resonances above the fifth."""
    response = 1 + (np.minimum(frequency / formants[-1], 1.4) / 0.62) ** 6
    for centre, width in zip(formants, WIDTHS):
        response = response * resonance(frequency, centre, centre / (width * blur))
    return response


def buzz(rng, pitch, jitter=0.01, rasp=0.0, breath=0.1, tilt=1.0):
    """Vocal folds at a changing pitch.

    `jitter` unsteadies the pitch, `rasp` makes every other period differ as in a strained voice,
    `breath` adds a puff of air to each period, and a lower `tilt` is a brighter, more pressed tone.
    """
    seconds = duration(pitch)
    pitch = pitch * (1 + jitter * (wander(rng, seconds, 18) + wander(rng, seconds, 170)))
    phase = TAU * cycles(pitch)
    harmonics = range(1, int(min(9000 / np.median(pitch), RATE / 2 / pitch.max())) + 1)
    tone = unit(sum(np.cos(number * phase) / number**tilt for number in harmonics))
    tone *= (
        1
        + 0.12 * wander(rng, seconds, 70)
        + rasp * np.sin(phase / 2) * (1 + 0.6 * wander(rng, seconds, 40))
    )
    return tone + breath * noise(rng, seconds, 500, 7000) * (1 + 0.7 * np.cos(phase))


def spoken(source, vowels, size=1.0, blur=1):
    """The source through a mouth that glides between (time, vowel) points. A man's `size` is about
    1.2."""
    times = [time for time, _ in vowels]
    tracks = np.array([VOWELS[vowel] for _, vowel in vowels]).T / size
    return morphed(
        source, lambda f, t: mouth(f, [np.interp(t, times, track) for track in tracks], blur)
    )


def cry(rng, pitch, vowels, volume, size=1.0, **folds):
    """One call, as long as its `volume` shape."""
    source = buzz(rng, curve(pitch, volume[-1][0]), **folds)
    return unit(fade(shaped(spoken(source, vowels, size), volume)))


def pant(rng, seconds, vowel, size=1.0):
    """Breath with no voice in it: the "h" of a laugh."""
    air = spoken(lowpass(noise(rng, seconds, 500, 9000), 5000), [(0, vowel)], size, blur=1.6)
    return unit(fade(air, 0.4 * seconds, 0.5 * seconds))
