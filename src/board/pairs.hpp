// What a throw by a hand and a throw by a roll button have in common.
#pragma once

#include <optional>

#include "state/world.hpp"

namespace six {

/// The pair that the colour may throw now, if any.
std::optional<Pair> pair_to_throw(const Record& record, Colour colour);

/// Forgets the colour's captures and which dice could be used.
void forget_last_turn(Record& record, Colour colour);

/// Draws the pair's faces and sets its dice tumbling.
void draw_pair(World& world, Pair pair);

void sort_pair(Record& record, Pair pair);

/// A double six does, except on the last pair.
bool earns_another_pair(const Record& record, Pair pair);

}  // namespace six
