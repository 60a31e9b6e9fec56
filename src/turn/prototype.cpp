/*
 * Defines a timeline for each colour that walks its first piece square by square, and one more
 * that slows the third pair of dice. A walk keeps its counters in the colour's `PrototypeTurn`,
 * whose two faces must be set before the timeline starts. One pass sets the piece off, advances
 * its recorded position and then either rewinds for another pass or hands the throw on.
 */
#include "turn/prototype.hpp"

#include <cstddef>
#include <utility>
#include <vector>

#include "assets/images.hpp"
#include "assets/paths.hpp"
#include "assets/sounds.hpp"
#include "board/roll_buttons.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

/// The dice leave towards the next thrower's corner, the same points in both layouts.
constexpr PerColour<Point> kCorners{{{{1300, 1000}, {1300, 0}, {200, 0}, {200, 1000}}}};
constexpr double kLeavingSpeed = 40;

void begin(World& world, PrototypeTurn& turn, Actor& /*runner*/, Colour /*colour*/) {
  turn.test = 1;
  // With faces 3 and 4, `test` runs from 1 to 7, which makes seven passes. The check comes after
  // the step, so even a sum of 0 walks once.
  turn.test2 = turn.vdice1 + turn.vdice2;
  if (is_face(turn.vdice1)) world.die(Die::first).show({Image::sdice1, turn.vdice1 - 1});
  if (is_face(turn.vdice2)) world.die(Die::second).show({Image::sdice1, turn.vdice2 - 1});
}

/// It knows no home column: blue walks on the spot from its last ring square, the others stop.
void set_off(World& world, PrototypeTurn& turn, Actor& /*runner*/, Colour colour) {
  const Piece& piece = world.record.piece(colour, 1);
  if (piece.position == last_ring_square(colour)) {
    // This ends the walk at the check that closes the current pass.
    if (colour != Colour::b) turn.test = turn.test2;
  } else if (on_ring(piece.position)) {
    const Point to = ring_spot((piece.position + 1) % kRingLength);
    world.actor(piece).follow(paths::step(ring_spot(piece.position), to), timing::kSlowWalkSpeed);
  }
  world.platform.play(Sound::sj);
}

void advance(World& world, PrototypeTurn& /*turn*/, Actor& /*runner*/, Colour colour) {
  int& position = world.record.piece(colour, 1).position;
  // Blue counts on past the ring; `on_ring` then fails, so `set_off` moves its actor no further.
  if (++position == kRingLength && colour != Colour::b) position = 0;
}

void step_again_or_pass(World& world, PrototypeTurn& turn, Actor& runner, Colour colour) {
  if (turn.test < turn.test2) {
    ++turn.test;
    // Going back 7 steps from step 7 makes step 1 the next to run, so `begin` does not reset the
    // counters.
    return runner.rewind(timing::kPrototype.period());
  }
  // A sum of 12 takes a double six, which keeps the throw with the same colour.
  const Colour thrower = turn.test2 == 2 * kSix ? colour : next(colour);
  animate_roll_button(world, thrower, true);
  world.record.joueur = throw_code(thrower, Pair::first);
  for (const Die die : dice_of(Pair::first))
    world.die(die).head_for(kCorners[thrower], kLeavingSpeed);
}

void install_turn(World& world, Colour colour) {
  const auto at = [&](int step, void (*action)(World&, PrototypeTurn&, Actor&, Colour)) {
    return Moment{step, [=, &world](Actor& runner) {
                    // The turn is looked up as the moment runs, so faces set after installation
                    // count.
                    action(world, world.record.prototype[colour], runner, colour);
                  }};
  };
  constexpr timing::Walk kWhen = timing::kPrototype;
  world.stage.define(prototype_timeline(colour),
                     {at(0, begin), at(kWhen.set_off, set_off), at(kWhen.advance, advance),
                      at(kWhen.stepped, step_again_or_pass)});
}

void install_dice_test(World& world) {
  // Index 3 is step 9, where the dice drop to speed 15: the faces appear one moment before they
  // stop.
  constexpr std::size_t kFacesMoment = 3;
  std::vector<Moment> moments;
  for (std::size_t moment = 0; moment < timing::kSlowing.size(); ++moment) {
    const auto slow = [&world, moment, speed = timing::kSlowing[moment]](Actor&) {
      for (const Die die : dice_of(Pair::third)) world.die(die).set_speed(speed);
      if (moment != kFacesMoment) return;
      world.die(Die::fifth).show({Image::sdice5});
      world.die(Die::sixth).show({Image::sdice3});
    };
    moments.push_back({timing::kDiceTest[moment], slow});
  }
  world.stage.define(Timeline::Tdicetest, std::move(moments));
}

}  // namespace

void install_prototype(World& world) {
  for (const Colour colour : kColours) install_turn(world, colour);
  install_dice_test(world);
}

}  // namespace six
