"""The game's sounds, as recipes. README.md says how to change one."""
from . import crowds, impacts, laughs, openers, table  # noqa: F401 (importing them fills RECIPES)
from .recipe import RECIPES

__all__ = ["RECIPES"]
