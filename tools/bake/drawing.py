"""Turns a drawing and a set of variables into one plain, self-contained SVG.

art/README.md describes the three things that a drawing may add to SVG: `art:when`, `art:with`
and `pose:` attributes.
"""

import functools
import re
import tomllib
import xml.etree.ElementTree as ET
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
WHEN = "{urn:double-six:art}when"
WITH = "{urn:double-six:art}with"
POSE = "{urn:double-six:pose}"

NOT_DRAWN = {SVG + tag for tag in ("defs", "title", "desc", "metadata")}
NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)")
HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")
URL = re.compile(r"url\(([^)]+)\)")

ET.register_namespace("", SVG.strip("{}"))


class DrawingError(Exception):
    """A drawing asks for something that does not exist."""


@functools.cache
def _load(path):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise DrawingError(f"{path}: {error}") from error
    return root, {node.get("id"): node for node in root.iter() if node.get("id")}


@functools.cache
def _repaint(colour):
    """Maps each shade of blue, in which everything is drawn, to the same shade of `colour`."""
    palette = tomllib.loads((ART / "palette.toml").read_text())
    return {blue: palette[colour][shade] for shade, blue in palette["b"].items()}


def _pairs(text):
    return (term.split("=") for term in text.split())


def _matches(value, choice):
    if span := re.fullmatch(r"(\d+)-(\d+)", choice):
        return int(span[1]) <= int(value) <= int(span[2])
    return value == choice


def holds(condition, variables):
    """Whether a condition such as "level=easy,normal frame=2-5" is met."""
    return all(
        name in variables
        and any(_matches(variables[name], choice) for choice in choices.split(","))
        for name, choices in _pairs(condition)
    )


def pose(keys, frame):
    """The value at `frame` of keys such as "0: rotate(0); 4: rotate(30)"."""
    stops = [
        (int(at), value.strip()) for at, value in (key.split(":", 1) for key in keys.split(";"))
    ]
    start, before = max((stop for stop in stops if stop[0] <= frame), default=stops[0])
    end, after = min((stop for stop in stops if stop[0] > frame), default=stops[-1])
    same_shape = NUMBER.sub("", before).split() == NUMBER.sub("", after).split()
    if not start < frame < end or not same_shape or "#" in before:
        return before
    share = (frame - start) / (end - start)
    targets = map(float, NUMBER.findall(after))
    return NUMBER.sub(lambda n: f"{float(n[0]) * (1 - share) + next(targets) * share:.4f}", before)


class _Flattener:
    """Copies a drawing, bringing every part that it refers to into one <defs>."""

    def __init__(self):
        self.defs = ET.Element(SVG + "defs")
        self._ids = {}

    def copy(self, node, path, variables):
        if node.tag in NOT_DRAWN or not holds(node.get(WHEN, ""), variables):
            return None
        variables = variables | dict(_pairs(node.get(WITH, "")))
        twin = ET.Element(node.tag)
        twin.text, twin.tail = node.text, node.tail
        for name, value in self._posed(node, int(variables["frame"])).items():
            if name == "href":
                twin.set(name, self.part(value, path, variables))
            else:
                twin.set(name, self._paint(value, path, variables))
        children = (self.copy(child, path, variables) for child in node)
        twin.extend([child for child in children if child is not None])
        return twin

    @staticmethod
    def _posed(node, frame):
        plain = {name: value for name, value in node.items() if name[0] != "{" and name != "id"}
        if XLINK_HREF in node.attrib:
            plain["href"] = node.get(XLINK_HREF)
        return plain | {
            name.removeprefix(POSE): pose(keys, frame)
            for name, keys in node.items()
            if name.startswith(POSE)
        }

    def _paint(self, value, path, variables):
        shades = _repaint(variables["colour"])
        value = HEX_COLOUR.sub(lambda colour: shades.get(colour[0].lower(), colour[0]), value)
        return URL.sub(lambda url: f"url({self.part(url[1], path, variables)})", value)

    def part(self, reference, path, variables):
        file, _, name = reference.partition("#")
        home = (path.parent / file).resolve() if file else path
        key = (home, name, frozenset(variables.items()))
        if key not in self._ids:
            part = _load(home)[1].get(name)
            if part is None:
                raise DrawingError(f"{path}: no part {reference}")
            self._ids[key] = f"p{len(self._ids)}"
            twin = self.copy(part, home, variables)
            if twin is None:
                twin = ET.Element(SVG + "g")
            twin.set("id", self._ids[key])
            self.defs.append(twin)
        return "#" + self._ids[key]


def flatten(path, variables, through=None):
    """Returns the drawing's SVG text and its view box (left, top, width, height).

    `through` refers to a filter that the whole drawing is to be seen through.
    """
    path = path.resolve()
    flattener = _Flattener()
    variables = {"colour": "b", "frame": "0"} | variables
    root = flattener.copy(_load(path)[0], path, variables)
    if through:
        whole = ET.Element(SVG + "g", filter=f"url({flattener.part(through, path, variables)})")
        whole.extend(root)
        root[:] = [whole]
    root.insert(0, flattener.defs)
    return ET.tostring(root, encoding="unicode"), tuple(map(float, root.get("viewBox").split()))
