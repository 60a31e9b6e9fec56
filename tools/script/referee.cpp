/*
 * Compares the game's record with a copy kept from the check before, and with the actors on the
 * stage, and throws a `Foul` at the first disagreement. From the difference between the two
 * records it works out what happened: a capture, an entry, an advance, a new turn. The dice used,
 * the steps still owed and the time of the last progress carry over between checks, so a step that
 * goes unchecked can look like a foul. `begin_match` has to follow a new board, before the next
 * check.
 */
#include "script/referee.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "board/pairs.hpp"
#include "state/timelines.hpp"

namespace six {
namespace {

/// Unless a tap is awaited, the turn, a piece or a die moves on at least this often.
constexpr int kLongestWait = 2 * kStepsPerSecond;

void require(bool holds, const char* otherwise) {
  if (!holds) throw Foul(otherwise);
}

// An empty timeline sorts below each value, so without the first test an idle actor would count as
// in a show.
bool is_in_show(const Actor& actor) {
  return actor.timeline() && actor.timeline() <= Timeline::th3;
}

// Relies on a colour's six move timelines standing in a row, as does the die worked out in
// `check_dice`.
bool is_walking(const Actor& actor, Colour colour) {
  return actor.timeline() >= move_timeline(colour, Die::first) &&
         actor.timeline() <= move_timeline(colour, Die::sixth);
}

/// The depth of the front actor of that kind on the spot; further back than any if there is none.
int front_depth(const Stage& stage, Kind kind, Point spot) {
  // Starting from the largest depth lets `check_badge` compare a missing badge like a real one: it
  // is in front of nothing.
  int depth = std::numeric_limits<int>::max();
  for (const Actor* actor : stage.all(kind)) {
    if (actor->spot() == spot) depth = std::min(depth, actor->depth);
  }
  return depth;
}

}  // namespace

// Without this the next check would compare the new board with the old match, and pieces put back
// in their yards would count as captures. The totals are left alone, so they run on from match to
// match.
void Referee::begin_match() {
  before_ = game_.record;
  last_die_used_ = steps_owed_ = 0;
  last_progress_ = game_.steps();
}

void Referee::check() {
  require(game_.host.looping().size() <= 1, "two shake loops play");
  // This leaves before `before_` is renewed, so the copy grows stale while the menus are open.
  if (!game_.on_board()) return require(game_.host.looping().empty(), "a loop plays in the menus");

  check_dice();
  for (const Team& team : game_.record.oj) {
    for (const Piece& piece : team) check_piece(piece);
  }
  check_props();
  check_progress();
  // Comes last, because the checks above need the record from the previous step.
  before_ = game_.record;
}

void Referee::check_piece(const Piece& piece) {
  const Colour colour = piece.colour();
  const Piece& was = before_.piece(colour, piece.number());
  const Actor& actor = game_.world.actor(piece);

  // A capture shows only as a change between two records: on the route before, in the yard now.
  if (piece.in_yard() && !was.in_yard()) {
    ++captures_;
    if (actor.timeline() == Timeline::th3) ++triple_captures_;
  }
  if (!piece.in_yard()) {
    const bool finished =
        piece.casej == kRouteLength && piece.position == finished_position(colour);
    // Tested before the next line, so that `route_square` is asked only about a casej from 0 to
    // kRouteLength.
    require(0 <= piece.casej && piece.casej <= kRouteLength, "a piece is off its route");
    require(finished || piece.position == route_square(colour, piece.casej),
            "position and casej disagree");
  }

  if (is_in_show(actor)) {
    const bool die_open = std::any_of(kDice.begin(), kDice.end(),
                                      [&](Die die) { return game_.has(of(die, Kind::osdice1)); });
    require(!die_open || !game_.record.uses_dice(colour),
            "a die is opened for a colour whose capture show still runs");
  } else if (!actor.moving()) {
    // A piece in its yard is placed by its yard, without regard to its casej.
    const Point spot = piece.in_yard() ? piece.yard() : route_spot(colour, piece.casej);
    require(actor.spot() == game_.record.shifted(spot), "a piece at rest is off its spot");
    if (game_.record.die_waits && !piece.in_yard()) check_badge(piece);
  }
  require(!game_.record.die_waits || !game_.record.uses_dice(colour) ||
              !(actor.moving() || is_walking(actor, colour)),
          "a die waits for a tap while a piece still moves");
}

void Referee::check_badge(const Piece& piece) const {
  const Team& team = game_.record.oj[piece.colour()];
  const auto stacked = std::count_if(team.begin(), team.end(),
                                     [&](const Piece& other) { return other.stands_with(piece); });
  const Actor& actor = game_.world.actor(piece);
  // The smaller depth is in front. For a piece at depth 50, a two at 40 and no three read as 2; a
  // three at 30 as well makes it 3; no badge in front of the piece reads as 1. The count above
  // must therefore include the piece itself.
  const int two = front_depth(game_.stage, of(piece.colour(), Kind::ojbnb2), actor.spot());
  const int three = front_depth(game_.stage, of(piece.colour(), Kind::ojbnb3), actor.spot());
  const int read = std::min(two, three) >= actor.depth ? 1 : three < two ? 3 : 2;
  require(read == stacked, "the badge on a stack is wrong");
}

/// Holds what the pieces do to the dice: one entry for a six, or as many steps as the face shows.
void Referee::check_dice() {
  const Record& record = game_.record;
  for (const Colour colour : kColours) {
    if (record.joueur == flight_code(colour) && record.joueur != before_.joueur) {
      // A new throw may use its dice from the first again.
      last_die_used_ = 0;
      if (before_.joueur == throw_code(colour, Pair::third)) ++third_pairs_;
    }
    for (const Piece& piece : record.oj[colour]) {
      const Piece& was = before_.piece(colour, piece.number());
      // A piece that has just left its yard is looked at even if its casej is unchanged.
      if (piece.in_yard() || (piece.casej == was.casej && !was.in_yard())) continue;
      // Asks the earlier record, since the turn may have passed on in the same step as the
      // advance.
      require(before_.uses_dice(colour), "a piece moves out of turn");

      if (was.in_yard()) {
        const Die die = record.waiting_die();
        require(record.vdice[die] == kSix, "a piece enters without a six");
        note_use(die);
        // An entry spends the whole six, so no steps are owed for it.
        continue;
      }
      const Actor& actor = game_.world.actor(piece);
      require(is_walking(actor, colour), "a piece advances outside a move");
      if (steps_owed_ == 0) {
        // The timeline tells the die: two places past the colour's first move timeline is the
        // third die.
        const Die die =
            nth(Die::first, index(*actor.timeline()) - index(move_timeline(colour, Die::first)));
        require(is_face(record.vdice[die]), "a piece walks by a die that shows no face");
        note_use(die);
        steps_owed_ = record.vdice[die];
      }
      // A face of 4 walked square by square leaves 3, 2, 1, then 0. Going too far leaves a number
      // below zero, which fails the test at the turn's change just as stopping short does.
      steps_owed_ -= piece.casej - was.casej;
    }
  }
  require(steps_owed_ == 0 || record.joueur == before_.joueur, "a move is cut short");
}

void Referee::note_use(Die die) {
  // Only an entry can fail this, since a walking piece comes here when nothing is owed.
  require(steps_owed_ == 0, "a die is used in the middle of a move");
  // Dice may be skipped but not revisited: first then third passes, third then second does not.
  require(number(die) > last_die_used_, "a die is used twice or out of order");
  last_die_used_ = number(die);
}

void Referee::check_props() const {
  std::size_t props = 0;
  for (Kind kind = Kind::ohand; kind <= Kind::opunch; kind = nth(kind, 1)) {
    props += game_.stage.all(kind).size();
  }
  if (props == 0) return;
  std::size_t shows = 0;
  for (Kind kind = Kind::ojb1; kind <= Kind::ojr3; kind = nth(kind, 1)) {
    if (is_in_show(game_.stage.the(kind))) ++shows;
  }
  // Allows one prop for each piece in a show, without matching a prop to its piece.
  require(props <= shows, "a prop outlives its show");
}

/// Either the match moves on by itself, or there is something on the screen to tap that moves it.
void Referee::check_progress() {
  const Record& record = game_.record;
  require(!(game_.has(Kind::oyes) && game_.has(Kind::oyesrejouer)), "both dialogs are open");
  const auto parked = std::count_if(kDice.begin(), kDice.end(), [&](Die die) {
    return game_.world.die(die).spot().y == kDicePark.y;
  });
  // The exchange stands first so that short-circuiting cannot skip it, and the count of parked
  // dice is renewed at each check.
  const bool moved_on = std::exchange(parked_dice_, parked) != parked ||
                        record.joueur != before_.joueur || record.oj != before_.oj;
  if (moved_on || game_.has(Kind::oyes) || game_.has(Kind::oyesrejouer))
    last_progress_ = game_.steps();
  // Past this line the match has stood still for the whole wait. Something to tap excuses that but
  // does not restart the wait, so the search is repeated at each check until something moves.
  if (game_.steps() - last_progress_ < kLongestWait) return;

  bool reachable = false;
  for (const Colour colour : kColours) {
    if (pair_to_throw(record, colour)) reachable = can_tap(game_.world.hand(colour));
    if (!record.die_waits || !record.uses_dice(colour)) continue;
    for (const Piece& piece : record.oj[colour]) {
      const Actor& actor = game_.world.actor(piece);
      // The markers are shared by the colours, one kind for each piece number, so the marker must
      // also lie on this piece's spot.
      const auto markers = game_.stage.all(nth(Kind::ob1, piece.number() - 1));
      const bool marked = markers.size() == 1 && markers.front()->spot() == actor.spot();
      reachable |= marked && piece.jouable[record.waiting_die()] && can_tap(actor);
    }
  }
  require(reachable, "the match is stuck");
}

bool Referee::can_tap(const Actor& actor) const {
  return actor.visible && Box::of(game_.stage.screen_info().size).contains(actor.box().centre());
}

}  // namespace six
