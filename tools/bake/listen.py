"""Draws sounds as waveforms over spectrograms on one sheet, for judging them by eye.

Usage: /usr/bin/python3 tools/bake/listen.py SHEET.png SOUND_FILE...
"""
import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageOps

# The repository goes first, or "sound" would mean the baker beside this script.
sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from sound.dsp import RATE  # noqa: E402 (as the sounds were baked)

WIDTH, WAVE_HEIGHT, SPECTRUM_HEIGHT, GAP, COLUMNS = 640, 70, 250, 14, 3
TOP_HERTZ, RANGE_DB = 8000, 65


def decode(path):
    command = ["sox", path, "-t", "f32", "-c", "1", "-r", str(RATE), "-"]
    return np.frombuffer(
        subprocess.run(command, check=True, capture_output=True).stdout, np.float32
    )


def spectrogram(signal):
    size = 1024 if len(signal) > RATE / 2 else 384
    starts = np.linspace(0, len(signal) - 1, WIDTH).astype(int)
    frames = np.pad(signal, size // 2)[starts[:, None] + np.arange(size)] * np.hanning(size)
    level = 20 * np.log10(np.abs(np.fft.rfft(frames, 2048))[:, : 2048 * TOP_HERTZ // RATE] + 1e-9)
    grey = 255 * np.clip(1 + (level - level.max()) / RANGE_DB, 0, 1)
    image = Image.fromarray(grey.T[::-1].astype(np.uint8)).resize((WIDTH, SPECTRUM_HEIGHT))
    return ImageOps.colorize(image, "black", "#ffffa0", "#a02070")


def panel(path):
    """Ticks mark every tenth of a second and every kilohertz."""
    signal = decode(path)
    image = Image.new("RGB", (WIDTH, WAVE_HEIGHT + SPECTRUM_HEIGHT), "#182028")
    image.paste(spectrogram(signal), (0, WAVE_HEIGHT))
    draw = ImageDraw.Draw(image)
    for x, column in enumerate(np.array_split(signal, WIDTH)):
        draw.line(
            [(x, (1 - level) * WAVE_HEIGHT / 2) for level in (column.min(), column.max())],
            "#60c0e0",
        )
    for x in np.arange(0, WIDTH, WIDTH * RATE / 10 / len(signal)):
        draw.line([(x, WAVE_HEIGHT - 3), (x, WAVE_HEIGHT + 3)], "white")
    for y in np.arange(image.height, WAVE_HEIGHT, -SPECTRUM_HEIGHT * 1000 / TOP_HERTZ):
        draw.line([(0, y), (5, y)], "white")
    draw.text((WIDTH - 150, 1), f"{Path(path).stem} {len(signal) / RATE:.2f} s", "white")
    return image


def main(sheet_path, *paths):
    across, down = WIDTH + GAP, WAVE_HEIGHT + SPECTRUM_HEIGHT + GAP
    sheet = Image.new("RGB", (across * COLUMNS, down * -(-len(paths) // COLUMNS)), "grey")
    for number, path in enumerate(paths):
        sheet.paste(panel(path), (number % COLUMNS * across, number // COLUMNS * down))
    sheet.save(sheet_path)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
