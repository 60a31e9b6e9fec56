// Three choices on one screen, each replacing the last: colours, background, piece style.
#include <array>

#include "assets/images.hpp"
#include "menus/cards.hpp"
#include "menus/menus.hpp"

namespace six {
namespace {

using enum Kind;

// play holds 3 for a colour that takes part and 0 for one that does not. nbjoueurs is one less
// than the number of colours taking part, so o3p, with three 3s, has 2.
struct PlayersButton {
  Kind kind;
  PerColour<int> play;
  int nbjoueurs;
};

constexpr std::array<PlayersButton, 3> kPlayersButtons{{
    {o2p, {{3, 0, 3, 0}}, 1},
    {o3p, {{3, 3, 3, 0}}, 2},
    {o4p, {{3, 3, 3, 3}}, 3},
}};

// In the narrow layout the outer columns move 150 inwards: 260 becomes 410, 809 stays and 1358
// becomes 1208.
constexpr std::array kGridColumns{260.0, 809.0, 1358.0};
constexpr std::array kGridRows{150.0, 350.0, 550.0};
constexpr double kGridPull = 150;

struct StyleButton {
  Kind kind;
  Point spot;
  int pieces;
};

constexpr std::array<StyleButton, 3> kStyleButtons{{
    {opieces1, {472, 380}, 1},
    {opieces2, {809, 380}, 2},
    {opieces3, {1146, 380}, 3},
}};

// Walks the Kind values from first to last, so the buttons of a set must stay next to each other
// in the enum.
void clear_away(Stage& stage, Kind first_button, Kind last_button, Kind arrow) {
  for (Kind kind = first_button; kind <= last_button; kind = nth(kind, 1)) stage.destroy_all(kind);
  stage.destroy_all(arrow);
}

// Places nine consecutive kinds from oclair on, left to right and then down, so the order of the
// enum decides where each button lies.
void build_grid(World& world) {
  Kind button = oclair;
  for (const double y : kGridRows) {
    for (int column = 0; const double x : kGridColumns) {
      world.place(button, squeezed(world.record, {x, y}, column++, kGridPull));
      button = nth(button, 1);
    }
  }
  world.place(ofleche2, kArrowSpot);
}

void choose_players(World& world, const PlayersButton& button) {
  clear_away(world.stage, o2p, o4p, ofleche1);
  build_grid(world);
  world.record.play1 = button.play;
  world.record.nbjoueurs2 = button.nbjoueurs;
  world.record.line_up();
}

void choose_background(World& world, Kind button) {
  clear_away(world.stage, oclair, o09, ofleche2);
  for (const StyleButton& style : kStyleButtons) world.place(style.kind, style.spot);
  world.place(ofleche3, kArrowSpot);
  // Counts from 1: oclair gives 1 and the kind after it gives 2.
  world.record.backgrnd = index(button) - index(oclair) + 1;
}

void choose_style(World& world, const StyleButton& button) {
  world.record.pieces = button.pieces;
  // Style 1 gives 0, style 2 gives kMixCount and style 3 gives twice that.
  world.record.piecesmulti = (button.pieces - 1) * kMixCount;
  world.go_to(Screen::rplateau);
}

}  // namespace

void install_player_menu(World& world) {
  Stage& stage = world.stage;
  stage.on(Event::create, opub, [&](Actor&) {
    for (const Kind kind : {opub, opubtop, oclose}) stage.destroy_all(kind);
    deal_cards(world, o2p, ofleche1);
  });
  // Only the wide screen asks for an advert a second time.
  stage.on_start(Screen::remenu2, [&] { world.show_advert_if_ready(); });

  for (const PlayersButton& button : kPlayersButtons) {
    stage.on(Event::tap, button.kind, [&](Actor&) { choose_players(world, button); });
  }
  // The loop variable is gone by the time a tap comes, so the handler asks the tapped actor for
  // its kind instead of capturing it.
  for (Kind kind = oclair; kind <= o09; kind = nth(kind, 1)) {
    stage.on(Event::tap, kind, [&](Actor& button) { choose_background(world, button.kind()); });
  }
  for (const StyleButton& button : kStyleButtons) {
    stage.on(Event::tap, button.kind, [&](Actor&) { choose_style(world, button); });
  }

  stage.on(Event::tap, ofleche1, [&](Actor&) { world.go_to(Screen::rmenu15); });
  // Goes back one choice without leaving the screen; record.backgrnd keeps its value until another
  // background is tapped.
  stage.on(Event::tap, ofleche3, [&](Actor&) {
    clear_away(stage, opieces1, opieces3, ofleche3);
    build_grid(world);
  });
}

}  // namespace six
