/*
 * Offers the three levels as cards and stores the chosen one in the record. The opub15 panel gives
 * way to the cards as soon as it is created. A tap on a card, or for two of them the left key,
 * sets the level with its background number and opens the player menu.
 */
#include <array>

#include "assets/images.hpp"
#include "menus/cards.hpp"
#include "menus/menus.hpp"

namespace six {
namespace {

struct LevelButton {
  Kind kind;
  Level niveau;
  int niveaubackgrnd;
  bool answers_key;
};

constexpr std::array<LevelButton, 3> kLevelButtons{{
    {Kind::o01facile, Level::easy, kThemeCount, true},
    {Kind::o02normal, Level::normal, 0, false},
    {Kind::o03guerre, Level::war, 2 * kThemeCount, true},
}};

}  // namespace

void install_level_menu(World& world) {
  Stage& stage = world.stage;
  stage.on(Event::create, Kind::opub15, [&](Actor& panel) {
    stage.destroy(panel);
    deal_cards(world, Kind::o01facile, Kind::ofleche0);
  });
  for (const LevelButton& button : kLevelButtons) {
    // The reference to button stays valid after the loop, because it points into the static
    // kLevelButtons.
    const auto choose = [&](Actor&) {
      world.record.niveau = button.niveau;
      world.record.niveaubackgrnd = button.niveaubackgrnd;
      world.go_to(Screen::remenu2);
    };
    stage.on(Event::tap, button.kind, choose);
    if (button.answers_key) stage.on(Event::left_key, button.kind, choose);
  }
  stage.on(Event::tap, Kind::ofleche0, [&](Actor&) { world.go_to(Screen::rmenu); });
}

}  // namespace six
