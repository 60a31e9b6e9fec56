// Who is captured, and the shows that follow.
#include <set>

#include "match.hpp"
#include "moves/capture_rule.hpp"

namespace six {
namespace {

/// A match in which `mover` is about to go one square, onto `square`, by `die`.
struct Landing : Match {
  // The mover is put one square back, and adding kRingLength before the remainder keeps that in
  // range: for square 0 it is the last square of the ring. With every other die unthrown, no dice
  // remain after this one.
  Landing(Level level, Kind mover, int square, Die die, const std::vector<Kind>& there)
      : Match({.level = level}), mover_(piece(mover)), die_(die) {
    put_on_square(mover, (square + kRingLength - 1) % kRingLength);
    for (const Kind other : there) put_on_square(other, square);
    record.vdice.values.fill(kNotThrown);
    record.vdice[die] = 1;
  }
  int code() const { return capture_code(record, mover_, die_); }

 private:
  // This refers to the match's own piece, so flags that a test sets after construction still count
  // in code().
  const Piece& mover_;
  Die die_;
};

TEST(CaptureRule, SparesTheSafeSquaresOfTheLevel) {
  for (const auto& [level, safe] : {std::pair{Level::easy, std::set{0, 7, 11, 18, 22, 29, 33, 40}},
                                    {Level::normal, {0, 11, 22, 33}},
                                    {Level::war, {}}}) {
    std::set<int> spared;
    for (int square = 0; square < kRingLength; ++square) {
      // From the square before 11, ojw1 turns into its home column and would capture nothing at
      // any level. With it as the mover, war would seem to spare 11, so ojb1 stands in there.
      const Kind mover = square == 11 ? ojb1 : ojw1;
      if (Landing(level, mover, square, Die::second, {ojr2}).code() == 0) spared.insert(square);
    }
    EXPECT_EQ(spared, safe);
  }
}

TEST(CaptureRule, TakesAllOfTheLastRivalColourAndNothingFromTheHomeColumn) {
  // Each victim adds two digits to the code, its colour and then its piece number, with b as 1, w
  // as 2, y as 3 and r as 4. Here ojy1 and ojy3 give 31 and 33, while ojw2 is passed over for the
  // later colour and ojb2 is the mover's own.
  EXPECT_EQ(Landing(Level::war, ojb1, 5, Die::second, {ojw2, ojy1, ojy3, ojb2}).code(), 3133);
  EXPECT_EQ(Landing(Level::war, ojr1, 5, Die::second, {ojb1, ojw1, ojr2}).code(), 21);
  EXPECT_EQ(Landing(Level::war, ojy1, 5, Die::second, {ojr1, ojr2, ojr3, ojb1}).code(), 414243);
  EXPECT_EQ(Landing(Level::war, ojw1, 11, Die::second, {ojb1}).code(), 0);
}

TEST(CaptureRule, LooksAheadAtTheOtherPiecesFlagsWhileDiceRemain) {
  struct Case {
    Kind mover;
    int die;
    Kind flagged;
    int flag;
    bool captures;
  };
  // For ojb1 to ojb3 the flag must belong to another piece and to a later die than the one in use:
  // die 1 with flag 2 captures, die 5 with flag 2 does not. The rows for ojw and ojr differ, as
  // ojw1 on die 3 captures with flag 2, so one rule for all colours would fail here.
  for (const Case& c : std::vector<Case>{{ojb1, 1, ojb2, 2, true},
                                         {ojb1, 1, ojb1, 2, false},
                                         {ojb1, 1, ojb3, 1, false},
                                         {ojb1, 2, ojb2, 2, false},
                                         {ojb2, 2, ojb3, 3, true},
                                         {ojb1, 5, ojb2, 2, false},
                                         {ojb3, 5, ojb1, 6, true},
                                         {ojw1, 3, ojw2, 2, true},
                                         {ojr1, 2, ojr2, 2, true},
                                         {ojr2, 2, ojr1, 2, false},
                                         {ojr3, 2, ojr1, 2, false},
                                         {ojr3, 4, ojr1, 2, true}}) {
    const Die die = nth(Die::first, c.die - 1);
    Landing landing(Level::war, c.mover, 5, die, {ojy1});
    // A die still waiting makes the flags matter; with none left, as in the tests above, the
    // capture needs no flag.
    landing.record.vdice[Die::sixth] = 3;
    landing.piece(c.flagged).jouable[nth(Die::first, c.flag - 1)] = true;
    EXPECT_EQ(landing.code() != 0, c.captures) << c.mover << " die " << c.die << " flag " << c.flag;
  }
}

TEST(CaptureRule, SwapsTheShowsOfThreePairsForYellowOnly) {
  for (const int code : {1112, 1113, 1213, 2122, 2123, 2223, 4142, 4143, 4243}) {
    // The swapped codes are those of pieces 1 and 3 of b and of pairs 1, 3 and 2, 3 of w. No code
    // begins with 3, since yellow cannot capture itself.
    const bool swapped = code == 1113 || code == 2123 || code == 2223;
    EXPECT_EQ(victims(code, y).front().show, swapped ? Timeline::th2 : Timeline::th) << code;
    EXPECT_EQ(victims(code, y).back().show, swapped ? Timeline::th : Timeline::th2) << code;
  }
  EXPECT_EQ(victims(2123, r).front().show, Timeline::th);
}

TEST(Capture, StartsWithTheLastStepAndCostsTheCapturerItsOtherDice) {
  Match match;
  match.put(ojb1, 1);
  match.put(ojb2, 20);
  for (const Kind victim : {ojr1, ojr2, ojr3}) match.put_on_square(victim, 5);
  // A marker is placed on the victims' square to check that the capture clears it.
  match.stage.create(ojrnb3, ring_spot(5));
  match.throw_dice({4, 2});
  match.choose(ojb1);
  match.until([&] { return match.the(ojr1).timeline().has_value(); });
  // The die of 4 leads from 1 to 5, so position 4 shows that the victims start while the last step
  // is still to be counted.
  EXPECT_EQ(match.piece(ojb1).position, 4);
  EXPECT_EQ(match.the(ojr2).timeline(), Timeline::th2);
  EXPECT_EQ(match.the(ojr3).timeline(), Timeline::th3);
  EXPECT_FALSE(match.has(ojrnb3));
  match.until_turn_of(w);
  EXPECT_EQ(match.piece(ojb1).position, 5);
  // The die of 2 goes to the other piece, 20 + 2 = 22; the capturer stays on 5.
  EXPECT_EQ(match.piece(ojb2).position, 22);
  EXPECT_EQ(match.piece(ojr3).position, -3);
}

TEST(Capture, IsRefusedWhenNoOtherPieceCouldUseTheNextDie) {
  Match match;
  match.put(ojb1, 1);
  match.put_on_square(ojw1, 5);
  match.put_on_square(ojy1, 7);
  // Only ojb1 is out, so it must play both dice: 1 + 4 = 5, then 5 + 2 = 7. On 5 a die remains
  // that no other piece can use, and ojw1 is spared; on 7 none remains, and ojy1 is taken.
  match.throw_dice({4, 2});
  match.until_turn_of(w);
  EXPECT_EQ(match.piece(ojw1).position, 5);
  EXPECT_TRUE(match.piece(ojy1).in_yard());
}

TEST(Capture, NeverComesOfLeavingTheYard) {
  // War spares no square, and another piece could use the die that remains.
  Match match({.level = Level::war});
  match.put(ojb2, 10);
  match.put_on_square(ojr1, start_square(b));
  match.throw_dice({6, 1});
  // The 6 could also move ojb2, so the match waits for a choice.
  match.choose(ojb1);
  match.until_choice();
  EXPECT_EQ(match.piece(ojb1).position, start_square(b));
  EXPECT_EQ(match.piece(ojr1).position, start_square(b));
  EXPECT_EQ(match.the(ojr1).timeline(), std::nullopt);
  EXPECT_FALSE(match.piece(ojb1).qarfeda);
}

TEST(CaptureShow, PlaysEachAttackAndEndsWithTheVictimInItsYard) {
  struct Case {
    Kind prop;
    std::string sounds;
  };
  // The order matters: the place in the list, counted from 1, is the number dictated to the random
  // generator to pick that attack.
  const std::vector<Case> first{{ohand, "boing laugh7"},
                                {okick, "kick laugh2"},
                                {ogun, "gun laugh5"},
                                {okick_woman, "woman_scream kick laugh12"},
                                {ofart, "fart laugh3"},
                                {oslap, "slap laugh6"},
                                {ohorse, "sshorse sdoorhit laugh10"},
                                {obalais, "balais laugh4"},
                                {omouton, "mouton sdoorhit laugh8"},
                                {o4l, "car sdoorhit laugh11"},
                                {oslap2, "punch laugh9"}};
  const std::vector<Case> later{
      first[0], first[1], first[2], {okick_girl, "punch laugh"}, {obaseball, "baseball laugh3"},
      first[5]};
  for (const auto& [show, cases] :
       {std::pair{Timeline::th, first}, {Timeline::th2, later}, {Timeline::th3, later}}) {
    for (int number = 1; const Case& c : cases) {
      SCOPED_TRACE(c.prop);
      Match match({}, kNarrowDisplay);
      Actor& victim = match.the(ojb3);
      match.put(ojb3, 31);
      match.world.random.dictate(std::array{number++});
      victim.start(show);
      match.step();
      // The record sends the victim home on the first step, long before its actor gets there, and
      // casej keeps the square that it left.
      EXPECT_EQ(match.piece(ojb3).position, -3);
      EXPECT_EQ(match.piece(ojb3).casej, 31);
      EXPECT_EQ(match.count(c.prop), 1);

      // The victim must first pass wholly beyond the right edge; only then does the wait for its
      // return begin.
      match.until([&] { return victim.box().left > kNarrowScreen.width; });
      match.until([&] { return !victim.timeline(); });
      match.step(20);
      EXPECT_EQ(victim.spot(), (Point{980, 840}));
      EXPECT_FALSE(match.has(c.prop));
      std::string sounds;
      // Cutting each event at its first space leaves the sound's name with a space before it, so
      // two plays add up to " boing laugh7".
      for (const std::string& event : match.host.take_events())
        sounds += event.substr(event.find(' '));
      EXPECT_EQ(sounds, " " + c.sounds);
    }
  }
}

TEST(CaptureShow, KeepsItsOwnAttackBesideAnotherOfTheSameTimeline) {
  Match match;
  // The third attack uses ogun and the seventh ohorse. They overlap, the second starting four
  // steps into the first, so a choice shared by both actors would be overwritten.
  match.world.random.dictate(std::array{3, 7});
  match.the(ojw1).start(Timeline::th);
  match.step(4);
  match.the(ojy1).start(Timeline::th);
  match.until([&] { return !match.the(ojy1).timeline(); });
  EXPECT_FALSE(match.has(ogun) || match.has(ohorse));
  // This laugh ends the ogun attack; hearing it once shows that the first victim finished its own
  // show and the second did not copy it.
  EXPECT_EQ(match.heard("play laugh5"), 1);
}

}  // namespace
}  // namespace six
