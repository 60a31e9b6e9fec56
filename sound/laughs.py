"""Twelve laughers, all made from the five syllables of one recorded laugh.

A laugh is a score: a row for each syllable, giving its start, length, pitch and strength.
Pitch, size of throat and vowel are changed separately, so a low voice is a big person and not a
slow tape.
"""
from typing import NamedTuple

import numpy as np

from .bank import LAUGH, recording
from .dsp import (
    RATE,
    bent,
    curve,
    cut,
    drive,
    duration,
    fade,
    filtered,
    highpass,
    mix,
    noise,
    room,
    stretched,
    unit,
)
from .recipe import recipe
from .voice import VOWELS, buzz, cry, mouth, pant, spoken


class Syllable(NamedTuple):
    start: float
    end: float
    pitch: float


HUH = Syllable(0, 0.075, 320)  # a grunt, hardly voiced
BARK = Syllable(0.155, 0.275, 385)  # loud and rough
HAH = Syllable(0.435, 0.512, 365)  # short and breathy
CLEAR = Syllable(0.73, 0.845, 350)  # the most sung of them
SOFT = Syllable(1.075, 1.185, 302)  # gentle and level


def _timbre(signal):
    """The outline of a spectrum, blurred enough to lose the harmonics, as a function of
    frequency."""
    size = 8192
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    outline = np.sqrt(np.convolve(np.abs(np.fft.rfft(signal, size)) ** 2, np.hanning(141), "same"))
    return lambda frequency: np.interp(frequency, frequencies, outline + 0.002 * outline.max())


class Laugher(NamedTuple):
    syllables: tuple  # used in turn
    vowel: str = "ah"
    size: float = 1.0
    glide: float = -0.15  # the share by which the pitch moves within a syllable
    breath: float = 0.12
    strain: float = 1.0

    def say(self, syllable, seconds, pitch):
        source = cut(recording(LAUGH), syllable.start, syllable.end, rise=0.004, fall=0.012)
        speed, timbre = pitch / syllable.pitch, _timbre(source)
        sung = bent(
            stretched(source, seconds * speed),
            speed * curve([(0, 1 - self.glide / 2), (seconds, 1 + self.glide / 2)], seconds),
        )

        def throat(frequency):
            natural = frequency * self.size
            vowel = np.abs(mouth(natural, VOWELS[self.vowel], 2) / mouth(natural, VOWELS["ah"], 2))
            return np.clip(vowel * timbre(natural) / timbre(frequency / speed), 0.04, 5)

        voiced = drive(highpass(filtered(sung, throat), 0.7 * pitch), self.strain)
        return fade(voiced, 0.008, 0.35 * seconds)

    def laugh(self, rng, score):
        """Breath runs on under and between the syllables, which is what joins them into one
        laugh."""
        layers = []
        for number, (start, seconds, pitch, strength) in enumerate(score):
            syllable = self.syllables[number % len(self.syllables)]
            layers += [
                (start, strength * self.breath, pant(rng, seconds + 0.08, self.vowel, self.size)),
                (start + 0.015, strength, self.say(syllable, seconds, pitch)),
            ]
        return unit(mix(*layers))


def _run(rng, start, count, gap, pitch, strength=(1, 0.5), voiced=0.62):
    """A score of even syllables. Gap, pitch and strength pass through the values given, a little
    unevenly."""

    def along(values, spread):
        return np.interp(np.linspace(0, len(values) - 1, count), range(len(values)), values) * (
            1 + rng.uniform(-spread, spread, count)
        )

    gaps = along(gap, 0.06)
    return list(
        zip(
            start + np.cumsum(gaps) - gaps, voiced * gaps, along(pitch, 0.03), along(strength, 0.12)
        )
    )


