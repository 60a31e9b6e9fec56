#pragma once

#include <stdexcept>

#include "script/scripted_game.hpp"

namespace six {

/// Something that must always hold did not.
struct Foul : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Watches a game from outside. It must be shown the game after every step and every tap.
class Referee {
 public:
  explicit Referee(const ScriptedGame& game) : game_(game) {}

  /// Throws a `Foul`.
  void check();
  /// Call when the board has been built anew.
  void begin_match();

  long captures() const { return captures_; }
  long triple_captures() const { return triple_captures_; }
  long third_pairs() const { return third_pairs_; }

 private:
  void check_piece(const Piece& piece);
  void check_badge(const Piece& piece) const;
  void check_dice();
  void note_use(Die die);
  void check_props() const;
  void check_progress();
  bool can_tap(const Actor& actor) const;

  const ScriptedGame& game_;
  Record before_;
  int last_die_used_ = 0;
  int steps_owed_ = 0;  ///< Of the move under way.
  long parked_dice_ = 0;
  long last_progress_ = 0;
  long captures_ = 0;
  long triple_captures_ = 0;
  long third_pairs_ = 0;
};

}  // namespace six
