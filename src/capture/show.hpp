#pragma once

#include "state/world.hpp"

namespace six {

/// The timelines that send a captured piece back to its yard: `th`, `th2` and `th3`.
void install_capture_shows(World& world);

}  // namespace six
