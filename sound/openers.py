"""What is heard as an attack begins."""
import numpy as np

from .bank import CAR_PASS, GALLOP, SCREAM, recording
from .dsp import (
    RATE,
    TAU,
    bandpass,
    bent,
    burst,
    clock,
    curve,
    cut,
    cycles,
    drive,
    fade,
    faster,
    highpass,
    lowpass,
    mix,
    noise,
    read,
    room,
    samples,
    shaped,
    swept,
    unit,
    wander,
)
from .foley import knock, panel, whoosh
from .recipe import cue, recipe
from .voice import buzz, cry, pant, spoken


@recipe(0.78)
def woman_scream(rng):
    """A "hi-YAH!", with the hoarse start of a real scream for grit."""
    hi = cry(
        rng,
        [(0, 380), (0.06, 470), (0.16, 500)],
        [(0, "ah"), (0.05, "ah"), (0.13, "ee")],
        [(0, 0), (0.025, 1), (0.12, 0.9), (0.17, 0)],
        breath=0.25,
        rasp=0.1,
        jitter=0.015,
        tilt=0.4,
    )
    yah = cry(
        rng,
        [(0, 450), (0.09, 690), (0.18, 720), (0.33, 630), (0.5, 370)],
        [(0, "ee"), (0.03, "ee"), (0.08, "eh"), (0.14, "ah"), (0.5, "ah")],
        [(0, 0), (0.03, 0.7), (0.1, 1), (0.34, 0.9), (0.5, 0)],
        0.95,
        breath=0.3,
        rasp=0.3,
        jitter=0.016,
        tilt=0.2,
    )
    grit = cut(faster(recording(SCREAM), 0.68), 0.04, 0.36, rise=0.05, fall=0.18)
    return room(
        rng,
        mix(
            (0, 0.25, pant(rng, 0.07, "ah")),
            (0.025, 0.7, drive(hi, 2.2)),
            (0.19, 1, drive(yah, 2.5)),
            (0.24, 0.15, grit),
        ),
        wet=0.2,
        decay=0.35,
    )


def _flapping(rng, rate, volume, unrest):
    """Lips of rubber slapping shut `rate` times a second, never twice alike."""
    seconds = volume[-1][0]
    pitch = curve(rate, seconds) * np.exp(
        unrest * (wander(rng, seconds, 22) + 0.5 * wander(rng, seconds, 110))
    )
    slaps = np.diff(np.floor(cycles(pitch)), prepend=0) * (1 + 0.3 * wander(rng, seconds, 90))
    spatter = lowpass(slaps, 200) * noise(rng, seconds, 900, 4500)
    body = sum(
        gain * bandpass(slaps, centre, 4)
        for centre, gain in [(260, 1.6), (520, 1.5), (1050, 0.5), (2100, 0.1)]
    )
    body = swept(body, [(0, 500), (0.25 * seconds, 850), (seconds, 420)], 2)
    return unit(shaped(lowpass(drive(body, 2.5) + 0.22 * unit(spatter), 3500), volume))


@recipe(1.2)
def fart(rng):
    """A questioning squeak, then a long blast that slows to a splutter."""
    squeak = _flapping(
        rng,
        [(0, 290), (0.08, 350), (0.16, 520)],
        [(0, 0), (0.01, 1), (0.12, 0.8), (0.16, 0)],
        0.025,
    )
    blast = _flapping(
        rng,
        [(0, 140), (0.07, 112), (0.3, 88), (0.48, 66), (0.6, 34), (0.72, 20)],
        [(0, 0), (0.012, 1), (0.3, 0.85), (0.34, 0.55), (0.39, 0.95), (0.66, 0.7), (0.73, 0)],
        0.08,
    )
    return room(rng, mix((0, 0.55, squeak), (cue(0.4), 1, blast)), wet=0.12)


@recipe(1.15)
def sshorse(rng):
    """A horse has two voices at once: a squeal (here a slowed scream) and a low one that takes
    over, shuddering."""
    seconds = 0.98
    shudder = np.sin(TAU * cycles(curve([(0, 14), (0.4, 12), (seconds, 8.5)], seconds)))
    depth = curve([(0, 0.1), (0.17, 0.2), (0.35, 0.8), (seconds, 1)], seconds)
    contour = curve(
        [(0, 0.65), (0.06, 0.95), (0.16, 1), (0.45, 0.8), (0.75, 0.56), (seconds, 0.4)], seconds
    )
    contour *= 1 + 0.12 * depth * shudder
    squeal = bent(recording(SCREAM)[samples(0.16) :], 0.68 * contour)
    low = spoken(
        buzz(rng, 520 * contour, jitter=0.025, rasp=0.4, breath=0.4, tilt=0.4),
        [(0, "ee"), (0.35, "eh"), (0.7, "ah"), (seconds, "uh")],
        1.2,
        blur=1.5,
    )
    call = shaped(squeal, [(0, 0.5), (0.08, 0.7), (0.4, 0.5), (0.75, 0.1), (seconds, 0)]) + shaped(
        low, [(0, 0.3), (0.3, 0.9), (0.75, 1), (seconds, 0.4)]
    )
    call = fade(call * (1 - 0.45 * depth * (1 - shudder)), 0.015, 0.08)
    snort = pant(rng, 0.2, "uh", 1.4) * (1 + 0.8 * np.sin(TAU * 36 * clock(0.2)))
    return room(rng, mix((0, 1, unit(call)), (0.9, 0.14, snort)), wet=0.2, decay=0.35)


