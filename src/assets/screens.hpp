#pragma once

#include <cstdint>

#include "engine/catalogue.hpp"

namespace six {

/// Each wide screen is followed by its 4:3 twin. The game opens on `rlogo`.
enum class Screen : std::uint8_t {
  // clang-format off
  rlogo,    rlogo_43,
  rmenu,    rmenu_43,     // main menu
  rmenu15,  rmenu15_43,   // level menu
  remenu2,  rmenu2_43,    // players, background and piece style; the wide one is spelt with an e
  rplateau, rplateau_43,  // the board
  // clang-format on
};

inline constexpr Size kWideScreen{1610, 910};
inline constexpr Size kNarrowScreen{1190, 910};
/// The 4:3 screen is the middle of the wide one.
inline constexpr int kNarrowOffset = (kWideScreen.width - kNarrowScreen.width) / 2;
/// A display at least this many times as wide as it is high gets the wide layout, any other the
/// 4:3.
inline constexpr double kNarrowestWideRatio = 1.75;

/// What a host paints round a screen that a window of other proportions leaves, as 0xRRGGBB. The
/// web build reads it from this line for the page's own styles.
inline constexpr std::uint32_t kSurround = 0x2b1a10;

/// The game's kinds, images and screens.
Catalogue game_catalogue();

}  // namespace six
