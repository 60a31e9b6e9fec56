#pragma once

#include "state/world.hpp"

namespace six {

/// What the board's fixed actors do when the screen is built.
void install_set_up(World& world);

/// Gives `kFirstColour` the first throw of a match.
void begin_first_turn(World& world);

/// Hides the pieces and buttons of the colours that do not play.
void hide_absent_colours(World& world);

}  // namespace six
