#pragma once

#include "state/world.hpp"

namespace six {

/// The tap by which a player gives the waiting die to a piece.
void install_piece_taps(World& world);

}  // namespace six
