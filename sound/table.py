"""Dice and pieces. These are heard all game long, so they are kept soft and short."""
from .dsp import bandpass, burst, lowpass, mix, noise, room, shaped, unit, wrap
from .foley import knock, panel, ring
from .recipe import recipe

SHAKES, SHAKE_SECONDS = 6, 1 / 3.75


def _click(rng):
    """Die against die: hard, tiny and over in a few milliseconds."""
    modes = [
        (pitch * rng.uniform(0.9, 1.1), decay, rng.uniform(0.4, 1))
        for pitch, decay in [(2300, 0.0022), (3400, 0.002), (4900, 0.0016), (7200, 0.001)]
    ]
    return unit(mix((0, 1, ring(modes)), (0, 0.7, burst(rng, 0.0009, 1500, 9000))))


def _in_hand(rng, click):
    """A fist muffles a click and adds its own hollow note, which shifts as the grip does."""
    hollow = bandpass(click, rng.uniform(1150, 1550), 5)
    return unit(0.6 * unit(hollow) + unit(lowpass(click, rng.uniform(2800, 4500))))


@recipe(SHAKES * SHAKE_SECONDS, level=-13, loop=True)
def shake_dice(rng):
    """At each turn of the hand the dice land on the palm and chatter; the stroke down is the harder
    one."""
    layers = []
    for stroke in range(2 * SHAKES):
        time = 0.012 + stroke * SHAKE_SECONDS / 2 + rng.uniform(-0.008, 0.008)
        force = (0.6 if stroke % 2 else 1) * rng.uniform(0.85, 1)
        layers.append((time, 0.25 * force, burst(rng, 0.008, 220, 700)))
        for strength in [0.6, 1, 0.55, 0.35, 0.2][: rng.integers(4, 6)]:
            layers.append(
                (time, force * strength * rng.uniform(0.7, 1), _in_hand(rng, _click(rng)))
            )
            time += rng.uniform(0.009, 0.028)
    return wrap(room(rng, mix(*layers), wet=0.2, decay=0.18), SHAKES * SHAKE_SECONDS)


@recipe(0.8, level=-4)
def srollingdice(rng):
    """Each die bounces ever lower, tumbles over its edges and rocks to rest; they meet twice on the
    way."""
    board = panel(rng, 280, 5200, 0.02)
    layers = [(0.083, 0.5, _click(rng)), (0.29, 0.25, _click(rng))]
    for time, flight in [(0, 0.135), (0.038, 0.15)]:
        force = 1
        while flight > 0.014:
            hit = mix((0, 1, knock(rng, board, 2200 + 4000 * force)), (0, 0.45, _click(rng)))
            layers.append((time, force * rng.uniform(0.8, 1), hit))
            layers.append((time + rng.uniform(0.008, 0.02), 0.3 * force, knock(rng, board, 3500)))
            time += flight * rng.uniform(0.9, 1.1)
            flight *= 0.785
            force *= 0.82
    rumble = shaped(noise(rng, 0.65, 250, 900), [(0, 0), (0.3, 1), (0.65, 0)])
    return room(rng, mix(*layers, (0, 0.025, rumble)), wet=0.15, decay=0.22)


@recipe(0.09, level=-8)
def sj(rng):
    """A round wooden tock, with too little ring to become a tune when it repeats."""
    piece = ring([(760, 0.012, 1), (1190, 0.008, 0.55), (1930, 0.005, 0.4), (3050, 0.003, 0.2)])
    board = knock(rng, panel(rng, 280, 4000, 0.016), 2500)
    return room(
        rng, mix((0, 1, piece), (0, 0.6, board), (0, 0.2, burst(rng, 0.001, 1500, 6000))), 0.1, 0.12
    )
