#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>

#include "desktop/baked.hpp"
#include "desktop/sdl.hpp"
#include "desktop/worker.hpp"

namespace six {

/// Textures of the layers in use. All of them together would not fit in a small device, so the
/// ones unused for longest are dropped.
class Pictures {
 public:
  Pictures();

  /// Call before each painting, with the pixels that the window has for each pixel of the screen.
  void begin(double scale);
  /// Keeps the layer for this painting, and has it decoded in the background if need be.
  void expect(const baked::Layer& layer);
  /// Of the layers not expected since `begin`, keeps only the most recent.
  void make_room();
  /// Of an expected layer. Decodes it now if the background has not.
  SDL_Texture& texture(SDL_Renderer& renderer, const baked::Layer& layer);

 private:
  struct Entry {
    std::shared_future<sdl::Surface> decoding;  ///< Done by whichever thread asks first.
    sdl::Texture texture;
    std::size_t bytes = 0;
    std::uint64_t last_expected = 0;
  };

  std::map<const char*, Entry> entries_;  ///< By the address of the layer's file.
  double scale_ = 0;
  std::uint64_t painting_ = 0;
  Worker worker_;
};

}  // namespace six
