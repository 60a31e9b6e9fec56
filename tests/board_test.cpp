// The board's set-up, its buttons and its dialogs.
#include <set>

#include "board/share_markers.hpp"
#include "match.hpp"

namespace six {
namespace {

// The set holds a kind once, so a single invisible actor is enough to list its kind.
std::set<Kind> hidden(const Match& match) {
  std::set<Kind> kinds;
  for (const auto& actor : match.stage.actors()) {
    if (!actor->visible) kinds.insert(actor->kind());
  }
  return kinds;
}

TEST(SetUp, FollowsEveryChoiceOfTheMenus) {
  struct Case {
    Choices choices;
    int board_frame;
    std::set<Kind> absent;
  };
  // The choices are level, number of colours, background and style. The expected board frames
  // allow nine backgrounds to a level, normal first, then easy, then war: 9 + 0 = 9, 0 + 4 = 4 and
  // 18 + 8 = 26.
  for (const Case& c :
       {Case{{Level::easy, 2, 1, 1}, 9, {ojw1, ojw2, ojw3, oww, ojr1, ojr2, ojr3, owr}},
        Case{{Level::normal, 3, 5, 2}, 4, {ojr1, ojr2, ojr3, owr}},
        Case{{Level::war, 4, 9, 3}, 26, {}}}) {
    Match match(c.choices);
    EXPECT_EQ(match.the(obg).frame(), c.board_frame);
    EXPECT_EQ(hidden(match), c.absent);
    EXPECT_EQ(match.the(ojr2).frame(), c.choices.style - 1);
    // Each style has its own block of twelve share-marker frames, so style 3 begins at 12 * 2 =
    // 24.
    EXPECT_EQ(match.record.piecesmulti, 12 * (c.choices.style - 1));
    EXPECT_EQ(match.record.joueur, 1);
    EXPECT_THAT(match.host.looping(), ElementsAre(Sound::shake_dice));
  }
}

TEST(SetUp, ShiftsEverythingInTheNarrowLayout) {
  Match narrow({}, kNarrowDisplay);
  const Match wide;
  for (const auto& actor : narrow.stage.actors()) {
    // The range test needs the six dice to stay consecutive in Kind; they are left out of the
    // common shift of 210.
    if (odice1 <= actor->kind() && actor->kind() <= odice6) continue;
    EXPECT_EQ(actor->spot(), (wide.the(actor->kind()).spot() - Point{210, 0})) << actor->kind();
  }
  EXPECT_FALSE(narrow.has(ovelnor));
  // Fixed spots anchor the wide layout, since the comparison above would still pass if both
  // layouts moved together.
  EXPECT_EQ(wide.the(ojw2).spot(), (Point{1190, 175}));
  EXPECT_EQ(wide.the(ojy1).spot(), (Point{630, 70}));
  EXPECT_EQ(wide.the(ojr3).spot(), (Point{420, 840}));
}

TEST(SetUp, SeedsWithSecondTimesMinuteTimesMonth) {
  for (const auto& [clock, seed] : {std::pair{WallClock{7, 11, 3}, 231U}, {{0, 30, 12}, 0U}}) {
    ScriptedGame game(kWideDisplay, clock);
    game.start_match({});
    // Comparing the next draw with a fresh generator's first also requires that the set-up draws
    // nothing.
    EXPECT_EQ(game.world.random.draw(0, 1 << 30), Random(seed).draw(0, 1 << 30));
  }
}

TEST(ShareMarkers, HaveOneCodeForEachSetOfColours) {
  const std::vector<std::vector<Kind>> by_code{
      {ojb1, ojb2},       {ojb1, ojw2},       {ojb1, ojy3},       {ojb2, ojr1},
      {ojw1, ojy1},       {ojw3, ojr3},       {ojy2, ojr2},       {ojb3, ojw1, ojy1},
      {ojb1, ojw1, ojr1}, {ojb1, ojy1, ojr1}, {ojw1, ojy1, ojr1}, {ojb1, ojw1, ojy1, ojr1}};
  // The place in the list is the code. Piece numbers vary on purpose, because only the colours may
  // count; style 3 puts code 0 at frame 24.
  for (int code = 0; const auto& pieces : by_code) {
    Match match({.style = 3});
    for (const Kind piece : pieces) match.put_on_square(piece, 22);
    recount(match.world, Row::start);
    EXPECT_EQ(match.the(onultiy).frame(), 24 + code++);
    EXPECT_EQ(match.the(omultib).frame(), 24);
  }
}

TEST(ReadOut, ShowsTheSecondRowOnceForOneHeldPress) {
  Match match({.style = 2});
  for (const Kind piece : {ojb1, ojw1}) match.put_on_square(piece, 7);
  for (const Kind piece : {ojb2, ojy1}) match.put_on_square(piece, 29);
  recount(match.world, Row::second);
  match.step(kStepsDeafToPresses);
  match.stage.press(match.the(ovelnor).spot());
  match.step(5);
  // Frames start at 12 for style 2, where 12 means unshared. 13 is code 1, the share of ojb1 and
  // ojw1, and 14 is code 2, that of ojb2 and ojy1.
  EXPECT_THAT(match.host.take_events(), ElementsAre("message b : 12, w : 13, y : 12 ,r : 14"));
}

TEST(ColourButton, RaisesAndMarksItsPiecesForAWhile) {
  Match match;
  match.tap(owb);
  match.step(5);
  match.tap(owb);
  match.step();
  EXPECT_EQ(match.the(ojb2).depth, -8);
  // Each tap adds three marks, one for each piece, and the second tap comes while the first three
  // still stand.
  EXPECT_EQ(match.count(ojb_show), 6);
  EXPECT_EQ(match.stage.all(ojb_show).back()->spot(), match.the(ojb3).spot());
  match.until([&] { return !match.has(ojb_show); });
  EXPECT_EQ(match.the(ojb2).depth, -1);
}

TEST(QuitDialog, HidesTheBoardAndPutsItBackAsItWas) {
  Match match({.colours = 3});
  const std::set<Kind> absent = hidden(match);
  match.throw_dice({6, 2});
  match.tap(oquit);
  std::set<Kind> shown;
  for (const auto& actor : match.stage.actors()) {
    if (actor->visible && actor->image()) shown.insert(actor->kind());
  }
  EXPECT_EQ(shown,
            (std::set{oyes, ono, oquitethegame, obg, omultib2, omultiw2, omultiy2, omultir2}));
  // A piece hidden by the dialog must not hear the tap, or it would use up the waiting die.
  match.tap(ojb1);
  EXPECT_TRUE(match.record.die_waits);
  match.tap(ono);
  // With three colours some pieces were hidden beforehand, so closing the dialog must not simply
  // show everything.
  EXPECT_EQ(hidden(match), absent);
  EXPECT_FALSE(match.has(oyes) || match.has(ono) || match.has(oquitethegame));
}

TEST(QuitDialog, NoDoesNotAlsoThrowTheHandThatItUncovers) {
  Match match;
  match.tap(oquit);
  // The spot lies on both the button and the hand, so one tap could reach both.
  const Point both{1200, 650};
  ASSERT_TRUE(match.the(ono).box().contains(both) && match.the(ohandb).box().contains(both));
  match.tap(both);
  EXPECT_EQ(match.record.joueur, 1);
}

TEST(QuitDialog, YesLeavesInSilence) {
  Match match({}, kNarrowDisplay);
  match.host.advert_status = "Ready";
  match.tap(oquit);
  match.tap(oyes);
  EXPECT_EQ(match.stage.screen(), Screen::rmenu_43);
  // The looping sound stops before the advert shows, and the next advert is loaded only after this
  // one.
  EXPECT_THAT(match.host.take_events(), ElementsAre("stop shake_dice", "advert status",
                                                    "advert show", "advert init", "advert load"));
}

}  // namespace
}  // namespace six