def _gasp(rng, seconds, pitch, size=1.0):
    """Breathing back in, with the thin squeak of a throat that is still tight."""
    squeak = cry(
        rng,
        [(0, 0.8 * pitch), (0.7 * seconds, pitch), (seconds, 0.95 * pitch)],
        [(0, "eh"), (seconds, "ee")],
        [(0, 0), (0.7 * seconds, 1), (seconds, 0)],
        size,
        jitter=0.03,
        rasp=0.4,
        breath=1.2,
    )
    return unit(0.6 * squeak + pant(rng, seconds, "eh", size))


def _snort(rng, seconds):
    """The soft palate flapping on a breath drawn through the nose."""
    flaps = buzz(rng, curve([(0, 48), (seconds, 85)], seconds), jitter=0.08, breath=0.35, tilt=0.2)
    return unit(fade(spoken(flaps, [(0, "oh"), (seconds, "eh")], 1.1), 0.03, 0.04))


@recipe(1.3)
def laugh(rng):
    """The woman herself, in her own time, with the syllables that trail off brought forward."""
    whole = recording(LAUGH)
    lift = curve(
        [(0, 1.3), (0.15, 1), (0.3, 1), (0.44, 2.2), (0.85, 2.4), (1.07, 5), (1.3, 5)],
        duration(whole),
    )
    return room(rng, drive(whole * lift, 1.3))


@recipe(1.1, level=-2)
def laugh2(rng):
    """A child's giggle: quick, tiny, and bubbling up again just as it runs out."""
    child = Laugher((CLEAR, SOFT, HAH), "ee", size=0.85)
    return room(
        rng,
        child.laugh(
            rng,
            _run(rng, 0, 5, (0.1, 0.11), (600, 690, 540))
            + _run(rng, 0.62, 4, (0.09, 0.11), (760, 590), (0.9, 0.45)),
        ),
    )


@recipe(1.5)
def laugh3(rng):
    """A belly laugh: "ho, ho, ho, hooo"."""
    uncle = Laugher((CLEAR, SOFT, CLEAR, SOFT), "oh", size=1.2, glide=-0.3, strain=1.8)
    score = [
        (0, 0.19, 190, 0.9),
        (0.31, 0.19, 205, 1),
        (0.62, 0.2, 175, 0.9),
        (0.96, 0.36, 150, 0.8),
    ]
    return room(rng, uncle.laugh(rng, score), wet=0.2, decay=0.4)


@recipe(1.0, level=-2)
def laugh4(rng):
    """A snicker through the teeth, more hiss than voice."""
    sneak = Laugher((HUH, HAH), "ee", size=1.05, breath=0.6)
    score = _run(rng, 0.05, 6, (0.125, 0.15), (330, 250), voiced=0.4)
    hisses = [
        (start - 0.05, 0.4 * strength, fade(noise(rng, 0.08, 2600, 5500), 0.008, 0.06))
        for start, _, _, strength in score
    ]
    return room(rng, mix((0, 1, sneak.laugh(rng, score)), *hisses))


@recipe(1.5)
def laugh5(rng):
    """A witch's cackle: a rising shriek that breaks into a dry rattle."""
    witch = Laugher((BARK, CLEAR), "eh", size=0.92, strain=3)
    shriek = witch._replace(syllables=(CLEAR,), glide=0.3).laugh(rng, [(0, 0.3, 640, 1)])
    rattle = witch.laugh(
        rng, _run(rng, 0.37, 8, (0.105, 0.14), (760, 620, 430), (1, 0.8, 0.45), voiced=0.55)
    )
    return room(rng, mix((0, 0.9, shriek), (0, 1, rattle)), wet=0.25, decay=0.45)


@recipe(1.53)
def laugh6(rng):
    """A couple: he starts, and she cannot help joining in."""
    he = Laugher((BARK, CLEAR, HAH), size=1.22).laugh(rng, _run(rng, 0, 5, (0.2, 0.23), (215, 160)))
    she = Laugher((CLEAR, SOFT), "eh", size=0.96).laugh(
        rng, _run(rng, 0.43, 7, (0.135, 0.16), (470, 540, 390))
    )
    return room(rng, mix((0, 1, he), (0, 0.8, she)), wet=0.2)


