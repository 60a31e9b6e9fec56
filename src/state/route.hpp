// A colour's way from its start square, round the ring and up its home column.
#pragma once

#include "assets/colour.hpp"
#include "assets/spots.hpp"

namespace six {

/// Steps from the start square to the goal.
inline constexpr int kRouteLength = kRingLength + kColumnLength - 1;

inline constexpr PerColour<int> kFirstColumnSquare{{44, 111, 122, 133}};

constexpr int goal_square(Colour colour) { return kFirstColumnSquare[colour] + kColumnLength - 1; }
constexpr int finished_position(Colour colour) { return goal_square(colour) + 1; }

constexpr bool on_ring(int position) { return 0 <= position && position < kRingLength; }
constexpr bool is_start_square(int position) {
  return on_ring(position) && position % kQuarterLength == 0;
}
constexpr bool is_second_square(int position) {
  return on_ring(position) && is_start_square((position + kSecondSquareLead) % kRingLength);
}

/// The square that a piece stands on after `casej` steps.
constexpr int route_square(Colour colour, int casej) {
  if (casej >= kRingLength) return kFirstColumnSquare[colour] + casej - kRingLength;
  return (start_square(colour) + casej) % kRingLength;
}

constexpr int last_ring_square(Colour colour) { return route_square(colour, kRingLength - 1); }

/// Where that square is in the wide layout.
constexpr Point route_spot(Colour colour, int casej) {
  if (casej >= kRingLength) return column_spot(colour, casej - kRingLength);
  return ring_spot(route_square(colour, casej));
}

}  // namespace six
