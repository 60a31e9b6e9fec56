/*
 * Starts timelines on oquit by hand, with no throw or tap, and checks the pieces, dice and turn
 * that they leave behind.
 */
#include "match.hpp"

namespace six {
namespace {

TEST(PrototypeTurn, WalksTheSumAndHandsOn) {
  struct Case {
    Colour colour;
    PrototypeTurn dice;
    int from;
    int position;
    int stands_on;
    int cycles;
    Colour thrower;
    Point corner;
  };
  // Blue's 1 and 3 from 42 count on to 46 while the piece stops on 43, the end of its ring.
  // Yellow's two zeros still make one step. Two sixes keep the turn; the other throws pass it to
  // the next of the four colours, though the match has two.
  for (const Case& c :
       {Case{b, {6, 6}, 0, 12, 12, 12, b, {1300, 1000}},
        Case{r, {2, 3}, 41, 2, 2, 5, b, {1300, 1000}}, Case{w, {2, 3}, 9, 11, 10, 2, y, {200, 0}},
        Case{b, {1, 3}, 42, 46, 43, 4, w, {1300, 0}},
        Case{y, {0, 0}, 22, 23, 23, 1, r, {200, 1000}}}) {
    Match match({.colours = 2});
    const Kind piece = piece_kind(c.colour, 1);
    const Actor& button = match.stage.create(of(c.thrower, oboutonb), {60, 455});
    match.put_on_square(piece, c.from);
    match.the(odice1).put_at(kCentre);
    match.record.prototype[c.colour] = c.dice;
    match.the(oquit).start(prototype_timeline(c.colour));
    match.until([&] { return !match.the(oquit).timeline(); });

    EXPECT_EQ(match.piece(piece).position, c.position);
    EXPECT_EQ(match.the(piece).spot(), ring_spot(c.stands_on));
    EXPECT_EQ(match.heard("play sj"), c.cycles);
    EXPECT_EQ(match.record.joueur, digit(c.thrower));
    EXPECT_EQ(button.image_speed(), 0.1);
    EXPECT_EQ(match.the(odice1).frame(), std::max(c.dice.vdice1 - 1, 0));
    const Point way = c.corner - kCentre;
    EXPECT_LT(length(match.the(odice1).velocity() - way * (40 / length(way))), 1e-9);
  }
}

TEST(DiceTest, SlowsTheThirdPairToAFiveAndAThree) {
  Match match;
  match.the(odice5).launch(180, 1);
  match.the(odice5).show({Image::srolldice});
  match.the(oquit).start(Timeline::Tdicetest);
  match.step(30);
  // The four speeds add up to 150, and three steps at each make 450.
  EXPECT_EQ(match.the(odice5).spot(), (kDicePark - Point{3 * (60 + 45 + 30 + 15), 0}));
  EXPECT_EQ(match.the(odice5).image(), Image::sdice5);
  EXPECT_EQ(match.the(odice6).image(), Image::sdice3);
}

}  // namespace
}  // namespace six
