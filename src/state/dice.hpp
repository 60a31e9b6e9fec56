// The six dice of a turn, and the codes that say how far a turn has come.
#pragma once

#include <array>
#include <cstdint>

#include "assets/colour.hpp"
#include "engine/enums.hpp"

namespace six {

enum class Die : std::uint8_t { first, second, third, fourth, fifth, sixth };
/// Dice are thrown two at a time; a double six earns the next pair.
enum class Pair : std::uint8_t { first, second, third };

inline constexpr std::array kDice{Die::first,  Die::second, Die::third,
                                  Die::fourth, Die::fifth,  Die::sixth};
inline constexpr std::array kPairs{Pair::first, Pair::second, Pair::third};

template <class Value>
using PerDie = KeyedArray<Die, Value, kDice.size()>;
template <class Value>
using PerPair = KeyedArray<Pair, Value, kPairs.size()>;

// What a dice slot holds, beside the faces 1..6.
inline constexpr int kSpent = 0;
inline constexpr int kSix = 6;
inline constexpr int kNotThrown = 50;

constexpr bool is_face(int slot) { return 1 <= slot && slot <= kSix; }

constexpr int number(Die die) { return index(die) + 1; }
constexpr Die next(Die die) { return nth(die, 1); }
constexpr Pair next(Pair pair) { return nth(pair, 1); }
constexpr std::array<Die, 2> dice_of(Pair pair) {
  const Die higher = nth(Die::first, 2 * index(pair));
  return {higher, next(higher)};
}

/// The die's member of a family that is numbered 1..6: `of(die, Kind::odice1)`.
template <class Enum>
constexpr Enum of(Die die, Enum firsts) {
  return nth(firsts, index(die));
}

// The turn states. For blue: 1, 134 and 156; 111; 11.

/// The colour may throw that pair.
constexpr int throw_code(Colour colour, Pair pair) {
  constexpr PerPair<int> kDiceDigits{{0, 34, 56}};
  return pair == Pair::first ? digit(colour) : 100 * digit(colour) + kDiceDigits[pair];
}
/// The colour's dice are rolling.
constexpr int flight_code(Colour colour) { return 111 * digit(colour); }
/// The colour is using its dice.
constexpr int move_code(Colour colour) { return 11 * digit(colour); }

}  // namespace six
