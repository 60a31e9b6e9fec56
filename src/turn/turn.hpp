// The frame of a turn: the throws that begin it and the passing that ends it.
#pragma once

#include "state/world.hpp"

namespace six {

void install_throws(World& world);
void install_turn_passing(World& world);
void install_applause(World& world);

}  // namespace six
