// The row of three cards over a back arrow that the level and player menus both begin with.
#pragma once

#include <array>

#include "assets/spots.hpp"
#include "state/world.hpp"

namespace six {

/// The spot of a column of three, pulled so far towards the middle in the 4:3 layout.
constexpr Point squeezed(const Record& record, Point spot, int column, double pull) {
  return record.wide() ? spot : spot + Point{(1 - column) * pull, 0};
}

/// Deals `first` and the two kinds after it, then offers an advert.
inline void deal_cards(World& world, Kind first, Kind back_arrow) {
  constexpr double kNarrowPull = 100;
  constexpr double kNarrowScale = 0.85;

  for (int column = 0; const Point spot : kCardSpots) {
    Actor& card =
        world.place(nth(first, column), squeezed(world.record, spot, column, kNarrowPull));
    if (!world.record.wide()) card.scale = kNarrowScale;
    ++column;
  }
  world.place(back_arrow, kArrowSpot);
  world.show_advert_if_ready();
}

}  // namespace six
