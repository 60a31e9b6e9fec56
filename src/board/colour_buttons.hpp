// A colour's button carries the turn marker, and shows where its pieces are when tapped.
#pragma once

#include "state/world.hpp"

namespace six {

void install_colour_buttons(World& world);

void add_turn_marker(World& world, Colour colour);
void remove_turn_marker(World& world, Colour colour);

}  // namespace six
