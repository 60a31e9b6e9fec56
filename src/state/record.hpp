#pragma once

#include <cstddef>
#include <cstdint>

#include "assets/colour.hpp"
#include "assets/depths.hpp"
#include "state/dice.hpp"
#include "state/piece.hpp"

namespace six {

enum class Level : std::uint8_t { easy = 1, normal = 2, war = 3 };

/// A prototype turn has its own dice and counters, apart from those of real play.
struct PrototypeTurn {
  // Its two faces, set by whoever starts it.
  int vdice1 = 0;
  int vdice2 = 0;
  int test = 0;   ///< The number of the step under way.
  int test2 = 0;  ///< The steps to take.
};

/// Everything the game knows, apart from what is on the stage. It outlives every screen.
struct Record {
  // The layout, picked once at start-up.
  int width = 0;     ///< The display's, as the game opened.
  int height = 0;    ///< The same.
  double ratio = 0;  ///< `width` over `height`, which picks the layout.
  int origine = 0;   ///< Taken off every x: 0 in the wide layout, 210 in the 4:3 one.

  // The choices of the menus.
  int quit = 0;                  ///< Set to 0 as Play is tapped; only the driver's report reads it.
  Level niveau = Level::normal;  ///< Chosen in the level menu.
  int niveaubackgrnd = 0;        ///< The level's first frame among the boards.
  int backgrnd = 1;              ///< The board's theme, 1..9.
  int pieces = 1;                ///< The piece style, 1..3.
  int piecesmulti = 0;           ///< The style's first frame among the share markers.
  PerColour<int> play1{};        ///< `play` at the start of a match.
  int nbjoueurs2 = 0;            ///< `nbjoueurs` at the start of a match.

  // The match.
  PerColour<Team> oj{};             ///< Each colour's pieces, whether it plays or not.
  PerColour<int> play{};            ///< Pieces still racing; 0 for a colour that does not play.
  int nbjoueurs = 0;                ///< Colours still racing, less one: 0 ends the match.
  int gagnant = 0;                  ///< What `nbjoueurs` is while exactly one colour has finished.
  bool agagne = false;              ///< The first finisher has had its applause.
  PerColour<int> multi{};           ///< The share marker's frame on each start square.
  PerColour<int> multi2{};          ///< The same for each colour's second marked square.
  PerColour<depth::Layer> layer{};  ///< Where each colour is drawn; new stack badges join it.
  int show = 0;                     ///< The digit of the colour button last tapped.
  PerColour<bool> show_idle{};      ///< The button's highlight is not running.

  // The turn.
  int joueur = 0;          ///< Whose turn it is and how far it has come: see `throw_code`.
  PerDie<int> vdice{};     ///< A face, `kSpent` or `kNotThrown`; each pair higher first.
  PerDie<bool> jouable{};  ///< Some piece may use the die.
  int td = 0;              ///< The number of the piece that moves by itself, or 0.
  int deencours = 0;       ///< The number of the die that last waited for a tap.
  bool die_waits = false;  ///< That die is waiting still. Only then does a piece take a tap.

  // The move.
  int qarfed = 0;  ///< The victims' piece codes, one after another (2123), or 0.
  int ifff = 0;    ///< The landing square.
  int ifff2 = 0;   ///< The square before it.

  // Two counts of one walk that always agree: `test` is one ahead of `multiii` from the start of
  // each step until its square is reached. Each is read under its own name where it is used.
  int multiii = 0;  ///< Squares walked.
  int test = 0;     ///< The number of the step under way.

  PerColour<PrototypeTurn> prototype{};  ///< Each colour's trial turn.

  constexpr bool wide() const { return origine == 0; }
  /// A spot of the wide layout, in this layout.
  constexpr Point shifted(Point spot) const { return {spot.x - origine, spot.y}; }
  constexpr bool plays(Colour colour) const { return play1[colour] > 0; }
  /// The turn is the colour's and has come to its dice, so its pieces may take them.
  constexpr bool uses_dice(Colour colour) const { return joueur == move_code(colour); }
  constexpr Die waiting_die() const { return nth(Die::first, deencours - 1); }
  constexpr Piece& piece(Colour colour, int number) {
    return oj[colour][static_cast<std::size_t>(number - 1)];
  }

  constexpr void line_up() {
    play = play1;
    nbjoueurs = nbjoueurs2;
  }
};

}  // namespace six
