"""Measures the desktop program on the board while only blue's hand shakes, painting only what
changed and, in turns with it in the same run, painting the whole window for each picture. Without
a display, run it under xvfb-run with a screen that holds the window:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tools/bench/shaking.py"""

import argparse
import statistics
import time
from pathlib import Path

from window import PROGRAM, cpu_seconds, probed, reports

# The hand comes in and the turn marker's lamps stop turning.
SETTLING_SECONDS = 5
MEASURED_SECONDS = 10


def shaking(game, size, **settings):
    """The cores in use and the pictures a second."""
    with probed(game, PROBE_PLAY=size, PROBE_WAIT="1", **settings) as process:
        lines = reports(process)
        next(line for line in lines if line[0] == "match")
        time.sleep(SETTLING_SECONDS)
        start, used = time.monotonic(), cpu_seconds(process)
        time.sleep(MEASURED_SECONDS)
        end, cores = time.monotonic(), (cpu_seconds(process) - used) / MEASURED_SECONDS
        process.kill()
        pictures = sum(what == "picture" and start <= numbers[0] <= end for what, *numbers in lines)
        return cores, pictures / (end - start)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--window", default="1610x910", help="WxH")
    parser.add_argument("--rounds", type=int, default=3, help="of each way, in turns")
    parser.add_argument("--program", type=Path, default=PROGRAM)
    options = parser.parse_args()
    game = [options.program, "--window", options.window]

    ways = {"changes only": {}, "whole window": {"DOUBLE_SIX_FULL_REPAINT": "1"}}
    figures = {way: [] for way in ways}
    for _ in range(options.rounds):
        for way, settings in ways.items():
            figures[way].append(shaking(game, options.window, **settings))
    print(f"blue's hand shaking in a {options.window} window, the median of {options.rounds}:")
    for way, runs in figures.items():
        cores, rate = map(statistics.median, zip(*runs))
        print(f"  painting the {way}: {cores:.2f} cores, {rate:.0f} pictures a second")


if __name__ == "__main__":
    main()
