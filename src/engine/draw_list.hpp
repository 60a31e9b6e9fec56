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

/// How far through its last step's motion the stage is once that motion is over.
inline constexpr double kStepDone = 1;

/// The stage as it looks `progress` (0..kStepDone) of the way through its last step's motion.
DrawList draw(const Stage& stage, double progress = kStepDone);

}  // namespace six
