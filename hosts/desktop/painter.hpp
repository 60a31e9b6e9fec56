#pragma once

#include <optional>
#include <vector>

#include "desktop/pictures.hpp"
#include "desktop/sdl.hpp"
#include "game/host.hpp"

namespace six {

/// Paints draw lists, letterboxed, into an output that keeps its pixels from one painting to the
/// next, such as a window's surface: after the first painting, only where the picture changed. It
/// keeps textures, so it serves one renderer, which must outlive it.
class Painter {
 public:
  /// With `whole_every_time`, each painting paints everything: for an output that does not keep
  /// its pixels, or as a yardstick.
  explicit Painter(bool whole_every_time = false) : whole_every_time_(whole_every_time) {}

  /// Starts decoding what the list needs in an output of that size. `paint` does this too.
  void prepare(const DrawList& list, Size output);
  /// Returns the areas of the output that it painted: none if the output already showed the list.
  std::vector<SDL_Rect> paint(SDL_Renderer& renderer, const DrawList& list);
  /// The next painting paints everything, as it must once the output has lost what it showed.
  void forget() { painted_.reset(); }

 private:
  void expect(Image image, int frame);
  /// Paints that area of the output afresh.
  void paint_area(SDL_Renderer& renderer, const DrawList& list, const SDL_Rect& area);

  Pictures pictures_;
  Size output_;
  std::optional<DrawList> painted_;
  bool whole_every_time_;
};

}  // namespace six
