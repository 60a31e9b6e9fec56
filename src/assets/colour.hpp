#pragma once

#include <array>
#include <cstdint>

#include "engine/enums.hpp"

namespace six {

/// Blue, white, yellow and red, in turn order. Each sits a quarter turn on from the one before.
enum class Colour : std::uint8_t { b, w, y, r };

inline constexpr int kColourCount = 4;
inline constexpr int kPiecesPerColour = 3;
inline constexpr std::array kColours{Colour::b, Colour::w, Colour::y, Colour::r};

template <class Value>
using PerColour = KeyedArray<Colour, Value, kColourCount>;

/// 1..4: how a colour appears in piece codes and turn states.
constexpr int digit(Colour colour) { return index(colour) + 1; }

constexpr Colour next(Colour colour) { return nth(Colour::b, digit(colour) % kColourCount); }

/// The colour's member of a family that is listed b, w, y, r: `of(colour, Kind::ohandb)`.
template <class Enum>
constexpr Enum of(Colour colour, Enum blues) {
  return nth(blues, index(colour));
}

}  // namespace six
