#pragma once

#include <vector>

#include "engine/catalogue.hpp"
#include "engine/geometry.hpp"

namespace six {

class Stage;

struct Sprite {
  Image image{};
  int frame = 0;
  Point spot;
  double scale = 1;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// All that a host needs to paint one picture: sprites from back to front, clipped to the screen.
struct DrawList {
  Size screen;
  std::vector<Sprite> sprites;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// The stage as it looks `progress` (0..1) of the way through its last step's motion.
DrawList draw(const Stage& stage, double progress = 1);

}  // namespace six
