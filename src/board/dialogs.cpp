/*
 * Two dialogs share the stage with the board, whose actors are hidden rather than destroyed so
 * that No can show them again. Tapping `oquit` opens the first: Yes goes to the main menu, No
 * restores the board. `end_match` brings the second by creating `opub2`, whose create handler
 * places the buttons and caption. Its Yes lines the record up and restarts the stage; its No goes
 * to the main menu.
 */
#include "board/dialogs.hpp"

#include <array>

#include "assets/sounds.hpp"
#include "assets/spots.hpp"
#include "board/set_up.hpp"

namespace six {
namespace {

using enum Kind;

struct Family {
  Kind first;
  Kind last;
};

constexpr std::array<Family, 10> kHiddenByEitherDialog{{
    {ovelnor, ocan},
    {ohandb, ohandr},
    {ojb1, ojr3},
    {odice1, odice6},
    {oquit, oquit},
    {ob1, ob3},
    {osdice1, osdice6},
    {owb, owr},
    {oshowb, oshowr},
    {ojbnb2, ojrnb3},
}};
// `end_match` leaves these visible: it shows them through `remove_quit_dialog` and then hides the
// other families alone.
constexpr Family kHiddenByQuitDialogOnly{omultib, omultir};

void set_visible(Stage& stage, Family family, bool visible) {
  // Steps through consecutive enumerators, both ends included, so a kind added between `first` and
  // `last` is shown and hidden with its family.
  for (Kind kind = family.first; kind <= family.last; kind = nth(kind, 1)) {
    for (Actor* actor : stage.all(kind)) actor->visible = visible;
  }
}

void set_board_visible(Stage& stage, bool visible) {
  for (const Family family : kHiddenByEitherDialog) set_visible(stage, family, visible);
}

void open_quit_dialog(World& world) {
  world.place(oyes, kQuitMatchDialog.yes);
  world.place(ono, kQuitMatchDialog.no);
  world.place(oquitethegame, kQuitMatchDialog.caption);
  set_board_visible(world.stage, false);
  set_visible(world.stage, kHiddenByQuitDialogOnly, false);
}

void remove_quit_dialog(Stage& stage) {
  set_visible(stage, kHiddenByQuitDialogOnly, true);
  for (const Kind kind : {oyes, ono, oquitethegame}) stage.destroy_all(kind);
}

void build_replay_dialog(World& world) {
  world.place(oyesrejouer, kReplayDialog.yes);
  world.place(onorejouer, kReplayDialog.no);
  world.place(oreplay, kReplayDialog.caption);
  for (const Kind kind : {opub2, opubtop2, oclose2}) world.stage.destroy_all(kind);
}

}  // namespace

void install_dialogs(World& world) {
  Stage& stage = world.stage;
  stage.on(Event::tap, oquit, [&](Actor&) { open_quit_dialog(world); });
  stage.on(Event::tap, oyes, [&](Actor&) {
    // The dialog pauses nothing, so the loop started by `shake_hand` may still be sounding when
    // the board is left.
    world.platform.stop(Sound::shake_dice);
    world.show_advert_if_ready();
    world.go_to(Screen::rmenu);
  });
  stage.on(Event::tap, ono, [&](Actor&) {
    set_board_visible(stage, true);
    // The line above shows the absent colours' pieces and buttons along with the rest, so they
    // have to be hidden again after it.
    hide_absent_colours(world);
    remove_quit_dialog(stage);
  });

  stage.on(Event::create, opub2, [&](Actor&) { build_replay_dialog(world); });
  stage.on(Event::tap, oyesrejouer, [&](Actor&) {
    world.platform.stop(Sound::shake_dice);
    world.record.line_up();
    stage.restart();
  });
  stage.on(Event::tap, onorejouer, [&](Actor&) {
    world.platform.stop(Sound::shake_dice);
    world.go_to(Screen::rmenu);
  });
}

void end_match(World& world) {
  // Left open, its Yes would lie under the new one, and one tap would both quit and replay.
  remove_quit_dialog(world.stage);
  world.stage.create(opub2, {0, kWideScreen.height});
  world.show_advert_if_ready();
  set_board_visible(world.stage, false);
}

}  // namespace six
