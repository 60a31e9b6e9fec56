#pragma once

#include "state/world.hpp"

namespace six {

/// The step from each die to the next, for every colour.
void install_hand_overs(World& world);

}  // namespace six