@recipe(0.85)
def laugh7(rng):
    """The playground jeer: a short "ha" and a long one, a minor third down."""
    brat = Laugher((CLEAR, SOFT), size=0.93, glide=-0.1, strain=2)
    return room(rng, brat.laugh(rng, [(0, 0.19, 500, 1), (0.28, 0.4, 420, 0.95)]))


@recipe(1.53)
def laugh8(rng):
    """A stage villain in his vault: "mwaa-ha-ha-ha-haa"."""
    villain = Laugher((CLEAR, BARK), size=1.3, strain=2)
    mwaa = cry(
        rng,
        [(0, 115), (0.2, 175), (0.32, 195)],
        [(0, "mm"), (0.06, "oo"), (0.2, "ah")],
        [(0, 0), (0.015, 0.6), (0.24, 1), (0.33, 0)],
        1.3,
        jitter=0.02,
        rasp=0.25,
        breath=0.3,
    )
    score = _run(rng, 0.37, 4, (0.16, 0.18), (235, 175), (1, 0.8)) + [(1.06, 0.3, 145, 0.75)]
    return room(rng, mix((0, 0.7, mwaa), (0, 1, villain.laugh(rng, score))), wet=0.4, decay=0.8)


@recipe(1.4)
def laugh9(rng):
    """Someone who snorts when she laughs, which sets her off again."""
    she = Laugher((HAH, CLEAR, BARK), "eh", breath=0.2)
    score = _run(rng, 0, 3, (0.14, 0.15), (410, 350), (1, 0.7)) + _run(
        rng, 0.73, 3, (0.115, 0.12), (520, 440)
    )
    return room(
        rng,
        mix(
            (0, 1, she.laugh(rng, score)),
            (0.46, 0.9, _snort(rng, 0.2)),
            (1.13, 0.7, _snort(rng, 0.15)),
        ),
    )


@recipe(1.2)
def laugh10(rng):
    """A hoot: "hoo-hoo-hoo" climbing the scale to a whoop."""
    aunt = Laugher((SOFT, CLEAR), "oo", size=0.95, glide=0.15, breath=0.08)
    whoop = aunt._replace(syllables=(CLEAR,), vowel="oh", glide=-0.4).laugh(
        rng, [(0.72, 0.32, 620, 1)]
    )
    climb = aunt.laugh(rng, _run(rng, 0, 4, (0.2, 0.15), (400, 640), (0.7, 1)))
    return room(rng, mix((0, 0.9, climb), (0, 1, whoop)))


@recipe(1.5)
def laugh11(rng):
    """A yokel's guffaw, which yodels on the way back in: "hyuk, hee, hyuk, hee, hyuk-yuk"."""
    yokel = Laugher((BARK, CLEAR), "uh", size=1.15, glide=-0.45, strain=2)
    score = [
        (0, 0.15, 250, 1),
        (0.45, 0.15, 265, 1),
        (0.92, 0.13, 235, 0.9),
        (1.13, 0.18, 195, 0.7),
    ]
    return room(
        rng,
        mix(
            (0, 1, yokel.laugh(rng, score)),
            (0.2, 0.45, _gasp(rng, 0.2, 620, 1.1)),
            (0.65, 0.5, _gasp(rng, 0.21, 700, 1.1)),
        ),
    )


@recipe(1.3, level=-1)
def laugh12(rng):
    """A gang of imps, all at once and falling over each other."""
    imps = [
        (0, "ah", 0.72, 11, 0.085, (700, 900, 620)),
        (0.13, "eh", 0.78, 8, 0.115, (560, 660, 480)),
        (0.34, "ee", 0.68, 8, 0.1, (1050, 800)),
    ]
    return room(
        rng,
        mix(
            *[
                (
                    start,
                    1,
                    Laugher((CLEAR, BARK, SOFT), vowel, size).laugh(
                        rng, _run(rng, 0, count, (gap,), pitch)
                    ),
                )
                for start, vowel, size, count, gap, pitch in imps
            ]
        ),
    )
