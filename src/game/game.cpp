/*
 * Builds one run of the game around a single world that all the installers share. They teach the
 * world's stage its behaviour, and then the first screen opens. Control comes back through their
 * handlers as the stage takes input and steps.
 */
#include "game/game.hpp"

#include <utility>

#include "board/colour_buttons.hpp"
#include "board/dialogs.hpp"
#include "board/hands.hpp"
#include "board/piece_tap.hpp"
#include "board/roll_buttons.hpp"
#include "board/set_up.hpp"
#include "board/share_markers.hpp"
#include "capture/show.hpp"
#include "menus/menus.hpp"
#include "moves/hand_over.hpp"
#include "moves/move.hpp"
#include "turn/prototype.hpp"
#include "turn/turn.hpp"

namespace six {

Game::Game(Platform& platform, AdvertService& adverts, Settings settings)
    : world_{platform, adverts, std::move(settings)} {
  install_start_up(world_);
  install_main_menu(world_);
  install_level_menu(world_);
  install_player_menu(world_);

  install_set_up(world_);
  install_share_markers(world_);
  install_hands(world_);
  install_roll_buttons(world_);
  install_piece_taps(world_);
  install_colour_buttons(world_);
  install_dialogs(world_);

  install_capture_shows(world_);
  install_moves(world_);
  install_hand_overs(world_);

  install_throws(world_);
  install_turn_passing(world_);
  install_applause(world_);
  install_prototype(world_);

  // Last, because the stage must know its handlers before a screen opens; start-up may still swap
  // this for the narrow logo screen.
  world_.stage.open(Screen::rlogo);
}

}  // namespace six
