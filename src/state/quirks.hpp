// The few ways in which a colour plays unlike blue. What follows from where a colour sits, its
// squares, spots and paths, is in the tables of those; what is here follows from nothing else, so
// each is one field, and each colour's row says which it has.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "assets/colour.hpp"
#include "state/dice.hpp"

namespace six {

/// The colour that begins a match. The others follow in the order of `Colour`.
inline constexpr Colour kFirstColour = Colour::b;

/// The moves whose capture looks ahead from die 3, not die 2: by these dice, of pieces numbered so.
struct LateLookAhead {
  PerDie<bool> dice{};
  int from_piece = 1;
};

struct Quirks {
  /// The die whose move takes the step off square 4, the first corner, at the slow walk speed.
  /// That step is the game's one slow step; the timing checks that it still ends in time.
  std::optional<Die> dawdles_off_first_corner = std::nullopt;

  /// Capture codes of two victims that swap shows when this colour captures them: the first
  /// victim is dealt the second's attacks and the second the first's.
  std::span<const int> swaps_shows_of = {};

  /// After its second pair, when the first die can be used, its hand leaves once more by its out
  /// path, from the path's own start, before the dice are laid out.
  bool sends_hand_out_again = false;

  /// Its second pair stops the step sound one step after the dice slow for the third time.
  bool stops_step_sound = false;

  /// A move that would capture while dice remain reads the other pieces' flags from die 2 on, but
  /// these from die 3 on. A used die's flags are clear in play, so this tells only when flags are
  /// set by other means.
  LateLookAhead late_look_ahead = {};

  /// A throw by its hand also sets its roll button's animation, as a throw by the button does. No
  /// match puts a roll button on the board, so only a button put there by hand shows it.
  bool hand_sets_roll_button = false;

  /// A first pair from its roll button opens its hand and jerks it up and to the left, as if the
  /// hand had thrown, where another colour's button plays the rolling sound that the throw then
  /// plays again. Like the field above, only a button put on the board by hand shows it.
  bool roll_button_moves_hand = false;
};

inline constexpr std::array kYellowSwappedPairs{1113, 2123, 2223};

inline constexpr PerColour<Quirks> kQuirks{{{
    {.late_look_ahead = {.dice = {{false, true, true, true, true, true}}},
     .roll_button_moves_hand = true},
    {.dawdles_off_first_corner = Die::sixth, .sends_hand_out_again = true},
    {.swaps_shows_of = kYellowSwappedPairs,
     .sends_hand_out_again = true,
     .stops_step_sound = true,
     .hand_sets_roll_button = true},
    {.sends_hand_out_again = true,
     .late_look_ahead = {.dice = {{false, true, false, false, false, false}}, .from_piece = 2}},
}}};

}  // namespace six
