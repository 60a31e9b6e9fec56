// The turn passing, the applause and the end of a match.
#include "driver/report.hpp"
#include "engine/draw_list.hpp"
#include "match.hpp"

namespace six {
namespace {

// Call it once for a colour: put lowers record.play for a finished piece without looking whether
// it was finished already. Three pieces take play from 3 to 0, and the last of them also lowers
// nbjoueurs.
void finish_all(Match& match, Colour colour) {
  for (int number = 1; number <= 3; ++number) match.put(piece_kind(colour, number), kRouteLength);
}

/// The colour throws the die that brings its last piece home.
void play_last_move(Match& match, Colour colour) {
  // Two finished pieces leave play at 1, and the 2 takes the third from 46 to 48. The old events
  // are dropped last, so that a test hears the sounds from the move on.
  match.give_turn(colour);
  match.put(piece_kind(colour, 1), 48);
  match.put(piece_kind(colour, 2), 48);
  match.put(piece_kind(colour, 3), 46);
  match.throw_dice({2, 1});
  match.host.take_events();
}

TEST(Passing, GoesRoundTheColoursStillRacing) {
  struct Case {
    int colours;
    std::optional<Colour> finished;
    std::vector<Colour> order;
  };
  for (const Case& c : {Case{4, {}, {w, y, r, b}}, Case{2, {}, {y, b}}, Case{3, b, {w, y, w}}}) {
    Match match({.colours = c.colours}, kNarrowDisplay);
    match.record.agagne = true;
    if (c.finished) finish_all(match, *c.finished);
    for (const Colour colour : c.order) {
      // With no piece on the route and no six, neither die can be used, so the turn passes without
      // a tap. While it passes, joueur holds a move code above 4, such as 11 for blue; a digit
      // from 1 to 4 comes back with the next colour.
      match.throw_dice({2, 1});
      match.until([&] { return match.record.joueur <= 4; });
      EXPECT_EQ(match.record.joueur, digit(colour));
      EXPECT_TRUE(match.stage.hears(match.world.hand(colour)))
          << "the hand is brought in, not made anew";
      EXPECT_EQ(match.the(odice2).spot(), (Point{1790, 1000}));
      for (const Colour each : kColours) {
        EXPECT_EQ(match.count(of(each, oshowb)), each == colour ? 1 : 0);
        EXPECT_EQ(match.the(piece_kind(each, 1)).depth, each == colour ? -4 : -1);
      }
    }
  }
}

TEST(Applause, GreetsOnlyTheFirstFinisherAndLeavesTheNextHandStill) {
  Match match({}, kNarrowDisplay);
  play_last_move(match, b);
  match.until([&] { return match.has(oclapclap); });
  EXPECT_EQ(match.the(oclapclap).spot(), (Point{570, 380}));
  match.until([&] { return !match.has(oclapclap); });
  // No shake_dice here: white has the turn, but its hand stays still. After the second finisher,
  // below, the next hand shakes and the crowd is silent.
  EXPECT_THAT(match.host.take_events(),
              ElementsAre("play sj", "play sj", "play applause", "play crowd", "stop crowd"));
  EXPECT_EQ(match.record.joueur, 2);

  play_last_move(match, y);
  match.step(100);
  EXPECT_THAT(match.host.take_events(),
              ElementsAre("play sj", "play sj", "play applause", "loop shake_dice"));
}

TEST(EndOfMatch, BuiltTwiceStillGivesOneReplay) {
  Match match({.colours = 3});
  // Three colours start with nbjoueurs at 2. White's finish makes it 1, and yellow's last piece
  // ends the match with blue's three pieces still out.
  finish_all(match, w);
  match.record.agagne = true;
  play_last_move(match, y);
  match.step(60);
  EXPECT_EQ(match.count(oyesrejouer), 2);
  EXPECT_EQ(match.heard("advert status"), 2);
  EXPECT_FALSE(match.the(ohandb).visible || match.the(ojb1).visible || match.the(oquit).visible);

  match.tap(oyesrejouer);
  EXPECT_EQ(match.heard("loop shake_dice"), 1);
  EXPECT_EQ(match.host.looping().size(), 1);
  EXPECT_THAT(match.record.play.values, ElementsAre(3, 3, 3, 0));
  EXPECT_EQ(match.record.nbjoueurs, 2);
  EXPECT_FALSE(match.record.agagne);
  EXPECT_EQ(match.piece(ojy3), Piece::waiting(y, 3));
}

TEST(EndOfMatch, ComesToRestOnceTheDialogIsBuiltAndTheApplauseIsOver) {
  Match match({.colours = 2});
  play_last_move(match, b);
  match.until([&] { return match.has(oreplay); });
  EXPECT_FALSE(report(match)["at_rest"]) << "as the driver tells it, while the applause goes on";
  EXPECT_LT(match.until([&] { return match.stage.at_rest(); }), 200);
  EXPECT_TRUE(report(match)["at_rest"]);
  // A stage at rest must stay so: the picture 300 steps later is compared with this one.
  const DrawList still = draw(match.stage);
  match.step(300);
  EXPECT_EQ(draw(match.stage), still);
}

TEST(EndOfMatch, RemovesAnOpenQuitDialog) {
  Match match({.colours = 2});
  play_last_move(match, b);
  match.tap(oquit);
  match.until([&] { return match.has(oclapclap); });
  EXPECT_FALSE(match.has(oyes) || match.has(ono) || match.has(oquitethegame));
  EXPECT_EQ(match.count(oreplay), 1);
  EXPECT_TRUE(match.the(omultib).visible);
  match.tap(onorejouer);
  EXPECT_EQ(match.stage.screen(), Screen::rmenu);
}

}  // namespace
}  // namespace six
