// The game in real time, as a host sees it.
#include "game/app.hpp"

#include "assets/spots.hpp"
#include "match.hpp"

namespace six {
namespace {

constexpr Point kMiddleCard = kCardSpots[1];

struct Running {
  explicit Running(const std::string& ad_unit) : app(host, {ad_unit, "page"}) {
    for (int frame = 0; frame < 600 && !(shows(Image::splay) && app.at_rest()); ++frame) {
      app.advance(1.0 / 60);
    }
  }
  void tap(Point point) {
    app.press(point, kWideScreen);
    app.release();
  }
  /// Runs the frames of a person's look: long enough for what came up to hear presses.
  void look() {
    for (int step = 0; step <= kStepsDeafToPresses; ++step) app.advance(1.0 / kStepsPerSecond);
  }
  bool shows(Image image) const {
    const std::vector<Sprite> sprites = app.picture().sprites;
    return std::any_of(sprites.begin(), sprites.end(), [&](auto& s) { return s.image == image; });
  }

  ScriptedHost host{kWideDisplay, {}};
  App app;
};

TEST(HouseCard, CoversTheScreenOnceForEachLoadAndADoubleTapOnlyBringsItOrClosesIt) {
  Running running("house");
  running.tap(kPlaySpot);
  running.tap(kMiddleCard);  // The second tap of a double tap comes too soon for the card.
  EXPECT_TRUE(running.shows(Image::srules));
  EXPECT_FALSE(running.app.at_rest());
  running.look();
  running.app.press_left_key();
  running.tap(kMiddleCard);
  running.tap(kMiddleCard);  // Nor does it pick a level that nobody has seen yet.
  EXPECT_TRUE(running.shows(Image::slevel));
  EXPECT_FALSE(running.app.at_rest());
  running.look();
  running.tap(kMiddleCard);
  EXPECT_TRUE(running.shows(Image::splayers));
}

TEST(HouseCard, IsNeverReadyWithoutAnAdUnit) {
  Running running("");
  running.tap(kPlaySpot);
  EXPECT_TRUE(running.shows(Image::slevel));
}

TEST(App, DropsTheTimeOfAStall) {
  ScriptedHost host{kWideDisplay, {}};
  App app(host);
  const DrawList logo = app.picture();
  app.advance(3600);
  EXPECT_EQ(app.picture(), logo);
}

TEST(App, RestsInAMenuAndDrawsBetweenStepsOnTheBoard) {
  Running running("");
  EXPECT_TRUE(running.app.at_rest());
  for (const Point point : {kPlaySpot, kMiddleCard, kMiddleCard, kMiddleCard, kMiddleCard}) {
    running.tap(point);
    running.look();
  }
  EXPECT_FALSE(running.app.at_rest());
  for (int frame = 0; frame < 12; ++frame) {
    const DrawList before = running.app.picture();
    running.app.advance(1.0 / 120);
    EXPECT_NE(running.app.picture(), before);
  }
}

// While blue's hand shakes, round its loop, waiting for its throw, the sparing picture changes once
// a step; once the hand throws, what travels glides between steps.
TEST(App, SparesPicturesWhileOnlyALoopMovesAndGlidesWhileSomethingTravels) {
  Running running("");
  for (const Point point : {kPlaySpot, kMiddleCard, kMiddleCard, kMiddleCard, kMiddleCard}) {
    running.tap(point);
    running.look();
  }
  const auto changes_in_twelve_half_steps = [&] {
    int changes = 0;
    for (int frame = 0; frame < 12; ++frame) {
      const DrawList before = running.app.sparing_picture();
      running.app.advance(1.0 / 60);
      if (running.app.sparing_picture() != before) ++changes;
    }
    return changes;
  };
  const int shaking = changes_in_twelve_half_steps();
  EXPECT_GE(shaking, 5);
  EXPECT_LE(shaking, 6);
  running.tap(kHandRest[Colour::b]);
  running.app.advance(1.0 / kStepsPerSecond);
  EXPECT_EQ(changes_in_twelve_half_steps(), 12);
}

}  // namespace
}  // namespace six
