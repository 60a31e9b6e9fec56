#pragma once

#include "desktop/pictures.hpp"
#include "desktop/sdl.hpp"
#include "engine/draw_list.hpp"

namespace six {

/// Paints draw lists, letterboxed. It keeps textures, so it serves one renderer, which must
/// outlive it.
class Painter {
 public:
  /// Starts decoding what the list needs in an output of that size. `paint` does this too.
  void prepare(const DrawList& list, Size output);
  void paint(SDL_Renderer& renderer, const DrawList& list);

 private:
  void expect(Image image, int frame);

  Pictures pictures_;
};

}  // namespace six
