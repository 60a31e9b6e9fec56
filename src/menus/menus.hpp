// Everything before the board: each function teaches the stage one screen's behaviour.
#pragma once

#include "state/world.hpp"

namespace six {

void install_start_up(World& world);
void install_main_menu(World& world);
void install_level_menu(World& world);
void install_player_menu(World& world);

}  // namespace six
