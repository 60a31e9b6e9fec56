#pragma once

#include "desktop/baked.hpp"
#include "desktop/sdl.hpp"

namespace six {

/// Decodes a layer with at most `scale` pixels for each pixel of the screen. A larger picture would
/// waste memory, and shimmer under SDL's filtering.
sdl::Surface decode(const baked::Layer& layer, double scale);

}  // namespace six