def _sweep(rng, pitch):
    """Straw over floorboards: a hiss made of a great many small scratches."""
    seconds, peak = 0.33, cue(0.15)
    scratches = rng.standard_normal(samples(seconds)) ** 3 * (1 + 0.35 * wander(rng, seconds, 120))
    straw = swept(scratches, [(0, 0.55 * pitch), (peak, pitch), (seconds, 0.7 * pitch)], 1.5)
    volume = [(0, 0), (0.008, 0.1), (0.06, 0.35), (peak, 1), (0.2, 0.35), (seconds, 0)]
    return mix(
        (0, 1, shaped(drive(straw, 2), volume)), (0, 0.28, whoosh(rng, peak, seconds, 0.3 * pitch))
    )


@recipe(1.2, level=-3)
def balais(rng):
    """There, back, and there again."""
    strokes = [(0, 0.9, 3000), (0.4, 0.85, 2300), (0.8, 1, 3300)]
    return room(
        rng, mix(*[(time, gain, _sweep(rng, pitch)) for time, gain, pitch in strokes]), wet=0.12
    )


@recipe(1.25)
def mouton(rng):
    """A bleat is a pressed, nasal vowel that the throat chops about ten times a second."""
    seconds = 0.92
    tremor = np.sin(TAU * cycles(10.5 + 0.9 * wander(rng, seconds, 6)))
    depth = curve([(0, 0), (0.1, 0.2), (0.25, 1), (seconds, 1)], seconds)
    pitch = curve([(0, 240), (0.09, 325), (0.3, 335), (0.7, 305), (seconds, 260)], seconds)
    source = buzz(
        rng, pitch * (1 + 0.065 * depth * tremor), jitter=0.016, rasp=0.25, breath=0.25, tilt=0.2
    )
    bleat = spoken(
        source, [(0, "mm"), (0.04, "mm"), (0.09, "eh"), (0.6, "eh"), (seconds, "ah")], 0.98
    )
    bleat = shaped(
        drive(bleat, 1.6) * (1 - 0.36 * depth * (1 - tremor)), [(0, 1), (0.72, 0.9), (seconds, 0)]
    )
    hooves = drive(highpass(cut(faster(recording(GALLOP), 1.6), 0.9, 2.15, fall=0.15), 350), 2)
    return room(rng, mix((0.02, 1, fade(bleat)), (0, 0.55, hooves)), wet=0.15)


def _honk(rng, seconds):
    """A bulb horn: a brassy reed that scoops up to its note as the bulb is squeezed."""
    pitch = curve([(0, 350), (0.03, 425), (0.7 * seconds, 435), (seconds, 385)], seconds)
    reed = buzz(rng, pitch, jitter=0.004, breath=0.08, tilt=0.4)
    bell = bandpass(reed, 900, 3) + bandpass(reed, 1700, 4) + 0.5 * bandpass(reed, 2700, 5)
    return fade(drive(bell, 2), 0.012, 0.03)


def _engine(rng, seconds):
    """Two tired cylinders and a tinny bonnet that rattles in time with them."""
    rate = curve([(0, 30), (0.4, 42), (seconds, 46)], seconds) * (
        1 + 0.04 * wander(rng, seconds, 15)
    )
    firings = np.flatnonzero(np.diff(np.floor(cycles(rate)), prepend=-1)) / RATE
    exhaust, bonnet = panel(rng, 190, 1200, 0.012), panel(rng, 1100, 4200, 0.008)
    layers = []
    for number, time in enumerate(firings):
        layers += [
            (time, 0.6 if number % 2 else 1, knock(rng, exhaust, 900)),
            (time, 0.4, burst(rng, 0.005, 300, 1500)),
            (time + 0.009, rng.uniform(0.05, 0.25), knock(rng, bonnet, 4000)),
        ]
    return drive(mix(*layers), 1.5)


@recipe(1.3)
def car(rng):
    """Engine and horn are really driven past the ear: the travel time of the sound makes the pitch
    drop."""
    speed, distance, speed_of_sound, nearest = 24, 6, 343, cue(0.47)
    vehicle = mix(
        (0, 1.1, _engine(rng, 1.4)), (0.1, 0.9, _honk(rng, 0.13)), (0.29, 0.75, _honk(rng, 0.36))
    )
    time = clock(1.3)
    away = np.hypot(distance, speed * (time - nearest))
    passing = (
        read(vehicle, (time - (away - away[0]) / speed_of_sound) * RATE) * (distance / away) ** 1.2
    )
    tyres = unit(cut(faster(recording(CAR_PASS), 1.7), 0, 1.3))
    return room(rng, fade(mix((0, 1, passing), (0, 0.45, tyres)), 0.005, 0.3), wet=0.12)
