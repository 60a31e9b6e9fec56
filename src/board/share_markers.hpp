// Eight squares carry a marker that shows which colours share them.
#pragma once

#include <cstdint>

#include "state/world.hpp"

namespace six {

enum class Row : std::uint8_t { start, second };

void recount(World& world, Row row);
/// Recounts the row that holds the square, if either does.
void recount_row_of(World& world, int square);

/// The markers' start, and the read-out of the second row behind the score pad.
void install_share_markers(World& world);

}  // namespace six
