#pragma once

#include "desktop/pictures.hpp"
#include "desktop/sdl.hpp"
#include "engine/draw_list.hpp"

namespace six {

/// Paints draw lists with an SDL renderer, letterboxed to the size of its output.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer) : renderer_(renderer), pictures_(renderer) {}

  void paint(const DrawList& list);

 private:
  void expect(const Sprite& sprite);

  SDL_Renderer& renderer_;
  Pictures pictures_;
};

}  // namespace six
