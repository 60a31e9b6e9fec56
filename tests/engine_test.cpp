// The engine on its own, with a toy catalogue.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "assets/spots.hpp"
#include "engine/draw_list.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/viewport.hpp"

namespace six {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These ids follow the order of the entries in the fixture's tables below, so a new entry needs
// its id and its place to agree.
constexpr Kind kBall{0};
constexpr Kind kButton{1};
constexpr Kind kWall{2};
constexpr Image kPicture{0};
constexpr Screen kFirstScreen{0};
constexpr Screen kSecondScreen{1};
constexpr Timeline kOne{0};
constexpr Timeline kOther{1};

// The tables are declared before the stage because members are initialised in order and the stage
// is built from them. Each test gets a fresh stage, log and step count.
class Engine : public testing::Test {
 protected:
  // The button's depth of 5 puts it behind the ball at 0. The wall has no look and is solid, which
  // is what the ball's collision handler meets.
  const std::array<KindInfo, 3> kinds{{
      {kBall, "ball", Look{kPicture}, 0, Box::centred(20, 20)},
      {kButton, "button", Look{kPicture}, 5, Box::centred(100, 100)},
      {kWall, "wall", {}, 0, Box::centred(200, 200), Nature::solid},
  }};
  const std::array<ImageInfo, 1> images{{{kPicture, "picture", 4}}};
  const std::array<ScreenInfo, 2> screens{{
      {"first", {400, 300}, {}, {}, {}},
      {"second", {400, 300}, {}, {}, {{kButton, {10, 10}}, {kBall, {50, 50}}}},
  }};
  Stage stage{{kinds, images, screens}};
  std::vector<std::string> log;
  int now = 0;

  Engine() { stage.open(kFirstScreen); }

