// Picks the layout for the whole run, and shows the logo.
#include "menus/menus.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

void pick_layout(World& world) {
  Record& record = world.record;
  const Size display = world.platform.display_size();
  record.width = display.width;
  record.height = display.height;
  // Without the cast, 1024 by 768 would divide to 1 instead of 1.33.
  record.ratio = static_cast<double>(record.width) / record.height;
  record.origine = record.ratio < kNarrowestWideRatio ? kNarrowOffset : 0;
  // The switch waits until the present event is over, so the record is complete before the narrow
  // logo screen opens.
  if (!record.wide()) world.stage.go_to(Screen::rlogo_43);
}

// Gives the logo a timeline with one moment, which opens the main menu at step kLogo. The
// parameters are captured by value because the handlers outlive this call; the stage is held by
// reference.
void install_logo(Stage& stage, Kind logo, Timeline timeline, Screen main_menu) {
  stage.on(Event::create, logo, [=](Actor& actor) { actor.start(timeline); });
  stage.define(timeline, {{timing::kLogo, [=, &stage](Actor&) { stage.go_to(main_menu); }}});
}

}  // namespace

void install_start_up(World& world) {
  world.stage.on(Event::create, Kind::oratio, [&](Actor&) { pick_layout(world); });
  install_logo(world.stage, Kind::ologoversjeu, Timeline::tlogo, Screen::rmenu);
  install_logo(world.stage, Kind::ologoversjeu43, Timeline::tlogo43, Screen::rmenu_43);
}

}  // namespace six
