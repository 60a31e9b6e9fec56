// The hands: the colour in turn taps its own to throw a pair.
#pragma once

#include "state/world.hpp"

namespace six {

void install_hands(World& world);

void open_hand(World& world, Colour colour);
/// Closes it and puts it on its spot off the screen.
void put_hand_home(World& world, Colour colour);
/// Always from its home spot, wherever it was, so that it arrives where it can be tapped.
void bring_hand_in(World& world, Colour colour);
void shake_hand(World& world, Colour colour);
/// Undoes the jerk of its last throw, and shakes it for the next pair.
void shake_hand_again(World& world, Colour colour);

}  // namespace six
