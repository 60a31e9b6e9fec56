/*
 * Scales the wished size down, never up, to fit the usable screen, then raises it to the smallest
 * window.
 */
#include "desktop/window_size.hpp"

#include <algorithm>

#include "game/host.hpp"

namespace six {
namespace {

Size shrunk_to_fit(Size size, Size room, double share) {
  const double scale = std::min(Viewport::fit(size, room).scale * share, 1.0);
  return {std::max(static_cast<int>(size.width * scale), 1),
          std::max(static_cast<int>(size.height * scale), 1)};
}

}  // namespace

Size first_window_size(std::optional<Size> asked, Size usable) {
  const Size size = shrunk_to_fit(asked.value_or(kWideScreen), usable, asked ? 1 : kShareOfScreen);
  // Each side is raised singly: a wish for 300 by 600, given room, opens as 640 by 600.
  return {std::max(size.width, kSmallestWindow.width),
          std::max(size.height, kSmallestWindow.height)};
}

}  // namespace six
