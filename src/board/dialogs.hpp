// The two dialogs over the board. They hide most of it, but pause nothing.
#pragma once

#include "state/world.hpp"

namespace six {

void install_dialogs(World& world);

/// Clears the board and asks whether to play again.
void end_match(World& world);

}  // namespace six
