#include "moves/opening.hpp"

#include "board/stacks.hpp"
#include "state/timelines.hpp"

namespace six {
namespace {

/// A tap reaches every piece of a stack, so only the lowest that has not captured keeps its flag.
void leave_one_per_stack(World& world, Colour colour, Die die) {
  Record& record = world.record;
  for (const auto& [lower_number, upper_number] : kPiecePairs) {
    const Piece& lower = record.piece(colour, lower_number);
    Piece& upper = record.piece(colour, upper_number);
    if (!lower.stands_with(upper) || lower.has_captured()) continue;
    upper.jouable[die] = false;
    add_pair_badge(world, lower);
  }
  // Not for die 1: a stack of three has carried its 3 since it formed, and no die of this turn has
  // moved it yet. Each later die lays another 3 over that one, which only a count of badges shows.
  const Piece& lowest = record.piece(colour, 1);
  if (die != Die::first && all_together(record.oj[colour]) && !lowest.has_captured()) {
    add_triple_badge(world, lowest);
  }
}

void offer_choice(World& world, Colour colour, Die die) {
  world.record.deencours = number(die);
  world.record.die_waits = true;
  for (const Piece& piece : world.record.oj[colour]) {
    if (!piece.jouable[die]) continue;
    world.stage.create(nth(Kind::ob1, piece.number() - 1), world.actor(piece).spot());
  }
  leave_one_per_stack(world, colour, die);
}

/// The number of the piece that takes the die without being asked, or 0. A piece in its yard
/// always waits for a tap.
int automatic_mover(const Team& team, Die die) {
  const Piece* only = nullptr;
  for (const Piece& piece : team) {
    if (!piece.jouable[die]) continue;
    if (only != nullptr || piece.in_yard()) return 0;
    only = &piece;
  }
  return only != nullptr ? only->number() : 0;
}

}  // namespace

bool flag_users(Record& record, Colour colour, Die die) {
  bool any = false;
  for (Piece& piece : record.oj[colour]) {
    piece.jouable[die] = piece.may_use(record.vdice[die]);
    any = any || piece.jouable[die];
  }
  return any;
}

void open_die(World& world, Colour colour, Die die) {
  Record& record = world.record;
  world.stage.create(of(die, Kind::osdice1), world.die(die).spot());
  record.td = automatic_mover(record.oj[colour], die);
  if (record.td == 0) return offer_choice(world, colour, die);

  Piece& mover = record.piece(colour, record.td);
  mover.jouable[die] = false;
  world.actor(mover).start(move_timeline(colour, die));
}

}  // namespace six
