/*
 * A tap spends the waiting die on the tapped piece, provided the colour may use the dice and that
 * die is marked playable for the piece. A piece in the yard then enters on its start square, while
 * one already out starts the timeline for a move with that die. A tap that fails a check changes
 * nothing.
 */
#include "board/piece_tap.hpp"

#include "assets/paths.hpp"
#include "board/stacks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

/// Entering spends the six whole, and never captures.
void enter(World& world, Piece& piece, Die die) {
  const Colour colour = piece.colour();
  piece.position = start_square(colour);
  piece.casej = 0;
  // Needs the new `position`, since it looks for pieces standing on the same square.
  badge_entry(world, piece);

  Actor& actor = world.actor(piece);
  actor.follow(paths::entry(colour, piece.number()), timing::entry_speed(piece.number()));
  world.carry_on(actor, die, timeline_after(colour, die), timing::kAfterEntry);
}

void tap(World& world, Piece& piece) {
  Record& record = world.record;
  const Colour colour = piece.colour();
  if (!record.die_waits || !record.uses_dice(colour)) return;
  const Die die = record.waiting_die();
  if (!piece.jouable[die]) return;
  // Only a move asks whether the piece has captured; an entry does not.
  if (!piece.in_yard() && piece.has_captured()) return;

  // Cleared before anything moves, so further taps are ignored until a die waits again.
  record.die_waits = false;
  for (Piece& each : record.oj[colour]) each.jouable[die] = false;
  for (const Kind marker : {Kind::ob1, Kind::ob2, Kind::ob3}) world.stage.destroy_all(marker);

  if (piece.in_yard()) return enter(world, piece, die);
  record.jouable[die] = false;
  world.actor(piece).start(move_timeline(colour, die));
}

}  // namespace

void install_piece_taps(World& world) {
  for (Kind kind = Kind::ojb1; kind <= Kind::ojr3; kind = nth(kind, 1)) {
    world.stage.on(Event::tap, kind, [&](Actor& actor) { tap(world, world.piece(actor)); });
  }
}

}  // namespace six
