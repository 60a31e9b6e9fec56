// Piece taps, moves and the hand-overs between dice.
#include <map>
#include <optional>

#include "assets/paths.hpp"
#include "match.hpp"

namespace six {
namespace {

TEST(Route, TakesTheRightStepPathFromEverySquare) {
  // Maps a path's number to the squares from which a step follows it. The eight lists together
  // hold each of the 44 ring squares once, and `at` throws for a number that is not here, which
  // fails the test.
  const std::map<int, std::vector<int>> ring{{29, {0, 1, 2, 3, 9, 10, 16, 17, 18, 19}},
                                             {30, {22, 23, 24, 25, 31, 32, 38, 39, 40, 41}},
                                             {31, {5, 6, 7, 8, 33, 34, 35, 36, 42, 43}},
                                             {32, {11, 12, 13, 14, 20, 21, 27, 28, 29, 30}},
                                             {33, {4}},
                                             {34, {15}},
                                             {35, {26}},
                                             {36, {37}}};
  constexpr PerColour<int> kHomePath{{29, 32, 30, 31}};
  for (const Colour colour : kColours) {
    for (int casej = 0; casej < kRouteLength; ++casej) {
      const int path = paths::step_number(route_spot(colour, casej), route_spot(colour, casej + 1));
      // Steps 0 to 43 of a route lie on the ring, so the step from 43 is the first into the home
      // column. White starts on 11: its 43 is square 54 - 44 = 10, where it turns off.
      if (casej >= 43) {
        EXPECT_EQ(path, kHomePath[colour]);
      } else {
        EXPECT_THAT(ring.at(path), Contains(route_square(colour, casej)));
      }
    }
  }
}

TEST(Move, WalksRoundTheRingAndUpTheHomeColumn) {
  struct Case {
    Kind piece;
    int casej;
    std::vector<int> positions;
  };
  // White's 42 is square 9, as 42 + 11 - 44; its four steps pass 10 and go on in the home column
  // from 111. Red's four steps from 44 give six positions because the finish adds one: 137 on
  // arrival, then 138.
  for (const Case& c :
       {Case{ojb1, 42, {42, 43, 44, 45, 46}}, Case{ojw2, 31, {42, 43, 0, 1, 2}},
        Case{ojw1, 42, {9, 10, 111, 112, 113}}, Case{ojy3, 42, {20, 21, 122, 123, 124}},
        Case{ojr1, 44, {133, 134, 135, 136, 137, 138}}}) {
    Match match;
    const Piece& piece = match.piece(c.piece);
    match.put(c.piece, c.casej);
    match.give_turn(piece.colour());
    match.throw_dice({4, 1});
    match.host.take_events();
    std::vector<int> positions;
    // The condition runs before every step, so it doubles as a recorder and sees the starting
    // square first. No tap is needed: with one piece able to use the 4, the move starts by itself.
    match.until([&] {
      if (positions.empty() || positions.back() != piece.position)
        positions.push_back(piece.position);
      return match.record.vdice[Die::first] == kSpent;
    });
    const bool finishes = c.casej == 44;
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(match.record.play[piece.colour()], finishes ? 2 : 3);
    std::vector<std::string> sounds(4, "play sj");
    if (finishes) sounds.emplace_back("play applause");
    EXPECT_EQ(match.host.take_events(), sounds);
    EXPECT_FALSE(match.has(osdice1));
  }
}

TEST(Move, OnlyWhitesSixthDieDawdlesRoundTheFirstCorner) {
  for (const auto& [timeline, speed] : {std::pair{Timeline::td6w, 20}, {Timeline::td5w, 25}}) {
    Match match;
    match.put_on_square(ojw1, 4);
    // Whichever die the timeline reads, it finds a 1. The wait ends on the first step in motion,
    // so the distance from square 4 is one step's travel, which is the speed.
    match.record.vdice.values.fill(1);
    match.the(ojw1).start(timeline);
    match.until([&] { return match.the(ojw1).moving(); });
    EXPECT_NEAR(length(match.the(ojw1).spot() - ring_spot(4)), speed, 1e-9);
  }
}

TEST(Turn, UsesSixDiceInOrderAndEndsOnAnEntryWithTheSixth) {
  Match match;
  match.give_turn(r);
  match.throw_dice({6, 6, 6, 6, 6, 6});
  // Red enters on 33. The second piece enters and goes twice six, to 33 + 12 - 44 = 1; the first
  // enters and goes six, to 39; the third enters with the last die.
  for (int die = 1; const Kind piece : {ojr2, ojr2, ojr1, ojr2, ojr1, ojr3}) {
    match.until_choice();
    EXPECT_EQ(match.record.deencours, die);
    EXPECT_EQ(match.the(nth(osdice1, die - 1)).spot(), match.the(nth(odice1, die - 1)).spot());
    // The test raises die before the line below uses it: on the second pass it is 3 there, and
    // index 0 picks the first die, which must have been put away.
    if (die++ > 1) {
      EXPECT_EQ(match.the(nth(odice1, die - 3)).spot(), (Point{2000, 1000}));
    }
    match.tap(match.the(piece).box().centre());  // At once: the pieces were there before.
    EXPECT_FALSE(match.has(ob1) || match.has(ob2) || match.has(ob3));
  }
  EXPECT_EQ(match.the(ojr3).timeline(), Timeline::tpass);
  EXPECT_FALSE(match.has(osdice6));
  // An entry leaves its six in vdice, while a move sets its die to 0.
  EXPECT_THAT(match.record.vdice.values, ElementsAre(6, 0, 6, 0, 0, 6));
  EXPECT_EQ(match.piece(ojr1).position, 39);
  EXPECT_EQ(match.piece(ojr2).position, 1);
}

TEST(Turn, SkipsWhatNobodyCanUseOnWhicheverActorCarriesIt) {
  const auto timelines_on = [](Match& match, Kind carrier) {
    std::vector<int> numbers;
    match.until([&] {
      const auto timeline = match.the(carrier).timeline();
      if (timeline && (numbers.empty() || numbers.back() != index(*timeline))) {
        numbers.push_back(index(*timeline));
      }
      return match.record.joueur == 2;
    });
    return numbers;
  };
  Match nothing;
  nothing.throw_dice({5, 3});
  EXPECT_THAT(timelines_on(nothing, ohandb), ElementsAre(32, 4));

  Match only_third;
  // With two pieces home and the third on 44, a six would pass 48; the 3 leads to 47, from where
  // the 2 would pass 48 again.
  for (const Kind piece : {ojb1, ojb2}) only_third.put(piece, 48);
  only_third.put(ojb3, 44);
  only_third.throw_dice({6, 6, 3, 2});
  EXPECT_THAT(timelines_on(only_third, ojb3), ElementsAre(28, 34, 35, 36, 4));
  EXPECT_EQ(only_third.piece(ojb3).casej, 47);
}

TEST(PieceTap, IsTakenOnlyWhileADieWaits) {
  Match match;
  match.put(ojb1, 10);
  match.put(ojb2, 20);
  match.record.deencours = 1;
  match.throw_dice({6, 6});
  // toss returns with the throw still under way, where throw_dice would wait for its end, so the
  // taps below fall within it.
  match.toss(2, 1);
  // The flags of the first pair are set, and for a while the turn state is the move code too.
  match.until([&] {
    if (!match.record.die_waits) match.tap(ojb1);
    return match.record.die_waits;
  });
  EXPECT_EQ(match.piece(ojb1).casej, 10);
  match.tap(ojw1);
  // Only a move asks whether the piece has captured; an entry does not.
  match.piece(ojb3).qarfeda = true;
  match.tap(ojb3);
  match.tap(ojb1);
  EXPECT_EQ(match.piece(ojb3).position, 0);
  EXPECT_EQ(match.the(ojb1).timeline(), std::nullopt);
}

TEST(PieceTap, LeavesTheDieWaitingForAPieceThatHasCaptured) {
  Match match;
  match.put(ojb1, 10);
  match.put(ojb2, 20);
  match.throw_dice({3, 2});
  match.until_choice();
  match.piece(ojb1).qarfeda = true;
  match.tap(ojb1);
  match.step();
  EXPECT_TRUE(match.record.die_waits);
  EXPECT_TRUE(match.piece(ojb1).jouable[Die::first] && match.piece(ojb2).jouable[Die::first]);
  EXPECT_TRUE(match.has(ob1) && match.has(ob2) && match.has(osdice1));
  EXPECT_EQ(match.piece(ojb1).casej, 10);
  match.tap(ojb2);
  match.until([&] { return match.record.vdice[Die::first] == kSpent; });
  EXPECT_EQ(match.piece(ojb2).casej, 23);
}

TEST(Stacks, MoveOnePieceForOneTapAndShowTheirCount) {
  Match match;
  for (const Kind piece : {ojb1, ojb2, ojb3}) match.put(piece, 3);
  match.throw_dice({2, 2});
  EXPECT_TRUE(match.has(ob1) && match.has(ob2) && match.has(ob3));
  EXPECT_EQ(match.count(ojbnb2), 3);
  EXPECT_EQ(match.count(ojbnb3), 0);

  // The tap falls on the whole stack, and the piece that goes is ojb1, then ojb2, though both taps
  // aim at ojb3. The three markers vanish as the move starts and come back as two for the pair
  // left behind.
  match.choose(ojb3);
  match.step(2);
  EXPECT_EQ(match.count(ojbnb2), 0);
  match.until_choice();
  EXPECT_EQ(match.piece(ojb1).position, 5);
  EXPECT_EQ(match.count(ojbnb2), 2);

  match.choose(ojb3);
  match.until_turn_of(w);
  EXPECT_EQ(match.piece(ojb2).position, 5);
  EXPECT_EQ(match.piece(ojb3).position, 3);
  EXPECT_EQ(match.the(ojbnb2).spot(), ring_spot(5));
}

TEST(Stacks, ShowASingleThreeWhenAThirdPieceJoinsByAMoveOrAnEntry) {
  struct Case {
    int pair_at;
    std::optional<int> third_at;  ///< In the yard if none.
    int die;
  };
  for (const Case& c : {Case{5, 3, 2}, Case{0, std::nullopt, 6}}) {
    Match match;
    for (const Kind piece : {ojb1, ojb2}) match.put(piece, c.pair_at);
    if (c.third_at) match.put(ojb3, *c.third_at);
    match.throw_dice({c.die, 1});
    match.choose(ojb3);
    match.until([&] { return match.has(ojbnb3); });
    EXPECT_TRUE(match.piece(ojb3).stands_with(match.piece(ojb1)));
    EXPECT_EQ(match.count(ojbnb3), 1);
    EXPECT_EQ(match.count(ojbnb2), 0);
    EXPECT_EQ(match.the(ojbnb3).spot(), ring_spot(c.pair_at));
  }
}

TEST(ShareMarkers, FollowTheFirstStepAtOnceButAnArrivalOnlyAtTheNextRecount) {
  Match match({.level = Level::easy, .colours = 2});
  match.put(ojb1, 0);
  match.put_on_square(ojy1, 0);
  // Blue will go 4 and 3 from square 0 and arrive here, beside this piece.
  match.put_on_square(ojy2, 7);
  // put moves pieces without touching the share markers, so the marker that the first step must
  // clear is set by hand.
  match.the(omultib).show({Image::smulti, 2});
  match.throw_dice({4, 3});
  match.until([&] { return match.piece(ojb1).position == 2; });
  EXPECT_EQ(match.the(omultib).frame(), 0);
  match.until_turn_of(y);
  EXPECT_EQ(match.the(omultiw2).frame(), 0);
  match.throw_dice({2, 1});
  match.choose(ojy1);
  match.until_choice();
  EXPECT_EQ(match.the(omultiw2).frame(), 2);
}

}  // namespace
}  // namespace six
