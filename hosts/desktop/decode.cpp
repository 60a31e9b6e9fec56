#include "desktop/decode.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace six {
namespace {

/// Where a pixel of one row or column falls between two of another.
struct Sample {
  int before;
  int share_of_next;  ///< Out of `kWhole`.
};

constexpr int kWhole = 256;

std::vector<Sample> samples(int from, int to) {
  std::vector<Sample> all;
  for (int i = 0; i < to; ++i) {
    // At the edges of an enlarged picture, its outermost pixels stand on their own.
    const double place = std::clamp((i + 0.5) * from / to - 0.5, 0.0, from - 1.0);
    const int before = std::min(static_cast<int>(place), from - 2);
    all.push_back({before, static_cast<int>((place - before) * kWhole)});
  }
  return all;
}

constexpr int mix(int first, int next, int share_of_next) {
  return first * (kWhole - share_of_next) + next * share_of_next;
}

/// Bilinear, so it must not shrink to less than half. Channels are mixed each on its own: the
/// baker has spread the colour of every edge under the clear pixels beside it.
sdl::Surface resized(const SDL_Surface& from, int width, int height) {
  sdl::Surface to(
      sdl::made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, from.format->format),
                "resize a picture"));
  const std::ptrdiff_t channels = from.format->BytesPerPixel;
  const std::vector<Sample> columns = samples(from.w, width);
  for (int y = 0; const Sample down : samples(from.h, height)) {
    const Uint8* upper = sdl::row(from, down.before);
    const Uint8* lower = sdl::row(from, down.before + 1);
    Uint8* out = sdl::row(*to, y++);
    for (const Sample across : columns) {
      for (auto i = across.before * channels; i < (across.before + 1) * channels; ++i) {
        const int top = mix(upper[i], upper[i + channels], across.share_of_next);
        const int bottom = mix(lower[i], lower[i + channels], across.share_of_next);
        *out++ = static_cast<Uint8>(mix(top, bottom, down.share_of_next) / (kWhole * kWhole));
      }
    }
  }
  return to;
}

/// Bilinear too, by SDL's quicker code where it serves.
sdl::Surface stretched(SDL_Surface& from, int width, int height) {
  if (from.format->BytesPerPixel != 4) return resized(from, width, height);
  sdl::Surface to(
      sdl::made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, from.format->format),
                "stretch a picture"));
  if (SDL_SoftStretchLinear(&from, nullptr, to.get(), nullptr) != 0) sdl::fail("stretch a picture");
  return to;
}

}  // namespace

sdl::Surface decode(const baked::Layer& layer, double scale) {
  sdl::Surface surface(
      sdl::made(IMG_LoadTyped_RW(sdl::reader(layer.webp), 1, "WEBP"), "decode a picture"));
  const auto pixels = [&](double side) { return static_cast<int>(std::ceil(side * scale)); };
  const int width = pixels(layer.box.right - layer.box.left);
  const int height = pixels(layer.box.bottom - layer.box.top);
  while (surface->w > width && surface->h > height) {
    surface = resized(*surface, std::max(width, surface->w / 2), std::max(height, surface->h / 2));
  }
  // A soft shadow or glow is stored small. Stretched once here, it is copied pixel for pixel at
  // each painting, which is far quicker than stretching it there.
  if ((surface->w < width || surface->h < height) && surface->w > 1 && surface->h > 1) {
    surface = stretched(*surface, width, height);
  }
  return surface;
}

}  // namespace six
