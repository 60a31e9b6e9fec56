// Two trial runs that nothing in the game starts: a turn in which a colour's first piece simply
// walks the sum of two dice, and a test of slowing dice.
#pragma once

#include "state/world.hpp"

namespace six {

void install_prototype(World& world);

}  // namespace six
