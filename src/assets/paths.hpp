// The numbered paths. All come from the spots, so a piece that follows one ends on its square.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "assets/colour.hpp"
#include "assets/spots.hpp"
#include "engine/path.hpp"

namespace six::paths {

constexpr int entry_number(Colour colour, int piece) {
  return kPiecesPerColour * index(colour) + piece - 1;
}
/// The first of the two paths along which a colour's roll button sends a pair.
inline constexpr PerColour<int> kRolls{{21, 27, 25, 23}};
inline constexpr int kFirstStep = 29;
inline constexpr int kStepUpLeft = 34;
inline constexpr int kLastStep = 36;
inline constexpr int kFlyOff = 37;
constexpr int shake_number(Colour colour) { return 38 + index(colour); }
constexpr int out_number(Colour colour) { return 42 + 2 * index(colour); }
constexpr int in_number(Colour colour) { return out_number(colour) + 1; }

inline constexpr auto kAll = [] {
  std::array<Path, in_number(Colour::r) + 1> all{};
  const auto set = [&](int number, const Path& path) {
    all[static_cast<std::size_t>(number)] = path;
  };

  int number = kFirstStep;
  for (const Point way :
       {Point{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}) {
    set(number++, {{}, way * kCell});
  }
  // Long enough to leave the wide screen from the leftmost square.
  set(kFlyOff, {{}, {1400, 0}});

  for (const Colour colour : kColours) {
    const auto from_blues = [&](const Path& blues) {
      return blues.mapped([&](Point point) { return in_quarter(colour, point); });
    };
    for (int piece = 1; piece <= kPiecesPerColour; ++piece) {
      const Point from = yard_spot(Colour::b, piece);
      const Point to = ring_spot(start_square(Colour::b));
      const Point top_of_hop = between(from, to, 0.5) - Point{0, 25.0 * piece};
      set(entry_number(colour, piece), from_blues({from, top_of_hop, to}));
    }
    set(kRolls[colour], from_blues({{1050, 700}, {700, 330}, {640, 300}}));
    set(kRolls[colour] + 1, from_blues({{1050, 700}, {650, 470}, {560, 440}}));
    set(shake_number(colour),
        from_blues(
            {{}, {19, -13}, {33, -13}, {33, 1}, {20, 20}, {1, 33}, {-13, 33}, {-13, 19}, {}}));

    // The out path is also run in its own coordinates, so these lie wholly off the screen.
    const Point home = kHandHome[colour];
    set(out_number(colour), {home, home + (home - kHandRest[colour])});
    set(in_number(colour), {home, kHandRest[colour]});
  }
  return all;
}();

constexpr const Path& numbered(int number) { return kAll[static_cast<std::size_t>(number)]; }

constexpr const Path& entry(Colour colour, int piece) {
  return numbered(entry_number(colour, piece));
}
constexpr const Path& hand_shake(Colour colour) { return numbered(shake_number(colour)); }
constexpr const Path& hand_out(Colour colour) { return numbered(out_number(colour)); }
constexpr const Path& hand_in(Colour colour) { return numbered(in_number(colour)); }

/// The number of the one-square path between two neighbouring squares.
constexpr int step_number(Point from, Point to) {
  int number = kFirstStep;
  while (number < kLastStep && numbered(number).end() != to - from) ++number;
  assert(numbered(number).end() == to - from);
  return number;
}

constexpr const Path& step(Point from, Point to) { return numbered(step_number(from, to)); }

}  // namespace six::paths
