/*
 * A tap on a hand throws one pair if `pair_to_throw` finds one for its colour. The throw opens and
 * jerks the hand, draws and sorts the faces, launches the two dice and starts a timeline on the
 * hand. For its next pair, the hand is put back by the same jerk reversed and shaken again.
 */
#include "board/hands.hpp"

#include "assets/images.hpp"
#include "assets/paths.hpp"
#include "assets/sounds.hpp"
#include "board/pairs.hpp"
#include "board/roll_buttons.hpp"
#include "board/set_up.hpp"
#include "state/quirks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

struct Toss {
  Point nudge;  ///< The jerk of the hand.
  Point from;
  int least_angle;
  double speed;
};

// Each nudge takes the hand 35 pixels towards the centre (805, 455) on both axes: blue's, from its
// rest at (1270, 720), goes to (1235, 685).
constexpr PerColour<Toss> kTosses{{{
    {{-35, -35}, {1050, 700}, 120, 80},
    {{-35, +35}, {1190, 175}, 210, 70},
    {{+35, +35}, {560, 210}, 300, 80},
    {{+35, -35}, {420, 770}, 30, 70},
}}};
constexpr int kAngleSpread = 15;
constexpr int kAngleBetweenDice = 10;

constexpr int kClosedFrame = 0;
constexpr int kOpenFrame = 1;

void throw_pair(World& world, Colour colour, Pair pair) {
  Record& record = world.record;
  const Toss& toss = kTosses[colour];
  // The flight code replaces the throw code at once, so a second tap on the hand finds no pair
  // until a throw code is set again.
  record.joueur = flight_code(colour);
  open_hand(world, colour);
  world.hand(colour).nudge(toss.nudge);

  // A second or third pair belongs to the same turn, so captures and playable dice from the
  // earlier pairs must survive it.
  if (pair == Pair::first) {
    forget_last_turn(record, colour);
    for (Piece& piece : record.oj[colour]) piece.jouable = {};
  }
  draw_pair(world, pair);
  sort_pair(record, pair);

  // For blue, a draw of 7 sends the first die at 120 + 7 = 127 and the second at 137. The faces
  // are sorted by now, so the first die carries the higher one.
  int dir = toss.least_angle + world.random.draw(0, kAngleSpread);
  for (const Die die : dice_of(pair)) {
    Actor& actor = world.die(die);
    actor.put_at(record.shifted(toss.from));
    actor.depth = depth::kDieFlying;
    actor.launch(dir, toss.speed);
    dir += kAngleBetweenDice;
  }

  if (kQuirks[colour].hand_sets_roll_button) {
    animate_roll_button(world, colour, earns_another_pair(record, pair));
  }
  world.hand(colour).start(throw_timeline(colour, pair));
}

}  // namespace

void install_hands(World& world) {
  for (const Colour colour : kColours) {
    world.stage.on(Event::create, of(colour, Kind::ohandb), [=, &world](Actor&) {
      if (colour != kFirstColour) return put_hand_home(world, colour);
      shake_hand(world, colour);
      begin_first_turn(world);
    });
    world.stage.on(Event::tap, of(colour, Kind::ohandb), [=, &world](Actor&) {
      if (const auto pair = pair_to_throw(world.record, colour)) throw_pair(world, colour, *pair);
    });
  }
}

void open_hand(World& world, Colour colour) {
  world.hand(colour).show({of(colour, Image::shand_threw_b), kOpenFrame});
}

void put_hand_home(World& world, Colour colour) {
  world.hand(colour).put_at(world.record.shifted(kHandHome[colour]));
  world.hand(colour).show({of(colour, Image::shand_threw_b), kClosedFrame});
}

void bring_hand_in(World& world, Colour colour) {
  put_hand_home(world, colour);
  world.hand(colour).follow(paths::hand_in(colour), timing::kHandSpeed);
}

void shake_hand(World& world, Colour colour) {
  world.hand(colour).follow(paths::hand_shake(colour), timing::kShakeSpeed, PathEnd::loop);
  world.platform.loop(Sound::shake_dice);
}

void shake_hand_again(World& world, Colour colour) {
  // Relies on exactly one throw since the hand was last in place; without one, this would shift it
  // 35 pixels outwards.
  world.hand(colour).nudge(-kTosses[colour].nudge);
  shake_hand(world, colour);
}

}  // namespace six
