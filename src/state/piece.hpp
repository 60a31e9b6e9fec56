#pragma once

#include <array>

#include "assets/colour.hpp"
#include "assets/kinds.hpp"
#include "assets/spots.hpp"
#include "state/dice.hpp"
#include "state/route.hpp"

namespace six {

/// A piece's code is its colour's digit followed by its number: 11..43.
constexpr int piece_code(Colour colour, int number) { return 10 * digit(colour) + number; }

struct Piece {
  int enjeu = 0;     ///< Its piece code.
  int position = 0;  ///< `posori` in the yard, else its square or its colour's finished position.
  int casej = -1;    ///< Steps since it last entered. Stale while it is back in the yard.
  PerDie<bool> jouable{};  ///< The dice of this turn that it may use.
  bool qarfeda = false;    ///< It has captured this turn, and so uses no more dice.
  int youqarfid = 0;       ///< The attack that its capture show drew.
  int posori = 0;          ///< Minus its number, so that no two in one yard share a position.

  static constexpr Piece waiting(Colour colour, int number) {
    return {.enjeu = piece_code(colour, number), .position = -number, .posori = -number};
  }

  constexpr Colour colour() const { return nth(Colour::b, enjeu / 10 - 1); }
  constexpr int number() const { return enjeu % 10; }
  constexpr Kind kind() const { return piece_kind(colour(), number()); }
  constexpr bool in_yard() const { return position == posori; }
  /// Where it waits in its yard, in the wide layout.
  constexpr Point yard() const { return yard_spot(colour(), number()); }
  constexpr bool has_captured() const { return qarfeda; }
  constexpr bool stands_with(const Piece& other) const { return position == other.position; }

  /// A piece leaves its yard only with a six, and must land exactly on its last square.
  constexpr bool may_use(int face) const {
    if (in_yard()) return face == kSix;
    return !has_captured() && casej + face <= kRouteLength;
  }

  friend constexpr bool operator==(const Piece&, const Piece&) = default;
};

/// A colour's pieces 1, 2 and 3.
using Team = std::array<Piece, kPiecesPerColour>;

}  // namespace six