  // The handler copies its text but reads the step count when it runs, so an entry tells when the
  // event came, not when the handler was made.
  Handler note(const std::string& what) {
    return [=, this](Actor&) { log.push_back(what + std::to_string(now)); };
  }
  void step(int count = 1) {
    for (; count > 0; --count) {
      // The count goes up before the stage steps, so the first step logs as 1, while a press
      // between steps logs the number of the last one.
      ++now;
      stage.step();
    }
  }
  /// Lets the actors that are there grow old enough to hear presses.
  void age() { step(kStepsDeafToPresses); }
};

TEST_F(Engine, TapReachesTheActorsThatWereVisibleUnderItWhenItCame) {
  Actor& hidden = stage.create(kBall, {50, 50});
  hidden.visible = false;
  stage.create(kButton, {50, 50});
  stage.create(kButton, {60, 60});
  stage.create(kButton, {250, 50});
  stage.on(Event::tap, kBall, note("ball"));
  // The handler shows the ball and adds a button under the same press, and neither may hear it. It
  // also reads its own spot after destroying itself, so a destroyed actor must last until the
  // event is over.
  stage.on(Event::tap, kButton, [&](Actor& self) {
    log.emplace_back("button");
    hidden.visible = true;
    stage.destroy(self);
    stage.create(kButton, self.spot());
  });
  age();
  stage.press({50, 50});
  // The buttons at (50, 50) and (60, 60) both cover the press; the one at (250, 50) starts at x =
  // 200 and misses it.
  EXPECT_THAT(log, ElementsAre("button", "button"));
}

TEST_F(Engine, PressOutsideTheScreenIsIgnoredAndAHeldOneRepeats) {
  stage.create(kButton, {0, 0});
  stage.on(Event::held, kButton, note("held"));
  age();
  // The point is within the button's box, which reaches to x = -50, so only the screen's edge can
  // rule the press out.
  stage.press({-1, 10});
  step();
  stage.press({10, 10});
  step(2);
  stage.release();
  step();
  // The good press comes after one more step than the ageing. Held events come with steps and not
  // with the press itself, so they log one and two steps later, and none follows the release.
  const int pressed = kStepsDeafToPresses + 1;
  EXPECT_THAT(
      log, ElementsAre("held" + std::to_string(pressed + 1), "held" + std::to_string(pressed + 2)));
}

TEST_F(Engine, ANewActorIgnoresPressesThatBeginInItsFirstSteps) {
  constexpr int kDeaf = kStepsDeafToPresses;
  stage.on(Event::tap, kButton, [&](Actor& self) {
    note("button")(self);
    if (stage.all(kBall).empty()) stage.create(kBall, self.spot());
  });
  stage.on(Event::tap, kBall, note("ball"));
  stage.on(Event::held, kBall, note("held"));
  Actor& hidden = stage.create(kButton, {50, 50});
  // Age counts from creation even while an actor is invisible, which is why it can hear as soon as
  // it is shown.
  hidden.visible = false;
  age();
  EXPECT_TRUE(stage.at_rest());

  // Shown again, the button hears at once; the ball that its tap makes hears no second finger.
  hidden.visible = true;
  stage.press({50, 50});
  stage.press({50, 50});
  EXPECT_FALSE(stage.at_rest());
  stage.release();
  EXPECT_FALSE(stage.at_rest()) << "steps must run for the ball to come to hear";
  // This leaves the ball one step short of hearing, so the next press reaches the button alone.
  step(kDeaf - 1);
  stage.press({50, 50});
  step(3);  // The ball is old enough now, but this press began before.
  stage.release();
  EXPECT_TRUE(stage.at_rest());

  // A new press after the release is heard by both, at step 2 * kDeaf + 2, and the ball's held
  // event follows one step later.
  stage.press({50, 50});
  step();
  const auto at = [](const char* what, int step) { return what + std::to_string(step); };
  EXPECT_THAT(log, ElementsAre(at("button", kDeaf), at("button", kDeaf),
                               at("button", 2 * kDeaf - 1), at("button", 2 * kDeaf + 2),
                               at("ball", 2 * kDeaf + 2), at("held", 2 * kDeaf + 3)));
}

TEST_F(Engine, StartedTimelineWaitsForTheNextStepOnAnyActor) {
  Actor& older = stage.create(kBall, {});
  Actor& runner = stage.create(kBall, {});
  Actor& younger = stage.create(kBall, {});
  stage.define(kOther, {{0, note("other")}});
  stage.define(kOne, {{0,
                       [&](Actor&) {
                         // The three actors come before, at and after the running one in creation
                         // order, yet all must wait until step 2. Starting kOther on the runner
                         // also drops the rest of kOne, so "replaced" is never logged.
                         for (Actor* actor : {&older, &runner, &younger}) actor->start(kOther);
                         log.emplace_back("ran on");
                       }},
                      {1, note("replaced")}});
  runner.start(kOne);
  step(3);
  EXPECT_THAT(log, ElementsAre("ran on", "other2", "other2", "other2"));
  EXPECT_EQ(runner.timeline(), std::nullopt);
}

TEST_F(Engine, RewindRunsAMomentAgainThatManyStepsLater) {
  // A delay of 10 puts moment 0 on step 11 and moment 3 on step 14. Going back 2 makes moment 3
  // due again on step 16. The log then holds three entries, so the size test stops it from
  // repeating for ever.
  stage.define(kOne, {{0, note("a")}, {3, [&](Actor& self) {
                                         note("b")(self);
                                         if (log.size() == 2) self.rewind(2);
                                       }}});
  stage.create(kBall, {}).start(kOne, 10);
  step(20);
  EXPECT_THAT(log, ElementsAre("a11", "b14", "b16"));
}

TEST_F(Engine, MomentMayDestroyItsOwnActorAndOnesYetToRun) {
  stage.define(kOne, {{0, [&](Actor& self) {
                         stage.destroy_all(kBall);
                         // So many new actors make the stage's list grow while a step is going
                         // through it, which must not upset the running moment.
                         for (int i = 0; i < 100; ++i) stage.create(kButton, self.spot());
                         log.emplace_back("ran");
                       }}});
  stage.create(kBall, {}).start(kOne);
  // The second ball is due in the same step, but the first one's moment destroys it, so "ran"
  // appears once.
  stage.create(kBall, {}).start(kOne);
  step(2);
  EXPECT_THAT(log, ElementsAre("ran"));
  EXPECT_EQ(stage.actors().size(), 100);
}

TEST_F(Engine, ScreenChangesOnceAfterTheEventWithEveryActorThereBeforeTheFirstHandler) {
  stage.create(kBall, {50, 50});
  stage.create(kBall, {50, 50});
  stage.on(Event::tap, kBall, [&](Actor&) {
    // The change waits for the end of the event: both balls still log "first", and the two
    // requests lead to one start.
    stage.go_to(kSecondScreen);
    log.emplace_back(stage.screen_info().name);
  });
  // The button is the first actor listed for the new screen, so seeing 2 actors proves that the
  // ball was already there.
  stage.on(Event::create, kButton,
           [&](Actor&) { log.push_back(std::to_string(stage.actors().size()) + " actors"); });
  stage.on_start(kSecondScreen, [&] { log.emplace_back("start"); });
  age();
  stage.press({50, 50});
  stage.press({50, 50});  // The new screen's ball lies under it, but is too young to hear.
  EXPECT_THAT(log, ElementsAre("first", "first", "2 actors", "start"));
  age();
  stage.press({50, 50});
  // Only this entry is checked, because the same tap asks for the second screen again and adds
  // further entries after it.
  EXPECT_EQ(log.at(4), "second");
}

TEST_F(Engine, PathsStopLoopOrCarryOn) {
  // The path is 30 + 40 = 70 long and four steps of 25 cover 100. Stopping ends at an offset of
  // (30, 40) from the actor's spot. Looping uses the spare 30 on the first leg again, giving (30,
  // 0), and carrying on adds that leg to the end, giving (60, 40).
  static constexpr Path kCorner{{100, 100}, {130, 100}, {130, 140}};
  const auto after_four_steps = [&](auto start) {
    Actor& actor = stage.create(kBall, {5, 5});
    start(actor);
    step(4);
    return actor.spot();
  };
  EXPECT_EQ(after_four_steps([](Actor& a) { a.follow(kCorner, 25); }), (Point{35, 45}));
  EXPECT_EQ(after_four_steps([](Actor& a) { a.follow(kCorner, 25, PathEnd::loop); }),
            (Point{35, 5}));
  EXPECT_EQ(after_four_steps([](Actor& a) { a.follow(kCorner, 25, PathEnd::carry_on); }),
            (Point{65, 45}));
  EXPECT_EQ(after_four_steps([](Actor& a) { a.follow_absolute(kCorner, 25); }), (Point{130, 140}));
}

TEST_F(Engine, BounceMirrorsTheFlightAtTheWall) {
  stage.on_collision(kBall, [](Actor& ball, const Actor& wall) { ball.bounce_off(wall.box()); });
  // The wall's near face is at 210 - 100 = 110 and the ball reaches 10 from its centre, so the
  // centre turns back at x = 100.
  stage.create(kWall, {210, 0});
  Actor& ball = stage.create(kBall, {0, 0});
  ball.launch(30, 80);
  step(2);
  // Two steps of 80 at 30 degrees would reach x = 138.6; the 38.6 beyond 100 is folded back to
  // about 61.4. The height is untouched, and is negative because y grows downwards.
  const double unhindered = 160 * std::sqrt(3) / 2;
  EXPECT_NEAR(ball.spot().x, 100 - (unhindered - 100), 1e-9);
  EXPECT_NEAR(ball.spot().y, -80, 1e-9);
  EXPECT_NEAR(length(ball.velocity()), 80, 1e-9);
  EXPECT_LT(ball.velocity().x, 0);
}

TEST_F(Engine, DrawingGlidesThroughMotionButNotThroughAJump) {
  Actor& ball = stage.create(kBall, {0, 0});
  // Frame 3 advanced by 1.5 is 4.5, which wraps round the four frames to 0.5 and so is drawn as
  // frame 0.
  ball.show({kPicture, 3, 1.5});
  ball.launch(0, 10);
  step();
  EXPECT_THAT(draw(stage, 0.5).sprites, ElementsAre(Sprite{kPicture, 0, {5, 0}}));
  ball.put_at({200, 0});
  EXPECT_EQ(draw(stage, 0.5).sprites.at(0).spot, (Point{200, 0}));
  ball.visible = false;
  EXPECT_THAT(draw(stage).sprites, IsEmpty());
}

TEST_F(Engine, DrawingGoesBackToFrontAndShowsTwinsOnce) {
  stage.create(kBall, {1, 1});
  stage.create(kBall, {1, 1});
  stage.create(kButton, {2, 2});
  EXPECT_THAT(draw(stage).sprites,
              ElementsAre(Sprite{kPicture, 0, {2, 2}}, Sprite{kPicture, 0, {1, 1}}));
}

TEST(Heading, AgreesWithTheMathsLibraryAtEveryWholeDegree) {
  // A few units in the last place: the series is summed until its terms are lost in the sum, so
  // one that is cut short falls outside this.
  constexpr double kBound = 2e-15;
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    EXPECT_NEAR(heading(degrees).x, std::cos(radians), kBound) << degrees;
    // The sine is negated because headings turn anticlockwise on a screen whose y grows downwards.
    EXPECT_NEAR(heading(degrees).y, -std::sin(radians), kBound) << degrees;
  }
}

