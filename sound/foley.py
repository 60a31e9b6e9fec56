"""Things that are struck or swung."""
import numpy as np

from .dsp import TAU, burst, clock, cycles, drive, fade, lowpass, mix, noise, shaped, swept, unit


def ring(modes):
    """A struck object as the sum of its modes, each (pitch, decay time, strength)."""
    time = clock(7 * max(decay for _, decay, _ in modes))
    return unit(
        sum(
            gain * np.sin(TAU * pitch * time) * np.exp(-time / decay)
            for pitch, decay, gain in modes
        )
    )


def panel(rng, lowest, highest, decay):
    """The modes of a wooden panel: many, out of tune with each other, the high ones dying first."""
    pitches = np.geomspace(lowest, highest, 36) * rng.uniform(0.95, 1.05, 36)
    return [(pitch, decay * (lowest / pitch) ** 0.6, (pitch / lowest) ** 0.3) for pitch in pitches]


def knock(rng, modes, hardness):
    """One knock at a random spot, so that no two wake the modes alike. Soft contacts lose all above
    `hardness`."""
    return unit(
        lowpass(
            ring([(pitch, decay, gain * rng.normal()) for pitch, decay, gain in modes]), hardness
        )
    )


def thump(start, end, decay):
    """The weight of a blow: a drum-like tone that drops as it dies."""
    time = clock(7 * decay)
    pitch = end + (start - end) * np.exp(-time / (0.6 * decay))
    return drive(np.sin(TAU * cycles(pitch)) * np.exp(-time / decay), 2.5)


def whoosh(rng, peak, seconds, pitch):
    """Air round something swung: highest and loudest as it passes at `peak`."""
    air = swept(
        noise(rng, seconds, 150, 9000),
        [(0, 0.4 * pitch), (peak, pitch), (seconds, 0.5 * pitch)],
        0.6,
    )
    return unit(
        fade(shaped(air, [(0, 0.12), (0.5 * peak, 0.35), (peak, 1), (seconds, 0)]), rise=0.005)
    )


def clap(rng, pitch):
    """One clap; `pitch` is that of the air caught between the palms, low for cupped hands."""
    cavity = ring(
        [(pitch * rng.uniform(0.95, 1.05), 0.003, 1), (pitch * rng.uniform(1.7, 2.3), 0.002, 0.5)]
    )
    return unit(mix((0, 0.7, cavity), (0, 1, burst(rng, 0.005, 0.7 * pitch, 4 * pitch))))
