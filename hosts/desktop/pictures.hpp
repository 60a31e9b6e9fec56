#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>

#include "desktop/baked.hpp"
#include "desktop/sdl.hpp"

namespace six {

/// Decodes a layer, halved as often as it can be while keeping `scale` pixels for each pixel of the
/// screen. SDL's filtering alone would make a much smaller picture shimmer.
sdl::Surface decode(const baked::Layer& layer, double scale);

/// Textures of the layers in use. All of them together would not fit in a small device, so the
/// ones unused for longest are dropped.
class Pictures {
 public:
  Pictures();

  /// Call before each painting, with the pixels that the window has for each pixel of the screen.
  void begin(double scale);
  /// Keeps the layer for this painting, and starts decoding it on another thread if need be.
  void expect(const baked::Layer& layer);
  /// Drops what the budget has no room for, but nothing expected since `begin`.
  void make_room();
  /// Of an expected layer. Waits for its decoding.
  SDL_Texture& texture(SDL_Renderer& renderer, const baked::Layer& layer);

 private:
  struct Entry {
    std::future<sdl::Surface> decoding;
    sdl::Texture texture;
    std::size_t bytes = 0;
    std::uint64_t last_expected = 0;
  };

  std::map<const char*, Entry> entries_;  ///< By the address of the layer's file.
  double scale_ = 0;
  std::uint64_t painting_ = 0;
};

}  // namespace six