TEST(Length, AgreesWithTheMathsLibraryToTheLastPlaceAcrossTheScreen) {
  // No path's leg and no heading's distance is longer than the wide screen's diagonal, so this
  // sweeps every length the game meets. Coming down from above, the root stops on the true one or
  // the double beside it: one unit in the last place, at most epsilon times the root. A loop cut
  // short falls outside this.
  constexpr double kUnit = std::numeric_limits<double>::epsilon();
  double worst = 0;
  Point at;
  for (double x = 0; x <= kWideScreen.width; x += 1.1) {
    // Starting y above zero keeps the root from being zero, as it divides the error below.
    for (double y = 0.5; y <= kWideScreen.height; y += 2.3) {
      const double root = std::sqrt(x * x + y * y);
      const double off = std::abs(length({x, y}) - root) / (kUnit * root);
      if (!(off <= worst)) {
        worst = off;
        at = {x, y};
      }
    }
  }
  EXPECT_LE(worst, 1) << at.x << ", " << at.y;
}

TEST_F(Engine, RestsOnceNothingVisibleStirsAndAnAnimationOfSomeRoundsSettlesOnItsFirstFrame) {
  Actor& ball = stage.create(kBall, {0, 0});
  // Two rounds of four frames make 8. From frame 1 at half a frame a step, 13 steps reach 7.5,
  // which shows frame 3, and the 14th reaches 8 and settles on frame 0.
  ball.show({kPicture, 1, 0.5, 2});
  step(13);
  EXPECT_EQ(ball.frame(), 3);
  EXPECT_FALSE(stage.at_rest());
  step();
  EXPECT_EQ(ball.frame(), 0);
  EXPECT_TRUE(stage.at_rest());

  Actor& for_ever = stage.create(kBall, {50, 50});
  for_ever.show({kPicture, 0, 0.5});
  step(100);
  EXPECT_FALSE(stage.at_rest());
  // An unseen animation does not prevent rest, but a timeline does, even on an invisible actor.
  for_ever.visible = false;
  EXPECT_TRUE(stage.at_rest());
  for_ever.start(kOne);
  EXPECT_FALSE(stage.at_rest());
}

