"""Builds for several targets share one baked folder, and may run at the same time."""

import contextlib
import os


@contextlib.contextmanager
def whole(path):
    """Gives a path to write to, which then becomes `path` at once: nobody reads half a file."""
    unfinished = path.with_stem(f"{path.stem}-{os.getpid()}")
    yield unfinished
    unfinished.replace(path)
