#pragma once

#include "state/world.hpp"

namespace six {

/// The walk of one piece by one die, for every colour and die.
void install_moves(World& world);

}  // namespace six
