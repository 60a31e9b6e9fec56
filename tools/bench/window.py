"""Measures the desktop program in its window against a bare SDL2 window of the same size, in
about a quarter of an hour; with --quick, only the launch, the menu at rest and the program's size,
in under half a minute. Without a display, run it under xvfb-run."""

import argparse
import contextlib
import os
import statistics
import subprocess
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build" / "release"
PROGRAM = BUILD / "double-six"
LAUNCHES = 41
REST_SECONDS = 10
REPLAYS = 20
FRAME_SECONDS = 1 / 60


@contextlib.contextmanager
def probed(command, **settings):
    environment = {
        "SDL_AUDIODRIVER": "dummy",
        **os.environ,
        "LD_PRELOAD": BUILD / "double-six-probe.so",
        **settings,
    }
    with subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, text=True) as process:
        try:
            yield process
        finally:
            process.kill()


def reports(process):
    for line in process.stdout:
        what, *numbers = line.split()
        yield what, *map(float, numbers)


def megabytes(process, field):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(status.split(f"{field}:")[1].split()[0]) * 1024 / 1e6


def cpu_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").iterdir()
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


def launch(command):
    start = time.monotonic()
    with probed(command) as process:
        return next(reports(process))[1] - start, megabytes(process, "VmHWM")


def rest(game):
    with probed(game) as process:
        time.sleep(4)
        start, used = time.monotonic(), cpu_seconds(process)
        time.sleep(REST_SECONDS)
        share = (cpu_seconds(process) - used) / REST_SECONDS
        process.kill()
        return sum(report[1] > start for report in reports(process)), share


def one_match(game, size):
    """In real time. Returns the peak memory and how long each picture took to prepare."""
    with probed(game, PROBE_PLAY=size) as process:
        matches, preparations = 0, []
        for what, *numbers in reports(process):
            matches += what == "match"
            if matches == 2:
                # The first picture decodes the board, and the last the closing dialog.
                return megabytes(process, "VmHWM"), preparations[1:-1]
            if matches == 1 and what == "picture":
                preparations.append(numbers[1])


def replays(game, size):
    """The memory in use after each match."""
    with probed(game, PROBE_PLAY=size, PROBE_HURRY="1") as process:
        starts = (report for report in reports(process) if report[0] == "match")
        return [megabytes(process, "VmRSS") for _ in zip(range(REPLAYS + 2), starts)][1:]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--window", default="1280x720", help="WxH, of wide proportions")
    parser.add_argument(
        "--quick",
        action="store_true",
        help="leave out the matches, which take a quarter of an hour",
    )
    options = parser.parse_args()
    game = [PROGRAM, "--window", options.window]
    floor = [BUILD / "double-six-floor", *options.window.split("x")]

    print(f"size: {PROGRAM.stat().st_size / 1e6:.1f} MB")
    floors, games = zip(*((launch(floor), launch(game)) for _ in range(LAUNCHES)))
    floor_time, floor_memory = map(statistics.median, zip(*floors))
    game_time = statistics.median(seconds for seconds, _ in games)
    print(
        f"launch: {game_time * 1e3:.0f} ms,",
        f"{game_time / floor_time:.2f} times the floor's {floor_time * 1e3:.0f} ms",
    )
    print("menu at rest: {} pictures, {:.2%} of a core".format(*rest(game)), flush=True)
    if options.quick:
        return

    peak, preparations = one_match(game, options.window)
    side = "above" if peak >= floor_memory else "below"
    print(
        f"peak memory: {abs(peak - floor_memory):.0f} MB {side} the floor's {floor_memory:.0f} MB"
    )
    late = sum(seconds > FRAME_SECONDS for seconds in preparations)
    slowest = ", ".join(f"{seconds * 1e3:.1f}" for seconds in sorted(preparations)[-3:])
    print(
        f"preparing a picture: {late} of {len(preparations)} took over a frame;",
        f"the slowest {slowest} ms",
    )
    print("MB after each match:", *(f"{used:.0f}" for used in replays(game, options.window)))


if __name__ == "__main__":
    main()
