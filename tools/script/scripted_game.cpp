#include "script/scripted_game.hpp"

#include "game/app.hpp"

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

void ScriptedGame::start_match(const Choices& choices) {
  while (!has(Kind::oplay)) step();
  tap(Kind::oplay);
  tap(nth(Kind::o01facile, index(choices.level) - index(Level::easy)));
  tap(nth(Kind::o2p, choices.colours - 2));
  tap(nth(Kind::oclair, choices.background - 1));
  tap(nth(Kind::opieces1, choices.style - 1));
}

}  // namespace six
