#include "desktop/pictures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace six {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{48} << 20;
constexpr double kBakedScale = 2;
constexpr double kSmallestScale = 0.25;
constexpr int kColourChannels = 3;
constexpr int kAlpha = 3;
constexpr int kBytesPerPixel = 4;

Uint8* pixel(const SDL_Surface& surface, int x, int y) {
  const std::ptrdiff_t row = std::min(y, surface.h - 1);
  const std::ptrdiff_t column = std::min(x, surface.w - 1);
  return static_cast<Uint8*>(surface.pixels) + row * surface.pitch +
         column * surface.format->BytesPerPixel;
}

/// Averages each 2 x 2 block of an RGB or RGBA picture, giving clear pixels next to no say.
sdl::Surface halved(const SDL_Surface& whole) {
  const bool has_alpha = whole.format->Amask != 0;
  sdl::Surface half(sdl::made(SDL_CreateRGBSurfaceWithFormat(
                                  0, (whole.w + 1) / 2, (whole.h + 1) / 2, 0, whole.format->format),
                              "shrink a picture"));
  for (int y = 0; y < half->h; ++y) {
    for (int x = 0; x < half->w; ++x) {
      std::array<int, kColourChannels> sums{};
      int weights = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const Uint8* in = pixel(whole, 2 * x + corner % 2, 2 * y + corner / 2);
        const int weight = has_alpha ? in[kAlpha] + 1 : 1;
        for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += in[i] * weight;
        weights += weight;
      }
      Uint8* out = pixel(*half, x, y);
      for (std::size_t i = 0; i < sums.size(); ++i) out[i] = static_cast<Uint8>(sums[i] / weights);
      if (has_alpha) out[kAlpha] = static_cast<Uint8>(weights / 4 - 1);
    }
  }
  return half;
}

}  // namespace

sdl::Surface decode(const baked::Layer& layer, double scale) {
  sdl::Surface surface(
      sdl::made(IMG_LoadTyped_RW(sdl::reader(layer.webp), 1, "WEBP"), "decode a picture"));
  const double needed = std::floor((layer.box.right - layer.box.left) * scale);
  while (surface->w > 1 && surface->w >= 2 * needed) surface = halved(*surface);
  return surface;
}

Pictures::Pictures(SDL_Renderer& renderer) : renderer_(renderer) {
  // Not thread-safe, so it must not be left to the first decoding.
  if (IMG_Init(IMG_INIT_WEBP) == 0) sdl::fail("read WebP");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Pictures::begin(double scale) {
  ++painting_;
  // In powers of two, so that dragging a window's edge does not decode everything again and again.
  const double rounded =
      std::clamp(std::exp2(std::ceil(std::log2(scale))), kSmallestScale, kBakedScale);
  if (rounded != scale_) entries_.clear();
  scale_ = rounded;
}

void Pictures::expect(const baked::Layer& layer) {
  const auto [place, is_new] = entries_.try_emplace(layer.webp.data());
  Entry& entry = place->second;
  entry.last_expected = painting_;
  if (!is_new) return;
  const Box box = layer.box.placed({}, scale_);
  entry.bytes =
      static_cast<std::size_t>((box.right - box.left) * (box.bottom - box.top)) * kBytesPerPixel;
  entry.decoding = std::async(std::launch::async, decode, layer, scale_);
}

void Pictures::make_room() {
  std::size_t bytes =
      std::accumulate(entries_.begin(), entries_.end(), std::size_t{0},
                      [](auto sum, const auto& each) { return sum + each.second.bytes; });
  while (bytes > kBudgetBytes) {
    const auto stalest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
      return a.second.last_expected < b.second.last_expected;
    });
    if (stalest->second.last_expected == painting_) return;
    bytes -= stalest->second.bytes;
    entries_.erase(stalest);
  }
}

SDL_Texture& Pictures::texture(const baked::Layer& layer) {
  Entry& entry = entries_.at(layer.webp.data());
  if (!entry.texture) {
    const sdl::Surface surface = entry.decoding.get();
    entry.texture.reset(
        sdl::made(SDL_CreateTextureFromSurface(&renderer_, surface.get()), "make a texture"));
  }
  return *entry.texture;
}

}  // namespace six
