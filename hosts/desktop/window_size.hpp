// How large the window opens.
#pragma once

#include <optional>

#include "game/host.hpp"

namespace six {

/// Either layout fits it at about two fifths of its size, where the smallest things to tap, the
/// pieces, are still 28 pixels across, and the faces of the dice can be read.
inline constexpr Size kSmallestWindow{640, 360};
/// Unless a size is asked for, the window takes no more of the screen than this.
inline constexpr double kShareOfScreen = 0.85;

/// Of the size asked for, or else the game's own: as large as the screen's usable area allows
/// with its shape kept, but never below the smallest.
Size first_window_size(std::optional<Size> asked, Size usable);

}  // namespace six
