/*
 * Keeps decoded layers as textures between paintings, all at one scale. A painting calls begin,
 * expect for each layer it needs or will soon need, make_room, and then texture while drawing. The
 * painting counter stamps each expected entry, which tells layers in use from spare ones.
 */
#include "desktop/pictures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/decode.hpp"

namespace six {
namespace {

constexpr std::size_t kSpareBytes = std::size_t{16} << 20;
constexpr double kBakedScale = 2;
constexpr double kScaleStep = 0.25;
constexpr int kBytesPerPixel = 4;

/// In strips, because SDL converts whatever it is given into a second copy first.
sdl::Texture upload(SDL_Renderer& renderer, const SDL_Surface& surface) {
  constexpr int kStripRows = 128;
  sdl::Texture texture(sdl::made(SDL_CreateTexture(&renderer, surface.format->format,
                                                   SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
                                 "make a texture"));
  if (surface.format->Amask != 0) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  for (int y = 0; y < surface.h; y += kStripRows) {
    // The last strip may be shorter: 300 rows go up as 128, 128 and 44.
    const SDL_Rect strip{0, y, surface.w, std::min(kStripRows, surface.h - y)};
    SDL_UpdateTexture(texture.get(), &strip, sdl::row(surface, y), surface.pitch);
  }
  return texture;
}

}  // namespace

Pictures::Pictures() {
  // Not thread-safe, so it must not be left to the first decoding.
  if (IMG_Init(IMG_INIT_WEBP) == 0) sdl::fail("read WebP");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

void Pictures::begin(double scale) {
  ++painting_;
  // In steps, so that dragging a window's edge does not decode everything again and again.
  const double rounded = std::min(std::ceil(scale / kScaleStep) * kScaleStep, kBakedScale);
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
  // Deferred, the decoding runs in the first thread that waits for it, and any other waits for
  // that one. The worker holds its own copy of the future, so erasing the entry meanwhile is
  // harmless.
  entry.decoding = std::async(std::launch::deferred, decode, layer, scale_);
  worker_.add([decoding = entry.decoding] { decoding.wait(); });
}

void Pictures::make_room() {
  std::size_t bytes = 0;
  for (const auto& [file, entry] : entries_) {
    if (entry.last_expected != painting_) bytes += entry.bytes;
  }
  // Above the limit, at least one stale entry remains, and its stamp is older than the current
  // one, so no layer of this painting is erased.
  while (bytes > kSpareBytes) {
    const auto stalest = std::min_element(entries_.begin(), entries_.end(), [](auto& a, auto& b) {
      return a.second.last_expected < b.second.last_expected;
    });
    bytes -= stalest->second.bytes;
    entries_.erase(stalest);
  }
}

SDL_Texture& Pictures::texture(SDL_Renderer& renderer, const baked::Layer& layer) {
  Entry& entry = entries_.at(layer.webp.data());
  // Giving up the future lets the decoded surface go once it is uploaded. A failed decoding throws
  // here, in the painting thread.
  if (!entry.texture) entry.texture = upload(renderer, *std::exchange(entry.decoding, {}).get());
  return *entry.texture;
}

}  // namespace six
