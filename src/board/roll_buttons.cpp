/*
 * A tap on a roll button throws the pair that `pair_to_throw` allows. The faces are drawn, the
 * dice follow numbered paths, and the throw timeline runs on the button itself. The button's image
 * is animated while it invites a throw and still otherwise, so after a throw it stays animated
 * only if the pair earns another.
 */
#include "board/roll_buttons.hpp"

#include "assets/images.hpp"
#include "assets/paths.hpp"
#include "assets/sounds.hpp"
#include "board/hands.hpp"
#include "board/pairs.hpp"
#include "board/set_up.hpp"
#include "state/quirks.hpp"
#include "state/timelines.hpp"

namespace six {
namespace {

constexpr double kInvitingImageSpeed = 0.1;
constexpr double kRollSpeed = 53;
constexpr double kHandJerkSpeed = 80;

/// Unlike a hand, a button neither locks the turn state nor sorts the pair.
void roll_pair(World& world, Actor& button, Colour colour, Pair pair) {
  if (pair == Pair::first) forget_last_turn(world.record, colour);
  draw_pair(world, pair);
  // The two dice take consecutive paths: the first die `kRolls[colour]`, the second that number
  // plus one.
  for (int path = paths::kRolls[colour]; const Die die : dice_of(pair)) {
    world.die(die).follow_absolute(paths::numbered(path++), kRollSpeed);
  }

  // Either the hand jerks or the rolling sound plays, not both: a colour with this quirk gets the
  // jerk on its first pair and the sound on later ones.
  if (kQuirks[colour].roll_button_moves_hand && pair == Pair::first) {
    open_hand(world, colour);
    world.hand(colour).follow(paths::numbered(paths::kStepUpLeft), kHandJerkSpeed);
  } else {
    world.platform.play(Sound::srollingdice);
  }
  animate_roll_button(world, colour, earns_another_pair(world.record, pair));
  button.start(throw_timeline(colour, pair));
}

}  // namespace

void install_roll_buttons(World& world) {
  world.stage.on(Event::create, of(kFirstColour, Kind::oboutonb), [&](Actor&) {
    animate_roll_button(world, kFirstColour, true);
    // The first hand's create handler calls this too; it assigns fixed values, so a second call as
    // the board is built leaves the same state.
    begin_first_turn(world);
  });
  for (const Colour colour : kColours) {
    world.stage.on(Event::tap, of(colour, Kind::oboutonb), [=, &world](Actor& button) {
      if (const auto pair = pair_to_throw(world.record, colour)) {
        roll_pair(world, button, colour, *pair);
      }
    });
  }
}

void animate_roll_button(World& world, Colour colour, bool inviting) {
  for (Actor* button : world.stage.all(of(colour, Kind::oboutonb))) {
    button->show({of(colour, Image::sboutonb), 0, inviting ? kInvitingImageSpeed : 0});
  }
}

}  // namespace six
