"""The workbench: signals are mono float arrays at RATE, times are in seconds, pitches in hertz.

A "shape" is a list of (time, value) points joined by straight lines.
"""
import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(shape, seconds):
    return np.interp(clock(seconds), *zip(*shape))


def duration(signal):
    return len(signal) / RATE


def unit(signal):
    """Scaled to peak at 1, so that the gains in a recipe mean the same for every layer."""
    return signal / np.abs(signal).max()


def fade(signal, rise=0.001, fall=0.01):
    time = clock(duration(signal))
    ramps = np.minimum(time / rise, 1), np.minimum(time[::-1] / fall, 1)
    return signal * np.prod(np.sin(np.array(ramps) * np.pi / 2) ** 2, axis=0)


def cut(signal, start, end, rise=0.001, fall=0.02):
    return fade(signal[samples(start) : samples(end)], rise, fall)


def shaped(signal, shape):
    return signal * curve(shape, duration(signal))


def mix(*layers):
    """Sums layers given as (start, gain, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        total[samples(start) : samples(start) + len(signal)] += gain * signal
    return total


def wrap(signal, seconds):
    """Folds whatever rings on past the end back onto the start, which makes a loop without a
    seam."""
    return np.bincount(np.arange(len(signal)) % samples(seconds), signal)


def wander(rng, seconds, rate):
    """A smooth random drift of about ±1 that turns `rate` times a second: nothing alive holds
    still."""
    knots = rng.standard_normal(int(seconds * rate) + 2)
    position = clock(seconds) * rate
    return np.interp(position - np.sin(TAU * position) / TAU, np.arange(len(knots)), knots)


def cycles(pitch):
    """How many periods have gone by at each sample of a changing pitch."""
    return np.cumsum(pitch) / RATE


def filtered(signal, response, ring=0.1):
    """Applies a complex frequency response, leaving room for it to ring so that it does not wrap
    round."""
    size = 1 << (len(signal) + samples(ring)).bit_length()
    spectrum = np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum)[: len(signal)]


def resonance(frequency, centre, q):
    """The response of a two-pole low-pass, from which every other filter here is made."""
    return 1 / (1 - (frequency / centre) ** 2 + 1j * frequency / (centre * q))


def lowpass(signal, corner):
    return filtered(signal, lambda f: resonance(f, corner, 0.707))


def highpass(signal, corner):
    return filtered(signal, lambda f: -((f / corner) ** 2) * resonance(f, corner, 0.707))


def bandpass(signal, centre, q):
    return filtered(signal, lambda f: 1j * f / (centre * q) * resonance(f, centre, q))


def noise(rng, seconds, low, high):
    return unit(lowpass(highpass(rng.standard_normal(samples(seconds)), low), high))


def burst(rng, decay, low, high):
    """Noise that dies away at once: the contact part of any blow."""
    return unit(noise(rng, 7 * decay, low, high) * np.exp(-clock(7 * decay) / decay))


def morphed(signal, response):
    """A filter that changes as it plays: `response(frequencies, times)` gives one row for each
    time."""
    size, hop = 1024, 128
    padded = np.pad(signal, size)
    starts = np.arange(0, len(padded) - size, hop)
    index = starts[:, None] + np.arange(size)
    window = np.hanning(size)
    rows = response(np.fft.rfftfreq(size, 1 / RATE), (starts[:, None] - size / 2) / RATE)
    frames = np.fft.irfft(np.fft.rfft(padded[index] * window) * rows) * window
    return unit(np.bincount(index.ravel(), frames.ravel())[size : size + len(signal)])


def swept(signal, centre, octaves):
    """A band-pass whose centre follows a shape."""
    return morphed(
        signal,
        lambda f, t: (1 + (np.log2((f + 1) / np.interp(t, *zip(*centre))) / octaves) ** 2) ** -2,
    )


def read(signal, positions):
    """The signal between its samples. Oversampling first keeps straight-line interpolation from
    adding grit."""
    size = 1 << len(signal).bit_length()
    fine = np.fft.irfft(np.fft.rfft(signal, size), 4 * size) * 4
    return np.interp(4 * positions, np.arange(len(fine)), fine)


def faster(signal, speed):
    """Like a tape: higher, shorter and smaller-sounding all at once."""
    return read(signal, np.arange(0, len(signal) - 1, speed))


def bent(signal, speed):
    """Like a tape whose speed changes; `speed` has one value for each sample of the result."""
    return read(signal, np.cumsum(speed))


def stretched(signal, seconds):
    """A new length at the old pitch: overlapping grains, each nudged to line up with the one
    before."""
    hop, slack = 384, 160
    source = np.pad(signal, (hop + slack, 4 * hop + slack))
    window = np.hanning(2 * hop)
    result = np.zeros(samples(seconds) + 3 * hop)
    position = slack - hop
    for start in range(0, samples(seconds) + hop, hop):
        earliest = min(start * len(signal) // samples(seconds), len(signal))
        sequel = source[position + hop :][: 2 * hop]
        position = (
            earliest
            + np.correlate(source[earliest : earliest + 2 * (hop + slack)], sequel).argmax()
        )
        result[start : start + 2 * hop] += window * source[position : position + 2 * hop]
    return result[hop : hop + samples(seconds)]


def drive(signal, amount):
    """Soft overload. It gives a thump overtones, which are all that a tablet's speaker can play of
    it."""
    return unit(np.tanh(amount * unit(signal)))


def room(rng, signal, wet=0.15, decay=0.3):
    """A small furnished room; `decay` is the time to fall 60 dB, and the highs go first."""
    envelope = 10 ** (-3 * clock(decay) / decay)
    echoes = (
        noise(rng, decay, 250, 2500) * envelope
        + 0.4 * noise(rng, decay, 2500, 7000) * envelope**2
    )
    echoes = np.pad(fade(echoes, rise=0.006), (samples(0.007), 0))
    echoes *= wet / np.linalg.norm(echoes)
    echoes[0] = 1
    size = 1 << (len(signal) + len(echoes)).bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))[
        : len(signal) + len(echoes)
    ]
