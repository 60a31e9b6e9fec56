#include "moves/hand_over.hpp"

#include "board/share_markers.hpp"
#include "moves/opening.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

/// Only a turn of one pair is cut short. After two pairs the dice that were not thrown are
/// skipped like any others, but with no pause to read them.
void skip(const Record& record, Actor& carrier, Colour colour, Die die) {
  const bool turn_over = die == Die::second && record.vdice[Die::third] == kNotThrown;
  carrier.start(turn_over ? Timeline::tpass : timeline_after(colour, die),
                record.vdice[die] == kNotThrown ? 0 : timing::kAfterUselessDie);
}

/// `carrier` is whichever actor ran the step before; it only carries the turn on.
void hand_over(World& world, Actor& carrier, Colour colour, Die closed) {
  Record& record = world.record;
  const Die opened = next(closed);
  recount(world, Row::start);
  recount(world, Row::second);

  const bool usable = flag_users(record, colour, opened);
  for (const Die later : kDice) {
    if (later > opened) flag_users(record, colour, later);
  }

  world.stage.destroy_all(of(closed, Kind::osdice1));
  world.die(closed).put_at(kDicePark);

  if (!record.uses_dice(colour)) return;
  record.jouable[opened] = usable;
  if (usable) return open_die(world, colour, opened);
  skip(record, carrier, colour, opened);
}

}  // namespace

void install_hand_overs(World& world) {
  for (const Colour colour : kColours) {
    for (Die die = Die::first; die < Die::sixth; die = next(die)) {
      const auto run = [=, &world](Actor& carrier) { hand_over(world, carrier, colour, die); };
      world.stage.define(timeline_after(colour, die), {{0, run}});
    }
  }
}

}  // namespace six
