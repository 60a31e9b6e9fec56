/*
 * Turns a host's input and elapsed time into stage steps and pictures. Time gathers in progress_
 * as parts of a step, and each whole step runs the advert service first and the stage second.
 * While the card shows, it takes the presses and replaces the picture, though the stage keeps
 * stepping beneath it.
 */
#include "game/app.hpp"

#include <algorithm>
#include <utility>

#include "assets/images.hpp"
#include "engine/viewport.hpp"

namespace six {

App::App(Platform& platform, Settings settings) : game_(platform, adverts_, std::move(settings)) {}

void App::press(Point in_window, Size window) {
  if (!adverts_.hears_presses()) return;
  if (adverts_.showing()) {
    adverts_.close();
    return;
  }
  Stage& stage = game_.stage();
  stage.press(Viewport::fit(stage.screen_info().size, window).to_screen(in_window));
}

void App::release() { game_.stage().release(); }

void App::press_left_key() {
  if (!adverts_.showing()) game_.stage().press_left_key();
}

void App::advance(double seconds) {
  // At 30 steps a second, 0.1 s adds 3 steps, while 2 s would add 60 and is cut to 4.
  progress_ += std::clamp(seconds * kStepsPerSecond, 0.0, kMostStepsAtOnce);
  while (progress_ >= kStepDone) {
    progress_ -= kStepDone;
    adverts_.step();
    game_.stage().step();
  }
}

DrawList App::picture_at(double progress) const {
  if (!adverts_.showing()) return draw(game_.stage(), progress);
  const Size screen = game_.stage().screen_info().size;
  const Point centre = Box::of(screen).centre();
  return {screen, {{Image::stable, 0, centre - kCentre}, {Image::srules, 0, centre}}};
}

DrawList App::sparing_picture() const {
  return picture_at(game_.stage().travels() ? progress_ : kStepDone);
}

// The advert service counts in steps, so a host that slept during a load or a deaf spell would
// freeze it there.
bool App::at_rest() const {
  return game_.stage().at_rest() && !adverts_.loading() && adverts_.hears_presses();
}

}  // namespace six
