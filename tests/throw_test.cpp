// Throws by the hands and by the roll buttons, up to the opening of the first die.
#include <cmath>

#include "assets/paths.hpp"
#include "match.hpp"

namespace six {
namespace {

// Two opposite corners settle it, since the box and the screen are both upright rectangles.
bool wholly_on_screen(const Match& match, const Actor& actor) {
  const Box screen = Box::of(match.stage.screen_info().size);
  const Box box = actor.box();
  return screen.contains({box.left, box.top}) && screen.contains({box.right, box.bottom});
}

// Not the plain opposite of wholly_on_screen: a box cut by the screen's edge passes neither check.
bool off_screen(const Match& match, const Actor& actor) {
  return !actor.box().overlaps(Box::of(match.stage.screen_info().size));
}

TEST(Throw, LocksSortsSlowsAndShowsTheFaces) {
  Match match;
  // Another colour's hand, even at its rest spot, starts no throw: joueur stays 1 after the tap.
  match.the(ohandw).put_at(kHandRest[w]);
  match.tap(ohandw);
  EXPECT_EQ(match.record.joueur, 1);
  match.toss(2, 5);
  match.tap(ohandb);
  // The lock shows in joueur: 1 before the throw, 111 while the dice roll, and 11 once they lie
  // still.
  EXPECT_EQ(match.record.joueur, 111);
  EXPECT_EQ(match.the(ohandb).frame(), 1);
  EXPECT_EQ(match.the(odice2).spot(), (Point{1050, 700}));

  std::vector<long> speeds;
  // The condition given to until also records: it notes the speed whenever it differs from the
  // last one noted, so the list holds each stage of the slowing once, however many steps it lasts.
  // Rounding keeps tiny differences in the computed length from adding entries.
  match.until([&] {
    const long speed = std::lround(length(match.the(odice1).velocity()));
    if (speeds.empty() || speeds.back() != speed) speeds.push_back(speed);
    return speed == 0;
  });
  EXPECT_THAT(speeds, ElementsAre(80, 60, 45, 30, 15, 0));
  // Tossed as 2 and 5 but recorded as 5 and 2, the larger first. The four dice not yet thrown read
  // 50.
  EXPECT_THAT(match.record.vdice.values, ElementsAre(5, 2, 50, 50, 50, 50));
  EXPECT_EQ(match.the(odice1).image(), Image::sdice5);
  EXPECT_EQ(match.record.joueur, 11);
  EXPECT_THAT(match.host.take_events(), ElementsAre("play srollingdice", "stop shake_dice"));
  EXPECT_GE(match.until([&] { return off_screen(match, match.the(odice1)); }), 18)
      << "a die that nobody can use must still be readable";
}

TEST(Throw, DoubleSixesEarnTwoMorePairsAndNoFourth) {
  Match match({}, kNarrowDisplay);
  match.give_turn(y);
  match.throw_dice({6, 6});
  EXPECT_EQ(match.record.joueur, 334);
  EXPECT_EQ(match.the(odice1).spot(), (Point{420, 280}));
  EXPECT_FALSE(match.has(osdice1));
  match.throw_dice({6, 6});
  EXPECT_EQ(match.record.joueur, 356);
  EXPECT_EQ(match.heard("stop sj"), 1);
  // The third pair of sixes is the last: joueur went to 334 and then 356 as further pairs were
  // earned, and now drops to 33 while the choice of a piece waits.
  match.throw_dice({6, 6});
  EXPECT_EQ(match.record.joueur, 33);
  EXPECT_EQ(match.the(odice6).spot(), (Point{770, 630}));
  EXPECT_TRUE(match.record.die_waits && match.has(ob3));
  EXPECT_THAT(match.host.looping(), IsEmpty());
}

TEST(Throw, EveryPairFromEveryCornerRestsApartAndOnTheScreen) {
  for (const Colour colour : kColours) {
    for (int angle = 0; angle <= 15; ++angle) {
      Match match({}, kNarrowDisplay);
      match.give_turn(colour);
      for (const Pair pair : kPairs) {
        // Sixes are needed here, because they earn the next pair; any lesser throw would leave the
        // later rounds of this loop without a throw to make.
        match.toss(6, 6, angle);
        const Actor& first = match.world.die(dice_of(pair)[0]);
        const Actor& second = match.world.die(dice_of(pair)[1]);
        match.until([&] { return !first.moving(); });
        // The same checks run for every colour, angle and pair, so a failure has to name the
        // three.
        SCOPED_TRACE(testing::Message() << digit(colour) << ' ' << angle << ' ' << index(pair));
        EXPECT_TRUE(wholly_on_screen(match, first) && wholly_on_screen(match, second));
        EXPECT_FALSE(first.box().overlaps(second.box()));
      }
    }
  }
}

TEST(Hands, ShakeClearOfTheButtonsAndWaitOffTheScreenTurnAfterTurn) {
  for (const Size display : kDisplays) {
    for (const Colour colour : kColours) {
      Match match({}, display);
      const Actor& hand = match.world.hand(colour);
      // Looks before it steps, sixteen times over, so the match has moved on when it returns and
      // the calls cannot be reordered freely. The hand's spot must be on the screen, but its box
      // may reach past the edge; only the buttons have to stay clear of it.
      const auto expect_a_clear_shake = [&] {
        for (int i = 0; i < 16; ++i, match.step()) {
          EXPECT_TRUE(Box::of(match.stage.screen_info().size).contains(hand.spot()));
          for (const Kind button : {oquit, owb, oww, owy, owr}) {
            EXPECT_FALSE(hand.box().overlaps(match.the(button).box())) << hand.kind() << button;
          }
        }
      };
      match.give_turn(colour);
      expect_a_clear_shake();
      match.throw_dice({6, 6});
      expect_a_clear_shake();
      // The end of a second pair sends three of the hands out once more, in the path's own
      // coordinates; blue's stays home.
      match.throw_dice({2, 1});
      for (int i = 0; i < 15; ++i, match.step()) EXPECT_TRUE(off_screen(match, hand));
      EXPECT_EQ(hand.spot(),
                colour == b ? match.record.shifted(kHandHome[b]) : paths::hand_out(colour).end());
      match.give_turn(colour);
      // A distance rather than an exact spot, because a shaking hand need not stand right on its
      // rest spot.
      EXPECT_LT(length(hand.spot() - match.record.shifted(kHandRest[colour])), 25);
    }
  }
}

TEST(FirstDie, MovesALoneCandidateButNeverOneInTheYard) {
  Match lone;
  lone.put(ojb2, 10);
  lone.throw_dice({4, 2});
  // With one piece on the route the first die opens no choice: the piece starts on its td1
  // timeline at once, and its marker ob2 never appears.
  EXPECT_EQ(lone.record.td, 2);
  EXPECT_EQ(lone.the(ojb2).timeline(), Timeline::td1);
  EXPECT_EQ(lone.the(osdice1).spot(), (Point{630, 280}));
  EXPECT_FALSE(lone.has(ob2));

  Match yard;
  yard.put(ojb1, 43);
  yard.put(ojb2, 48);
  yard.throw_dice({6, 1});
  // The pieces on 43 and 48 are not offered for the 6, which leaves the third one, still in the
  // yard, as the only candidate. It still waits to be chosen: td stays 0 and ob3 is shown.
  EXPECT_EQ(yard.record.td, 0);
  EXPECT_EQ(yard.record.deencours, 1);
  EXPECT_TRUE(yard.has(ob3) && !yard.has(ob1) && !yard.has(ob2));
}

TEST(RollButton, ThrowsAlongItsPathsWithoutLockingOrSorting) {
  for (const Colour colour : kColours) {
    Match match({}, kNarrowDisplay);
    Actor& button = match.stage.create(of(colour, oboutonb), {60, 455});
    EXPECT_EQ(button.image_speed(), colour == b ? 0.1 : 0);
    match.give_turn(colour);
    // A new screen ignores presses for this many steps, so an earlier tap on the button would be
    // lost.
    match.step(kStepsDeafToPresses);
    match.host.take_events();

    // Both pairs are dictated at once: 6 and 6 for the first tap, which earn a second throw, then
    // 2 and 5 for the next tap.
    match.world.random.dictate(std::array{6, 6, 2, 5});
    match.tap(button.spot());
    // Unlike a throw by the hand, which turns 1 into 111, the button leaves joueur as it was.
    EXPECT_EQ(match.record.joueur, digit(colour));
    EXPECT_EQ(button.image_speed(), 0.1);
    EXPECT_EQ(match.the(odice1).spot(), in_quarter(colour, {1050, 700}));
    match.until([&] { return !button.timeline(); });
    EXPECT_EQ(match.heard("play srollingdice"), colour == b ? 1 : 2);

    match.tap(button.spot());
    EXPECT_EQ(button.timeline(), throw_timeline(colour, Pair::second));
    EXPECT_EQ(button.image_speed(), 0);
    // The third die holds 2 as soon as the button is tapped, in the order thrown. The pair is put
    // as 5, 2 only by the time a piece can be chosen.
    EXPECT_EQ(match.record.vdice[Die::third], 2);
    match.until([&] { return !match.the(odice3).moving(); });
    EXPECT_TRUE(wholly_on_screen(match, match.the(odice3)));
    match.until_choice();
    EXPECT_THAT(match.record.vdice.values, ElementsAre(6, 6, 5, 2, 50, 50));
  }
}

TEST(RollButton, OfYellowAlsoAnswersYellowsHand) {
  Match match;
  const Actor& button = match.stage.create(oboutony, {60, 455});
  match.give_turn(y);
  // The hand throws here and the button is never tapped. Its picture runs at 0.1 after the first
  // two double sixes, when another pair is due, and stops after the third.
  for (const double image_speed : {0.1, 0.1, 0.0}) {
    match.throw_dice({6, 6});
    EXPECT_EQ(button.image_speed(), image_speed);
  }
}

}  // namespace
}  // namespace six
