#include "moves/capture_rule.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "state/quirks.hpp"

namespace six {
namespace {

/// A capture code is a number in base 100 whose digits are piece codes.
constexpr int kCodeBase = 100;

Die first_look_ahead_flag(const Piece& mover, Die die) {
  const LateLookAhead& late = kQuirks[mover.colour()].late_look_ahead;
  return late.dice[die] && mover.number() >= late.from_piece ? Die::third : Die::second;
}

/// A piece that captures uses no more dice. So while dice remain, it may capture only if another
/// piece can use one of them.
bool look_ahead_allows(const Record& record, const Piece& mover, Die die) {
  if (std::none_of(record.vdice.begin() + number(die), record.vdice.end(), is_face)) return true;
  const int first_flag = index(first_look_ahead_flag(mover, die));
  const Team& team = record.oj[mover.colour()];
  return std::any_of(team.begin(), team.end(), [&](const Piece& other) {
    return other.enjeu != mover.enjeu &&
           std::find(other.jouable.begin() + first_flag, other.jouable.end(), true) !=
               other.jouable.end();
  });
}

int code_of_pieces_on(const Team& team, int square) {
  int code = 0;
  for (const Piece& piece : team) {
    if (piece.position == square) code = code * kCodeBase + piece.enjeu;
  }
  return code;
}

}  // namespace

bool is_safe(Level level, int square) {
  return (level != Level::war && is_start_square(square)) ||
         (level == Level::easy && is_second_square(square));
}

int capture_code(const Record& record, const Piece& mover, Die die) {
  const int landing = route_square(mover.colour(), mover.casej + record.vdice[die]);
  if (!on_ring(landing) || is_safe(record.niveau, landing)) return 0;
  if (!look_ahead_allows(record, mover, die)) return 0;

  // Of several rival colours on the square, only the last in turn order is captured.
  int code = 0;
  for (const Colour rival : kColours) {
    const int found = code_of_pieces_on(record.oj[rival], landing);
    if (rival != mover.colour() && found != 0) code = found;
  }
  return code;
}

std::vector<Victim> victims(int code, Colour capturer) {
  std::vector<Victim> found;
  for (int rest = code; rest != 0; rest /= kCodeBase) {
    const Piece coded{.enjeu = rest % kCodeBase};
    found.insert(found.begin(), {coded.colour(), coded.number(), {}});
  }
  for (int place = 0; Victim & victim : found) victim.show = nth(Timeline::th, place++);

  const std::span<const int> swapped = kQuirks[capturer].swaps_shows_of;
  if (std::count(swapped.begin(), swapped.end(), code) > 0) std::swap(found[0].show, found[1].show);
  return found;
}

}  // namespace six
