/*
 * Teaches the main menu to load an advert, start a game, open the page link and ask before
 * quitting. The quit dialog is built on the same screen. Its no button undoes it by restarting the
 * screen, and its yes button ends the game.
 */
#include "menus/menus.hpp"

#include "assets/spots.hpp"

namespace six {
namespace {

using enum Kind;

void open_quit_dialog(World& world, Actor& quit_button) {
  world.place(oyesmenu, kLeaveGameDialog.yes);
  world.place(onomenu, kLeaveGameDialog.no);
  world.place(squitbanor, kLeaveGameDialog.caption);
  // A hidden actor gets no taps, so the dialog cannot be opened a second time over itself.
  quit_button.visible = false;
  for (const Kind kind : {oname, oplay, odice_menu, ofb}) world.stage.destroy_all(kind);
}

}  // namespace

void install_main_menu(World& world) {
  Stage& stage = world.stage;
  stage.on(Event::create, oname, [&](Actor&) {
    // Must come before load(), which HouseAdverts ignores until it has been given a non-empty ad
    // unit.
    world.adverts.initialise(world.settings.ad_unit);
    world.adverts.load();
  });
  stage.on(Event::tap, oplay, [&](Actor&) {
    world.record.quit = 0;
    world.go_to(Screen::rmenu15);
  });
  stage.on(Event::tap, ofb, [&](Actor&) { world.platform.open_link(world.settings.page_link); });
  stage.on(Event::tap, oquit1, [&](Actor& button) { open_quit_dialog(world, button); });
  stage.on(Event::tap, oyesmenu, [&](Actor&) { stage.end_game(); });
  stage.on(Event::tap, onomenu, [&](Actor&) { stage.restart(); });
}

}  // namespace six
