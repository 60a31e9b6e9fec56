// Opening a die: finding who may use it, then moving the only candidate or asking for a tap.
#pragma once

#include "state/world.hpp"

namespace six {

/// Works out which of the colour's pieces may use the die. Returns whether any may.
bool flag_users(Record& record, Colour colour, Die die);

/// For a die that some piece may use.
void open_die(World& world, Colour colour, Die die);

}  // namespace six
