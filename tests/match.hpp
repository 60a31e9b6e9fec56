// A match on the real game, with ways to arrange a position and to wait for what follows.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/images.hpp"
#include "board/pairs.hpp"
#include "script/scripted_game.hpp"
#include "state/timelines.hpp"

namespace six {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Colour;
using enum Kind;

inline std::ostream& operator<<(std::ostream& out, Point point) {
  return out << '(' << point.x << ", " << point.y << ')';
}
inline std::ostream& operator<<(std::ostream& out, Kind kind) {
  return out << game_catalogue()[kind].name;
}

inline constexpr std::array kDisplays{kWideDisplay, kNarrowDisplay};

class Match : public ScriptedGame {
 public:
  explicit Match(const Choices& choices = {}, Size display = kWideDisplay) : ScriptedGame(display) {
    start_match(choices);
    host.take_events();
  }

  Actor& the(Kind kind) const { return stage.the(kind); }
  Piece& piece(Kind kind) { return world.piece(the(kind)); }
  std::size_t count(Kind kind) const { return stage.all(kind).size(); }
  long heard(const std::string& event) {
    const std::vector<std::string> events = host.take_events();
    return std::count(events.begin(), events.end(), event);
  }

  /// Puts a piece so many steps along its route; 48 finishes it.
  void put(Kind kind, int casej) {
    Piece& moved = piece(kind);
    const Colour colour = moved.colour();
    moved.casej = casej;
    moved.position =
        casej == kRouteLength ? finished_position(colour) : route_square(colour, casej);
    the(kind).put_at(record.shifted(route_spot(colour, casej)));
    if (casej == kRouteLength && --record.play[colour] == 0) --record.nbjoueurs;
  }

  void put_on_square(Kind kind, int square) {
    put(kind, (square - start_square(piece(kind).colour()) + kRingLength) % kRingLength);
  }

  /// Returns the steps that it took.
  template <class Condition>
  int until(Condition holds) {
    constexpr int kPatience = 1000;
    for (int steps = 0; steps < kPatience; ++steps, step()) {
      if (holds()) return steps;
    }
    throw std::runtime_error("waited in vain");
  }

  void until_turn_of(Colour colour) {
    until([&] { return record.joueur == digit(colour); });
  }

  /// Passes the turn to the colour as the game does, and waits for its hand to come in.
  void give_turn(Colour colour) {
    if (record.joueur == digit(colour)) return;
    host.stop(Sound::shake_dice);
    stage.destroy_all(oshowb);
    record.joueur = move_code(nth(b, (index(colour) + 3) % kColourCount));
    the(oquit).start(Timeline::tpass);
    until([&] { return !the(oquit).timeline(); });
  }

  /// Taps the hand that may throw, once it shakes.
  void toss(int first, int second, int angle = 0) {
    until([&] { return !host.looping().empty(); });
    const auto* const thrower = std::find_if(kColours.begin(), kColours.end(), [&](Colour colour) {
      return pair_to_throw(record, colour).has_value();
    });
    if (thrower == kColours.end()) throw std::runtime_error("nobody may throw");
    world.random.dictate(std::array{first, second, angle});
    tap(of(*thrower, ohandb));
    thrower_ = &world.hand(*thrower);
  }

  /// Throws pair after pair, and stops just after the last throw's last moment.
  void throw_dice(const std::vector<int>& faces) {
    for (std::size_t i = 0; i < faces.size(); i += 2) {
      toss(faces[i], faces[i + 1]);
      const auto throwing = thrower_->timeline();
      until([&] { return thrower_->timeline() != throwing; });
    }
  }

  void until_choice() {
    until([&] { return record.die_waits; });
  }

  void choose(Kind kind) {
    until_choice();
    tap(kind);
  }

 private:
  Actor* thrower_ = nullptr;
};

}  // namespace six
