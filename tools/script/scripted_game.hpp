#pragma once

#include "game/game.hpp"
#include "script/scripted_host.hpp"

namespace six {

/// What the menus ask.
struct Choices {
  Level level = Level::normal;
  int colours = kColourCount;
  int background = 1;
  int style = 1;
};

inline constexpr Size kWideDisplay{1920, 1080};
inline constexpr Size kNarrowDisplay{1024, 768};

/// The real game on a scripted host, with the gestures that every script needs.
class ScriptedGame {
 public:
  explicit ScriptedGame(Size display = kWideDisplay, WallClock clock = {1, 1, 1});

  void step(int count = 1);
  void tap(Point point);
  /// Taps the middle of the oldest actor of that kind, as a person would: once it hears presses,
  /// which may take some steps.
  void tap(Kind kind);
  void wait_for_main_menu();
  /// Waits for the main menu, and taps from there to the board.
  void start_match(const Choices& choices);

  bool has(Kind kind) const { return !stage.all(kind).empty(); }
  bool on_board() const { return has(Kind::obg); }
  long steps() const { return steps_; }

  ScriptedHost host;

 private:
  Game game_;
  long steps_ = 0;

 public:
  World& world = game_.world();
  Stage& stage = world.stage;
  Record& record = world.record;
};

}  // namespace six
