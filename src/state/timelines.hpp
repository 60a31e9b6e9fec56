// The timeline numbers. Timelines start one another by number, so they need not know each other.
// Scripts read these numbers from the driver, so none may move.
#pragma once

#include <cstdint>

#include "assets/colour.hpp"
#include "engine/catalogue.hpp"
#include "state/dice.hpp"

namespace six {

enum class Timeline : std::uint8_t {
  // clang-format off
  th, th2, th3,  // the capture shows of a first, second and third victim
  timeline60,    // empty: a spare number that nothing starts
  tpass,         // the turn passing
  // Empty; they hold their numbers.
  tgun, thorse, tbalais, tslap, tslap2, tkick, twoman_kick, tfart, tbomb, thand, tkick_girl, tdick,
  t4l, tmouton,
  tr, ty, tw, tb,  // the prototype turns
  // A block for each colour: three throws (`TD` for dice 1 and 2, then `TD34` and `TD56`), six
  // moves, five hand-overs.
  TD, TD34, TD56, td1, td2, td3, td4, td5, td6,
  tdice1todice2, tdice2todice3, tdice3todice4, tdice4todice5, tdice5todice6,
  TDW, TD34W, TD56W, td1w, td2w, td3w, td4w, td5w, td6w,
  tdice1todice2w, tdice2todice3w, tdice3todice4w, tdice4todice5w, tdice5todice6w,
  TDY, TD34Y, TD56Y, td1y, td2y, td3y, td4y, td5y, td6y,
  tdice1todice2y, tdice2todice3y, tdice3todice4y, tdice4todice5y, tdice5todice6y,
  TDR, TD34R, TD56R, td1r, td2r, td3r, td4r, td5r, td6r,
  tdice1todice2r, tdice2todice3r, tdice3todice4r, tdice4todice5r, tdice5todice6r,
  tshowb, tshoww, tshowy, tshowr,  // the piece highlights
  tlogo, tlogo43,  // the logo, wide and 4:3
  tclapclap,       // the applause
  Tdicetest,       // a trial roll of the third pair, which nothing starts
  // clang-format on
};

static_assert(index(Timeline::tpass) == 4 && index(Timeline::tr) == 19 &&
              index(Timeline::TD) == 23 && index(Timeline::tshowb) == 79 &&
              index(Timeline::Tdicetest) == 86);

/// The colour's timeline that matches one of blue's block.
constexpr Timeline in_block(Colour colour, Timeline blues) {
  return nth(blues, index(colour) * (index(Timeline::TDW) - index(Timeline::TD)));
}

constexpr Timeline throw_timeline(Colour colour, Pair pair) {
  return in_block(colour, nth(Timeline::TD, index(pair)));
}

constexpr Timeline move_timeline(Colour colour, Die die) {
  return in_block(colour, of(die, Timeline::td1));
}

/// The hand-over from that die to the next. After the sixth die there is only the turn passing.
constexpr Timeline timeline_after(Colour colour, Die die) {
  return die == Die::sixth ? Timeline::tpass : in_block(colour, of(die, Timeline::tdice1todice2));
}

constexpr Timeline prototype_timeline(Colour colour) { return nth(Timeline::tb, -index(colour)); }

}  // namespace six
