/*
 * Drives the game through steps and taps alone. Waiting is done by calling `step`, which keeps the
 * step count true, and `start_match` goes through the menus by tapping one kind after another.
 */
#include "script/scripted_game.hpp"

#include <stdexcept>
#include <string>

#include "game/app.hpp"
#include "state/timing.hpp"

namespace six {

ScriptedGame::ScriptedGame(Size display, WallClock clock)
    : host(display, clock), game_(host, host, built_in_settings()) {}

void ScriptedGame::step(int count) {
  for (int i = 0; i < count; ++i) stage.step();
  steps_ += count;
}

void ScriptedGame::tap(Point point) {
  stage.press(point);
  stage.release();
}

void ScriptedGame::tap(Kind kind) {
  while (has(kind) && !stage.hears(*stage.all(kind).front())) step();
  // The wait also ends if the actor goes away, so its presence is tested again before `front()`.
  if (!has(kind))
    throw std::logic_error("no " + std::string(stage.catalogue()[kind].name) + " to tap");
  tap(stage.all(kind).front()->box().centre());
}

void ScriptedGame::wait_for_main_menu() {
  for (int waited = 0; waited <= timing::kLogo && !has(Kind::oplay); ++waited) step();
}

void ScriptedGame::start_match(const Choices& choices) {
  wait_for_main_menu();
  tap(Kind::oplay);
  // Each choice counts on from its menu's first button: four colours tap the kind two after o2p.
  tap(nth(Kind::o01facile, index(choices.level) - index(Level::easy)));
  tap(nth(Kind::o2p, choices.colours - 2));
  tap(nth(Kind::oclair, choices.background - 1));
  tap(nth(Kind::opieces1, choices.style - 1));
}

}  // namespace six
