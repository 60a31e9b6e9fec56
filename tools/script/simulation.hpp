// Whole matches played through taps alone, under a referee's eye. A seed decides everything.
#pragma once

#include <cstdint>
#include <optional>

#include "script/referee.hpp"
#include "script/scripted_game.hpp"

namespace six {

/// How the people round the screen behave. Chances are per thousand steps.
struct Temper {
  int answers = 1000;  ///< The chance of a tap that moves the match on, when one is awaited.
  int meddles = 0;     ///< The chance of any other tap: anywhere, on any actor, once or twice.
  int sixes = 0;       ///< The chance, per thousand throws, that the dice are loaded to two sixes.
  bool herds = false;  ///< Keeps pieces together, so that stacks and triple captures are common.
};

/// The point at which a tap would move the match on, if there is one just now.
std::optional<Point> awaited_tap(const ScriptedGame& game, Random& random, bool herds = false);

struct Tally {
  long matches = 0;  ///< Played to their end.
  long steps = 0;
  long given_up = 0;
  long captures = 0;
  long triple_captures = 0;
  long third_pairs = 0;
  std::uint64_t signature = 0;  ///< A hash of everything that happened. Not added up.

  Tally& operator+=(const Tally& other);
};

struct Scenario {
  Size display = kWideDisplay;
  Choices choices;
  Temper temper;
  int matches = 1;  ///< Each after the first is a replay.
  std::uint64_t seed = 0;

  /// Any layout, level and number of colours, and any temper from calm to frantic.
  static Scenario from_seed(std::uint64_t seed);
};

/// Throws a `Foul` that names the seed and the step.
Tally simulate(const Scenario& scenario);

}  // namespace six
