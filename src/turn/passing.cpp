// The end of every turn: applause for the first finisher, the end of the match, the next colour.
#include "board/colour_buttons.hpp"
#include "board/dialogs.hpp"
#include "board/hands.hpp"
#include "board/share_markers.hpp"
#include "board/stacks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"
#include "turn/turn.hpp"

namespace six {
namespace {

void give_turn(World& world, Colour colour) {
  Record& record = world.record;
  bring_hand_in(world, colour);
  for (const Die die : kDice) {
    if (record.vdice[die] != kNotThrown) world.die(die).put_at(record.shifted(kDicePark));
  }
  record.joueur = throw_code(colour, Pair::first);
  bring_forward(world, colour, depth::kInTurn);
  add_turn_marker(world, colour);
}

void pass(World& world, Actor& carrier) {
  Record& record = world.record;
  record.gagnant = record.nbjoueurs2 - 1;
  if (record.nbjoueurs == record.gagnant && !record.agagne) {
    // The applause takes this timeline's place, so the next hand will not shake.
    carrier.start(Timeline::tclapclap);
    record.agagne = true;
  }
  if (record.nbjoueurs == 0) end_match(world);

  for (const Colour from : kColours) {
    if (!record.uses_dice(from)) continue;
    remove_turn_marker(world, from);
    if (record.play[next(from)] > 0) return give_turn(world, next(from));
    // Pass over it, and run this moment again: that is how a pass gets beyond blue.
    record.joueur = move_code(next(from));
    carrier.rewind(1);
  }
}

/// A quick player has thrown by now, and then nothing shakes.
void invite_throw(World& world) {
  for (const Colour colour : kColours) {
    if (world.record.joueur == throw_code(colour, Pair::first)) shake_hand(world, colour);
  }
}

}  // namespace

void install_turn_passing(World& world) {
  world.stage.define(Timeline::tpass,
                     {{0, [&](Actor&) { recount(world, Row::start); }},
                      {timing::kPass, [&](Actor& carrier) { pass(world, carrier); }},
                      {timing::kPassShake, [&](Actor&) { invite_throw(world); }}});
}

}  // namespace six
