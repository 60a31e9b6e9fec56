/*
 * Walks a piece along its route, one square at a time, by the value of one die. Each pair of
 * colour and die has a timeline that the piece's actor runs: it prepares once, repeats set_off,
 * advance and step_again_or_stop by rewinding until record.test reaches the die's value, and
 * closes with end_move. What prepare leaves in the record, such as the capture code, steers the
 * later moments.
 */
#include "moves/move.hpp"

#include <vector>

#include "assets/paths.hpp"
#include "assets/sounds.hpp"
#include "board/share_markers.hpp"
#include "board/stacks.hpp"
#include "moves/capture_rule.hpp"
#include "state/quirks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

double walk_speed(const Piece& piece, Die die) {
  constexpr int kFirstCorner = 4;
  const bool dawdles =
      kQuirks[piece.colour()].dawdles_off_first_corner == die && piece.position == kFirstCorner;
  return dawdles ? timing::kSlowWalkSpeed : timing::kWalkSpeed;
}

void prepare(World& world, Piece& piece, Die die) {
  Record& record = world.record;
  remove_badges(world, piece.colour(), stack_size(record, piece));

  const int landing = piece.casej + record.vdice[die];
  record.ifff = route_square(piece.colour(), landing);
  // The last square before the landing: from casej 10 with a 3, ifff is the square of 13 and ifff2
  // that of 12.
  record.ifff2 = route_square(piece.colour(), landing - 1);
  record.qarfed = capture_code(record, piece, die);
  record.multiii = 0;
  // Numbers the step under way, so a 3 rewinds twice, at test 1 and 2, and a 1 does not rewind.
  record.test = 1;
}

// Called only with a non-zero capture code, so there is at least one victim and front() exists.
// The victims share one colour, so a single call removes their badges.
void capture(World& world, Piece& capturer) {
  const std::vector<Victim> captured = victims(world.record.qarfed, capturer.colour());
  for (const Victim& victim : captured) {
    world.stage.the(piece_kind(victim.colour, victim.number)).start(victim.show);
  }
  remove_badges(world, captured.front().colour, static_cast<int>(captured.size()));
  capturer.qarfeda = true;
}

void set_off(World& world, Piece& piece, Die die) {
  const Point from = route_spot(piece.colour(), piece.casej);
  const Point to = route_spot(piece.colour(), piece.casej + 1);
  world.actor(piece).follow(paths::step(from, to), walk_speed(piece, die));
  // The victims' shows start as the mover sets off on its last step, not when it lands; with a 1
  // that is also its first step.
  if (world.record.qarfed != 0 && piece.position == world.record.ifff2) capture(world, piece);
  world.platform.play(Sound::sj);
}

void advance(World& world, Piece& piece, Die /*die*/) {
  piece.position = route_square(piece.colour(), ++piece.casej);
  ++world.record.multiii;
}

void step_again_or_stop(World& world, Piece& piece, Die die) {
  Record& record = world.record;
  const int testpos = piece.position - 1;
  if (record.multiii == 1) recount_row_of(world, testpos);
  if (record.test < record.vdice[die]) {
    ++record.test;
    world.actor(piece).rewind(timing::kMove.period());
  }
}

void finish(World& world, Piece& piece) {
  piece.position = finished_position(piece.colour());
  world.platform.play(Sound::applause);
  if (--world.record.play[piece.colour()] == 0) --world.record.nbjoueurs;
}

void end_move(World& world, Piece& piece, Die die) {
  Record& record = world.record;
  const Colour colour = piece.colour();
  // Not earlier, since step_again_or_stop compares record.test with this value after each step.
  record.vdice[die] = kSpent;
  if (piece.position == goal_square(colour)) finish(world, piece);
  badge_stacks(world, colour);
  // A move takes its die's highlight at its end, even when a hand-over follows.
  world.stage.destroy_all(of(die, Kind::osdice1));

  // The first test keeps next() from being asked for a die after the sixth.
  const bool dice_remain = die != Die::sixth && record.vdice[next(die)] != kNotThrown;
  world.carry_on(world.actor(piece), die,
                 dice_remain ? timeline_after(colour, die) : Timeline::tpass,
                 piece.has_captured() ? timing::kAfterCapture : timing::kAfterMove);
}

}  // namespace

void install_moves(World& world) {
  for (const Colour colour : kColours) {
    for (const Die die : kDice) {
      const auto at = [&](int step, void (*action)(World&, Piece&, Die)) {
        // Copies action and die, since the timelines outlive this loop; the world is held by
        // reference.
        return Moment{step, [=, &world](Actor& mover) { action(world, world.piece(mover), die); }};
      };
      world.stage.define(move_timeline(colour, die),
                         {
                             at(0, prepare),
                             at(timing::kMove.set_off, set_off),
                             at(timing::kMove.advance, advance),
                             at(timing::kMove.stepped, step_again_or_stop),
                             at(timing::kMoveEnd, end_move),
                         });
    }
  }
}

}  // namespace six
