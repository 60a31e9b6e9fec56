"""Writes the C++ file that puts every baked picture and sound inside the desktop program.

The file names each image and sound by its enumerator and asserts the frame counts, so one that
is missing, misnamed or short of a frame does not compile.
"""

import argparse
import json
from pathlib import Path

TEMPLATE = """\
// Written by tools/bake/embed.py.
#include "desktop/baked.hpp"

asm(R"(
.pushsection .rodata
six_baked_bytes:
{includes}
.popsection
)");
extern "C" __attribute__((visibility("hidden"))) const char six_baked_bytes[];

namespace six::baked {{
namespace {{

constexpr Layer kLayers[] = {{
{layers}
}};
constexpr std::span<const Layer> kFrames[] = {{
{frames}
}};

}}  // namespace

{frame_counts}

std::span<const Layer> layers(Image image, int frame) {{
  switch (image) {{
{images}
  }}
  return {{}};
}}

std::string_view sound(Sound sound) {{
  switch (sound) {{
{sounds}
  }}
  return {{}};
}}

std::string_view credits() {{ return {credits}; }}

}}  // namespace six::baked
"""


class Blob:
    """Files laid end to end, each once."""

    def __init__(self):
        self.offsets = {}
        self._size = 0

    def view(self, path):
        size = path.stat().st_size
        if path not in self.offsets:
            self.offsets[path] = self._size
            self._size += size
        return f"{{six_baked_bytes + {self.offsets[path]}, {size}}}"


def source(images_json, sounds_json, credits):
    blob = Blob()
    layers, frames, images, frame_counts = [], [], [], []
    for name, image in json.loads(images_json.read_text()).items():
        images.append(f"    case Image::{name}: return kFrames[{len(frames)} + frame];")
        frame_counts.append(
            f"static_assert(kImages[static_cast<unsigned>(Image::{name})].frames == {len(image)});"
        )
        for frame in image:
            frames.append(f"    {{kLayers + {len(layers)}, {len(frame)}}},")
            for file, left, top, width, height in frame:
                box = f"{{{left}, {top}, {left + width}, {top + height}}}"
                layers.append(f"    {{{blob.view(images_json.with_name(file))}, {box}}},")
    sounds = [
        f"    case Sound::{name}: return {blob.view(sounds_json.with_name(file))};"
        for name, file in json.loads(sounds_json.read_text()).items()
    ]
    credits_view = blob.view(credits)
    includes = [f".incbin {json.dumps(str(path), ensure_ascii=False)}" for path in blob.offsets]
    lists = dict(
        includes=includes,
        layers=layers,
        frames=frames,
        frame_counts=frame_counts,
        images=images,
        sounds=sounds,
    )
    return TEMPLATE.format(
        credits=credits_view, **{key: "\n".join(lines) for key, lines in lists.items()}
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("images_json", "sounds_json", "credits", "output"):
        parser.add_argument(name, type=Path)
    options = parser.parse_args()
    options.output.write_text(source(options.images_json, options.sounds_json, options.credits))


if __name__ == "__main__":
    main()
