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
constexpr int kAlpha = 3;
constexpr int kBytesPerPixel = 4;

/// Averages four RGB or RGBA pixels, giving clear ones next to no say in the colour.
void average(const std::array<const Uint8*, 4>& block, bool has_alpha, Uint8* out) {
  int red = 0;
  int green = 0;
  int blue = 0;
  int weights = 0;
  for (const Uint8* pixel : block) {
    const int weight = has_alpha ? pixel[kAlpha] + 1 : 1;
    red += pixel[0] * weight;
    green += pixel[1] * weight;
    blue += pixel[2] * weight;
    weights += weight;
  }
  out[0] = static_cast<Uint8>(red / weights);
  out[1] = static_cast<Uint8>(green / weights);
  out[2] = static_cast<Uint8>(blue / weights);
  if (has_alpha) out[kAlpha] = static_cast<Uint8>(weights / 4 - 1);
}

Uint8* row(const SDL_Surface& surface, int y) {
  return static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

/// An odd last row or column is left out.
sdl::Surface halved(const SDL_Surface& whole) {
  const bool has_alpha = whole.format->Amask != 0;
  const std::ptrdiff_t size = whole.format->BytesPerPixel;
  sdl::Surface half(sdl::made(
      SDL_CreateRGBSurfaceWithFormat(0, whole.w / 2, whole.h / 2, 0, whole.format->format),
      "shrink a picture"));
  for (int y = 0; y < half->h; ++y) {
    const Uint8* upper = row(whole, 2 * y);
    const Uint8* lower = row(whole, 2 * y + 1);
    Uint8* out = row(*half, y);
    for (int left = half->w; left > 0; --left, upper += 2 * size, lower += 2 * size, out += size) {
      average({upper, upper + size, lower, lower + size}, has_alpha, out);
    }
  }
  return half;
}

}  // namespace

sdl::Surface decode(const baked::Layer& layer, double scale) {
  sdl::Surface surface(
      sdl::made(IMG_LoadTyped_RW(sdl::reader(layer.webp), 1, "WEBP"), "decode a picture"));
  const double needed = std::floor((layer.box.right - layer.box.left) * scale);
  while (std::min(surface->w, surface->h) > 1 && surface->w >= 2 * needed)
    surface = halved(*surface);
  return surface;
}

Pictures::Pictures() {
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

SDL_Texture& Pictures::texture(SDL_Renderer& renderer, const baked::Layer& layer) {
  Entry& entry = entries_.at(layer.webp.data());
  if (!entry.texture) {
    const sdl::Surface surface = entry.decoding.get();
    entry.texture.reset(
        sdl::made(SDL_CreateTextureFromSurface(&renderer, surface.get()), "make a texture"));
  }
  return *entry.texture;
}

}  // namespace six
