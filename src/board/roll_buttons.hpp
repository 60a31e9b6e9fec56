// A plainer throw control than the hand. The shipped boards do not place these buttons.
#pragma once

#include "state/world.hpp"

namespace six {

void install_roll_buttons(World& world);

/// Sets the colour's button, if it stands on the board, inviting a throw or still.
void animate_roll_button(World& world, Colour colour, bool inviting);

}  // namespace six
