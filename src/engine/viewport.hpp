#pragma once

#include <algorithm>

#include "engine/geometry.hpp"

namespace six {

/// A screen scaled to fit a window and centred in it.
struct Viewport {
  double scale = 1;
  Point corner;  ///< The screen's top left corner in the window.

  static constexpr Viewport fit(Size screen, Size window) {
    const Box inner = Box::of(screen);
    const Box outer = Box::of({std::max(window.width, 1), std::max(window.height, 1)});
    const double scale = std::min(outer.right / inner.right, outer.bottom / inner.bottom);
    return {scale, outer.centre() - inner.centre() * scale};
  }

  constexpr Point to_window(Point on_screen) const { return corner + on_screen * scale; }
  constexpr Point to_screen(Point in_window) const { return (in_window - corner) / scale; }
};

}  // namespace six
