/*
 * Walks the start-up screens and the menus by taps and a key, and checks them by the screen's
 * name, the spots of actors, the host's events and the record. Each test builds games of its own,
 * so nothing carries over between them. The host's events pile up until take_events empties them,
 * so a test that judges one tap alone takes the old ones first.
 */
#include "match.hpp"

namespace six {
namespace {

// Starts on the main menu, past the logo; a test that must see the logo uses ScriptedGame itself.
class Menus : public ScriptedGame {
 public:
  explicit Menus(Size display = kWideDisplay) : ScriptedGame(display) { wait_for_main_menu(); }
  std::string_view screen() const { return stage.screen_info().name; }
  Point spot(Kind kind) const { return stage.the(kind).spot(); }
};

TEST(StartUp, PicksTheLayoutByTheDisplay) {
  struct Case {
    Size display;
    int origine;
    std::string_view logo;
    std::string_view menu;
  };
  // The widths 700 and 699 at the same height sit on either side of the change of layout. The
  // third display is wider than both and still gets the narrow one, so the width alone does not
  // decide.
  for (const Case& c :
       {Case{{700, 400}, 0, "rlogo", "rmenu"}, Case{{699, 400}, 210, "rlogo_43", "rmenu_43"},
        Case{{1080, 1920}, 210, "rlogo_43", "rmenu_43"}}) {
    ScriptedGame game(c.display);
    EXPECT_EQ(game.record.origine, c.origine);
    EXPECT_EQ(game.stage.screen_info().name, c.logo);
    game.step(60);
    EXPECT_EQ(game.stage.screen_info().name, c.menu);
  }
}

TEST(MainMenu, OpensThePageAndAsksBeforeEndingTheGame) {
  Menus menus(kNarrowDisplay);
  menus.tap(ofb);
  EXPECT_THAT(menus.host.take_events(), ElementsAre("advert init", "advert load", "link"));

  menus.tap(oquit1);
  // The quit button is hidden but stays on the stage, so its flag is read where the others are
  // looked for.
  EXPECT_FALSE(menus.has(oplay) || menus.has(ofb) || menus.stage.the(oquit1).visible);
  EXPECT_EQ(menus.spot(oyesmenu), (Point{240, 600}));
  menus.tap(onomenu);
  EXPECT_TRUE(menus.has(oplay) && menus.stage.the(oquit1).visible && !menus.has(squitbanor));
  EXPECT_THAT(menus.host.take_events(), ElementsAre("advert init", "advert load"));

  menus.tap(oquit1);
  menus.tap(oyesmenu);
  EXPECT_TRUE(menus.stage.ended());
}

TEST(Menus, OfferAnAdvertOnlyWhenReadyAndTwiceOnTheWidePlayerMenu) {
  Menus wide;
  wide.host.take_events();
  wide.host.advert_status = "ready";
  wide.tap(oplay);
  EXPECT_THAT(wide.host.take_events(), ElementsAre("advert status"));
  // The case of the letters counts: "ready" brought no show above, "Ready" does.
  wide.host.advert_status = "Ready";
  wide.tap(o02normal);
  EXPECT_THAT(wide.host.take_events(),
              ElementsAre("advert status", "advert show", "advert status", "advert show"));

  Menus narrow(kNarrowDisplay);
  narrow.tap(oplay);
  narrow.host.take_events();
  narrow.tap(o02normal);
  EXPECT_THAT(narrow.host.take_events(), ElementsAre("advert status"));
}

TEST(Menus, ASecondTapAtOnceChoosesNothingThatTheFirstBroughtUp) {
  struct Case {
    std::vector<Kind> path;
    Kind first;
    Kind second;
    Kind offered;  ///< What comes up under the second finger.
  };
  for (const Case& c :
       {Case{{oplay}, o02normal, o02normal, o3p}, Case{{oplay}, o01facile, o03guerre, o4p},
        Case{{oplay, o02normal, o3p}, o05, o05, opieces2}}) {
    Menus menus;
    for (const Kind kind : c.path) menus.tap(kind);
    // Read before the first tap, which may take this actor away. The check that the new actor
    // covers the same point matters too: without it the second tap could miss, and the test would
    // pass for nothing.
    const Point second = menus.spot(c.second);
    menus.tap(c.first);
    ASSERT_TRUE(menus.stage.the(c.offered).box().contains(second));
    menus.tap(second);
    EXPECT_TRUE(menus.has(c.offered)) << c.offered << " was chosen";
  }
}

TEST(LevelMenu, AnswersTheKeyThatTheMainMenuIgnores) {
  Menus menus;
  menus.stage.press_left_key();
  EXPECT_EQ(menus.screen(), "rmenu");
  menus.tap(oplay);
  menus.stage.press_left_key();
  EXPECT_EQ(menus.screen(), "remenu2");
  EXPECT_EQ(menus.record.niveau, Level::war);
  EXPECT_EQ(menus.record.niveaubackgrnd, 18);
}

TEST(Menus, LeadBackAndFitTheNarrowLayout) {
  Menus menus(kNarrowDisplay);
  menus.tap(oplay);
  menus.tap(ofleche0);
  EXPECT_EQ(menus.screen(), "rmenu_43");
  menus.tap(oplay);
  EXPECT_EQ(menus.spot(o01facile), (Point{205, 315}));
  EXPECT_EQ(menus.stage.the(o01facile).scale, 0.85);
  menus.tap(o01facile);
  menus.tap(ofleche1);
  EXPECT_EQ(menus.screen(), "rmenu15_43");
  menus.tap(o01facile);
  EXPECT_EQ(menus.spot(o4p), (Point{985, 315}));

  menus.tap(o3p);
  EXPECT_EQ(menus.stage.actors().size(), 10) << "the tap also chose the background under it";
  EXPECT_EQ(menus.spot(oclair), (Point{200, 150}));
  EXPECT_EQ(menus.spot(o09), (Point{998, 550}));
  menus.tap(ofleche2);
  // The same count as on the way in, so going back leaves no extra actors behind.
  EXPECT_EQ(menus.stage.actors().size(), 10);
  menus.tap(o05);
  EXPECT_EQ(menus.spot(opieces3), (Point{936, 380}));
  menus.tap(ofleche3);
  EXPECT_FALSE(menus.has(opieces1));
  menus.tap(o08);
  EXPECT_EQ(menus.record.backgrnd, 8);
  EXPECT_EQ(menus.record.nbjoueurs, 2);
}

}  // namespace
}  // namespace six
