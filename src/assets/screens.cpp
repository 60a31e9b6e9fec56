/*
 * Lays out the game's screens and joins them with the kinds and images into one catalogue. Spots
 * are written once, in wide-screen coordinates: wide() keeps them and narrow() shifts them, so
 * both shapes share main_menu() and board().
 */
#include "assets/screens.hpp"

#include <vector>

#include "assets/images.hpp"
#include "assets/kinds.hpp"
#include "assets/spots.hpp"

namespace six {
namespace {

using enum Kind;
using Placements = std::vector<Placement>;

Placements main_menu() {
  return {{oname, kNameSpot},
          {odice_menu, kMenuDiceSpot},
          {oplay, kPlaySpot},
          {oquit1, kLeaveGameSpot},
          {ofb, kPageButtonSpot}};
}

Placements board() {
  Placements placed;
  for (const Colour colour : kColours) {
    for (int number = 1; number <= kPiecesPerColour; ++number) {
      // Kinds are counted on from `ojb1`: yellow's piece 2 is 3 * 2 + 2 - 1 = 7 further, `ojy2`.
      placed.push_back({piece_kind(colour, number), yard_spot(colour, number)});
    }
  }
  for (const Colour colour : kColours) {
    placed.push_back({of(colour, ohandb), kHandRest[colour]});
    placed.push_back({of(colour, owb), colour_button_spot(colour)});
    placed.push_back({of(colour, omultib), ring_spot(start_square(colour))});
    placed.push_back({of(colour, omultib2), ring_spot(second_square(colour))});
  }
  // Relies on the six dice being consecutive in Kind. All start on the same spot.
  for (Kind die = odice1; die <= odice6; die = nth(die, 1)) placed.push_back({die, kDicePark});
  // Half a thickness outside the edge, so that a wall's inner face runs along the board.
  placed.insert(placed.end(), {{owall_left, {kBoard.left - kWallThickness / 2, kCentre.y}},
                               {owall_right, {kBoard.right + kWallThickness / 2, kCentre.y}},
                               {owall_top, {kCentre.x, kBoard.top - kWallThickness / 2}},
                               {owall_bottom, {kCentre.x, kBoard.bottom + kWallThickness / 2}},
                               {oquit, kQuitMatchSpot}});
  return placed;
}

Placements decorated(Placements placed) {
  placed.insert(
      placed.end(),
      {{ovelnor, kScorePadSpot}, {ophone2, kPhoneSpot}, {ocoffee, kCoffeeSpot}, {ocan, kCanSpot}});
  return placed;
}

ScreenInfo wide(std::string_view name, std::optional<Image> backdrop, Placements placed) {
  return {name, kWideScreen, backdrop, {}, std::move(placed)};
}

ScreenInfo narrow(std::string_view name, std::optional<Image> backdrop, Placements placed) {
  constexpr Point kShift{-kNarrowOffset, 0};
  // Every spot moves, even the origin: a panel placed at {} ends up at kShift, which the screen
  // also records.
  for (Placement& placement : placed) placement.spot = placement.spot + kShift;
  return {name, kNarrowScreen, backdrop, kShift, std::move(placed)};
}

}  // namespace

Catalogue game_catalogue() {
  // Built on the first call and kept until the program ends, so views into it stay valid.
  static const std::vector<ScreenInfo> kScreens{
      wide("rlogo", {}, {{oratio, {}}, {ologoversjeu, kCentre}}),
      narrow("rlogo_43", {}, {{ologoversjeu43, kCentre}}),
      wide("rmenu", Image::stable, main_menu()),
      narrow("rmenu_43", Image::stable, main_menu()),
      wide("rmenu15", Image::stable, {{opub15, {}}}),
      narrow("rmenu15_43", Image::stable, {{opub15, {}}}),
      wide("remenu2", Image::stable, {{opub, {}}}),
      narrow("rmenu2_43", Image::stable, {{opub, {}}}),
      wide("rplateau", {}, decorated(board())),
      narrow("rplateau_43", {}, board()),
  };
  return {all_kinds(), kImages, kScreens};
}

}  // namespace six
