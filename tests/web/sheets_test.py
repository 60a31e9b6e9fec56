"""The page's sheets come out the same from one build to the next. Usage: sheets_test.py"""

import json
import os
import subprocess
import sys
import unittest
from pathlib import Path

BAKERS = Path(__file__).resolve().parents[2] / "tools" / "bake"
# As tall as one another, and in no group of the plan: only the catalogue can order them.
IMAGES = {f"s{number}": [[[f"{number}.webp", 0, 0, 10, 10]]] for number in range(20)}
PLAN = {"opening": [], "menus": [], "match": [], "board": None}
GROUPED = """
import json, sys
from dist import groups_of
print(json.dumps(list(groups_of(*json.load(sys.stdin)))))
"""


def files_in_order(seed):
    """In a fresh interpreter, whose sets of names iterate in an order of their own."""
    done = subprocess.run(
        [sys.executable, "-B", "-c", GROUPED],
        input=json.dumps([IMAGES, PLAN]),
        cwd=BAKERS,
        env=os.environ | {"PYTHONHASHSEED": str(seed)},
        capture_output=True,
        text=True,
        check=True,
    )
    return json.loads(done.stdout)


class Sheets(unittest.TestCase):
    def test_pictures_that_no_plan_names_keep_the_catalogues_order(self):
        for seed in (1, 2, 3):
            with self.subTest(seed=seed):
                self.assertEqual(files_in_order(seed), [f"{n}.webp" for n in range(20)])


if __name__ == "__main__":
    unittest.main()
