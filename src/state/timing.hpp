// The pace of the game: the step (of 30 a second) at which each moment of each timeline comes,
// the speeds of what moves, and the relations that these must keep.
#pragma once

#include <array>

#include "assets/paths.hpp"
#include "engine/stage.hpp"
#include "state/dice.hpp"

namespace six::timing {

inline constexpr int kLogo = 45;
inline constexpr int kHighlight = 3 * kStepsPerSecond;  ///< Long enough to find the pieces by.
inline constexpr int kApplause = 105;

// Speeds, in pixels a step.
inline constexpr double kShakeSpeed = 20;
inline constexpr double kHandSpeed = 60;
inline constexpr double kWalkSpeed = 25;
inline constexpr double kSlowWalkSpeed = 20;
constexpr double entry_speed(int piece) { return piece == kPiecesPerColour ? 60 : 50; }

/// A rolling die's speed after each of the five moments that slow it.
inline constexpr std::array kSlowing{60.0, 45.0, 30.0, 15.0, 0.0};

struct Throw {
  int quiet;  ///< The shaking stops.
  int slow;   ///< This and the next four slow the dice.
  int hand_out;
  int slower;
  int faces;
  int rest;
  int hand_in;  ///< After a double six.
  int end;
};

/// The first two pairs roll a distance at which no bounce leaves one die on top of the other.
inline constexpr Throw kBouncingThrow{.quiet = 1,
                                      .slow = 5,
                                      .hand_out = 9,
                                      .slower = 14,
                                      .faces = 19,
                                      .rest = 21,
                                      .hand_in = 22,
                                      .end = 32};
/// The third pair does not bounce, so it rolls less far and stays on the screen.
inline constexpr PerPair<Throw> kThrows{{{
    kBouncingThrow,
    kBouncingThrow,
    {.quiet = 1,
     .slow = 2,
     .hand_out = 5,
     .slower = 9,
     .faces = 15,
     .rest = 17,
     .hand_in = 18,
     .end = 28},
}}};

struct Walk {
  int set_off;
  int advance;
  int stepped;

  /// Steps from one square to the next.
  constexpr int period() const { return stepped + 1 - set_off; }
};

inline constexpr Walk kMove{.set_off = 1, .advance = 3, .stepped = 6};
inline constexpr int kMoveEnd = kMove.stepped + 1;
inline constexpr Walk kPrototype{.set_off = 1, .advance = 4, .stepped = 7};
inline constexpr std::array kDiceTest{0, 3, 6, 9, 12};

// The pause before the turn's next timeline, by what has just happened.
inline constexpr int kAfterEntry = 8;
inline constexpr int kAfterMove = 3;
inline constexpr int kAfterCapture = 24;
inline constexpr int kAfterUselessDie = 8;

inline constexpr int kPass = 3;
inline constexpr int kPassShake = kPass + 11;

/// The moments of `th`, and of `th2` and `th3`. The props are drawn to these times: the frame that
/// lands each blow is the one on show at the step its victim is sent off.
inline constexpr std::array kLongShow{0,  1,  2,  4,  5,  6,  7,  8,  10, 12,
                                      13, 14, 16, 19, 22, 25, 30, 38, 61, 62};
inline constexpr std::array kShortShow{0, 1, 3, 5, 6, 7, 8, 10, 12, 14, 18, 20, 22, 26};

// A piece is on its square before it sets off again or is given a marker.
static_assert(paths::numbered(paths::kStepUpLeft).steps_at(kSlowWalkSpeed) < kMove.period());
static_assert([] {
  for (int piece = 1; piece <= kPiecesPerColour; ++piece) {
    if (paths::entry(Colour::b, piece).steps_at(entry_speed(piece)) > kAfterEntry) return false;
  }
  return true;
}());
static_assert(kStepsPerSecond / kMove.period() == 5 && kPrototype.period() == 7);

// A hand is off the screen before it is put home, and has come in before it shakes.
static_assert([] {
  for (const Colour colour : kColours) {
    const int steps = paths::hand_in(colour).steps_at(kHandSpeed);
    if (steps > kPassShake - kPass) return false;
    for (const Throw& times : kThrows) {
      if (steps > times.faces - times.hand_out || steps > times.end - times.hand_in) return false;
    }
  }
  return true;
}());

// Even a die that no piece can use lies still for 0.6 s.
static_assert(kThrows[Pair::first].end - kThrows[Pair::first].rest + kAfterUselessDie >=
              0.6 * kStepsPerSecond);

// A victim is back in its yard before the quickest next player has a die to use.
static_assert(kLongShow.back() < kMove.period() + kAfterCapture + kPass + kThrows[Pair::first].end);
static_assert(kShortShow.back() <= kLongShow.back());

}  // namespace six::timing