TEST_F(Engine, RestsOnlyOnceTheLastStepOfAMotionHasBeenDrawnButAtOnceAfterAJump) {
  static constexpr Path kAcross{{0, 0}, {50, 0}};
  Actor& ball = stage.create(kBall, {5, 5});
  // Ageing first means that the ball's deafness to presses cannot be what holds off rest later.
  age();
  ball.follow(kAcross, 25);
  step(2);
  EXPECT_FALSE(ball.moving());
  // The last step went from x = 30 to 55, so half way through the glide is 42.5 although the
  // motion is over.
  EXPECT_EQ(draw(stage, 0.5).sprites.at(0).spot, (Point{42.5, 5}));
  EXPECT_FALSE(stage.at_rest()) << "the glide into the end is still to be drawn";
  step();
  EXPECT_TRUE(stage.at_rest());
  ball.put_at({200, 5});
  EXPECT_TRUE(stage.at_rest());
}

TEST(Viewport, CentresTheScreenInAPortraitWindow) {
  // The width limits the scale to 200 / 400 = 0.5, so the picture is 150 high and leaves (1000 -
  // 150) / 2 = 425 above and below.
  const Viewport viewport = Viewport::fit({400, 300}, {200, 1000});
  EXPECT_EQ(viewport.to_screen({0, 425}), (Point{0, 0}));
  EXPECT_EQ(viewport.to_screen({200, 575}), (Point{400, 300}));
}

TEST(Random, DrawsTheKnownValuesOfSeedZero) {
  // The widest range reads the low 31 bits of the generator's first outputs (0xe220a8397b1dcdaf,
  // 0x6e789e6aa1b965f4, ...); a die reads their remainder by six.
  struct Case {
    int low;
    int high;
    std::vector<int> draws;
  };
  // The first output leaves 1 by six, so the die shows 1 + 1 = 2; the second leaves 0 and shows 1.
  // The remainder is that of the whole output: the second one's low bits alone, 565798388, would
  // leave 2 and show 3.
  for (const Case& c :
       {Case{1, 6, {2, 1, 2, 5, 2, 1, 6, 3, 6, 3}},
        Case{0, std::numeric_limits<int>::max(), {2065550767, 565798388, 607567, 1917616620}}}) {
    Random random(0);
    std::vector<int> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(random.draw(c.low, c.high));
    EXPECT_EQ(draws, c.draws) << "the generator from seed 0, " << c.low << " to " << c.high;
  }
}

TEST(Random, IsEvenFromSeedZeroAndGoesOnAfterDictatedValues) {
  Random random(0);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) ++counts.at(static_cast<std::size_t>(random.draw(1, 6) - 1));
  // The standard deviation is about 91 for each face, so 400 is a wide margin, and the fixed seed
  // makes the result the same on each run.
  for (const int count : counts) EXPECT_NEAR(count, 10000, 400);

  // The copy is taken before any value is dictated, so the last check shows that dictated values
  // use up none of the generator's own.
  Random twin = random;
  random.dictate(std::array{4, 99});
  EXPECT_EQ(random.draw(1, 6), 4);
  // The dictated 99 is above the range and comes out as its highest value.
  EXPECT_EQ(random.draw(1, 6), 6);
  EXPECT_EQ(random.draw(0, 1 << 30), twin.draw(0, 1 << 30));
}

}  // namespace
}  // namespace six
