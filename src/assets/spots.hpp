// Where things are, in pixels of the wide layout.
//
// The board is a cross on a 13 x 13 grid. Only blue's quarter is written down: each other quarter
// is the one before it, turned counter-clockwise about the centre.
#pragma once

#include <array>
#include <cstddef>

#include "assets/colour.hpp"
#include "assets/screens.hpp"
#include "engine/geometry.hpp"

namespace six {

inline constexpr double kCell = 70;
inline constexpr Point kCentre = Box::of(kWideScreen).centre();
inline constexpr Box kBoard = Box::centred(13 * kCell, 13 * kCell).placed(kCentre);

/// Unseen walls stand round the board, too thick for a die to cross in one step.
inline constexpr double kWallThickness = 200;
inline constexpr double kWallLength = kBoard.right - kBoard.left + 2 * kWallThickness;

inline constexpr int kQuarterLength = 11;
inline constexpr int kRingLength = kColourCount * kQuarterLength;
inline constexpr int kColumnLength = 5;

/// The spot in a colour's quarter that matches one in blue's.
constexpr Point in_quarter(Colour colour, Point blues) {
  return kCentre + turned(blues - kCentre, index(colour));
}

constexpr Point ring_spot(int square) {
  constexpr std::array<Point, kQuarterLength> kCells{
      {{1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 0}}};
  const Point cell = kCells[static_cast<std::size_t>(square % kQuarterLength)];
  return in_quarter(nth(Colour::b, square / kQuarterLength), kCentre + cell * kCell);
}

/// `depth` counts from 0 at the ring to 4 at the goal.
constexpr Point column_spot(Colour colour, int depth) {
  return in_quarter(colour, kCentre + Point{0, (kColumnLength - depth) * kCell});
}

constexpr int start_square(Colour colour) { return index(colour) * kQuarterLength; }

/// Each colour has a second marked square, so many before its start square.
inline constexpr int kSecondSquareLead = 4;

constexpr int second_square(Colour colour) {
  return (start_square(colour) + kRingLength - kSecondSquareLead) % kRingLength;
}

constexpr Point yard_spot(Colour colour, int number) {
  constexpr double kApart = 105;
  return in_quarter(colour, Point{980, 840} + Point{kApart * (number - 1), 0});
}

constexpr Point colour_button_spot(Colour colour) { return in_quarter(colour, {1075, 705}); }

/// Where a hand waits, off the screen.
inline constexpr PerColour<Point> kHandHome{
    {{{1295, 1190}, {1680, -245}, {245, -315}, {-70, 1155}}}};
/// Where a hand shakes: in its corner of both layouts, clear of every button.
inline constexpr PerColour<Point> kHandRest{{{{1270, 720}, {1290, 170}, {340, 190}, {320, 740}}}};

/// Where dice lie while they are out of play, off the screen.
inline constexpr Point kDicePark{2000, 1000};
/// The button that leaves a match, beside the board.
inline constexpr Point kQuitMatchSpot{1335, 455};
/// The clapping for the first colour home, over the board.
inline constexpr Point kApplauseSpot{780, 380};
/// What stands on the table round the board, where the wide layout has room for it.
inline constexpr Point kScorePadSpot{150, 510};
inline constexpr Point kPhoneSpot{1495, 590};
inline constexpr Point kCoffeeSpot{1495, 335};
inline constexpr Point kCanSpot{125, 275};

/// The main menu's button that leads to a match.
inline constexpr Point kPlaySpot{805, 665};
/// The rest of the main menu: the game's name over the dice, and the buttons that leave the game
/// and open the page.
inline constexpr Point kNameSpot{805, 190};
inline constexpr Point kMenuDiceSpot{805, 455};
inline constexpr Point kLeaveGameSpot{385, 815};
inline constexpr Point kPageButtonSpot{1225, 815};
/// The three cards of the level and the player menus, and the back arrow below them.
inline constexpr std::array<Point, 3> kCardSpots{{{315, 315}, {805, 315}, {1295, 315}}};
inline constexpr Point kArrowSpot{805, 805};

struct DialogSpots {
  Point caption;
  Point yes;
  Point no;
};
/// Leaving the game from the main menu.
inline constexpr DialogSpots kLeaveGameDialog{
    .caption = {820, 300}, .yes = {450, 600}, .no = {1150, 600}};
/// Leaving a match for the main menu.
inline constexpr DialogSpots kQuitMatchDialog{
    .caption = {815, 300}, .yes = {480, 600}, .no = {1100, 600}};
/// Another match, once one has ended.
inline constexpr DialogSpots kReplayDialog{
    .caption = {815, 300}, .yes = {480, 600}, .no = {1160, 600}};

}  // namespace six
