/*
 * Plays a scenario step by step: the referee checks each step, then chance decides whether to
 * meddle and whether to answer. One `Random` supplies the choices of the simulated players, so
 * adding, dropping or reordering a draw changes what a seed plays. Taps made during a match go
 * through `Simulation::tap`, which hashes the state, notices a match that ended or was given up,
 * and calls the referee again. A `Foul` ends the run, and `simulate` throws it on with the seed
 * and step in front.
 */
#include "script/simulation.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/pairs.hpp"

namespace six {
namespace {

constexpr long kLongestMatch = 2'000'000;

template <class Range>
const auto& pick(Random& random, const Range& range) {
  // The range must not be empty. The result refers into it, so an element picked from a temporary
  // has to be copied within the same expression.
  return range[static_cast<std::size_t>(random.draw(0, static_cast<int>(range.size()) - 1))];
}

WallClock any_time(Random& random) {
  return {random.draw(0, 59), random.draw(0, 59), random.draw(1, 12)};
}

/// FNV-1a, a word at a time.
class Hash {
 public:
  // Multiplying carries a change only towards higher bits, so the upper half is folded into the
  // lower first. Doubles need this: 1.0 has all its set bits in the upper half.
  void add(std::uint64_t word) { value_ = (value_ ^ word ^ (word >> 32)) * 0x100000001b3; }
  void add(int number) { add(static_cast<std::uint64_t>(number)); }
  // Emscripten's standard library has no std::bit_cast.
  void add(double number) { add(__builtin_bit_cast(std::uint64_t, number + 0.0)); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

class Simulation {
 public:
  // `random_` is used to build `game_`, and `referee_` refers to `game_`, so the members must stay
  // declared in that order.
  explicit Simulation(const Scenario& scenario)
      : scenario_(scenario), random_(scenario.seed), game_(scenario.display, any_time(random_)) {}

  Tally run() {
    start_match();
    while (tally_.matches < scenario_.matches) {
      // The allowance is for the whole scenario: two matches share 4,000,000 steps, and steps in
      // menus and abandoned matches count too.
      if (game_.steps() > kLongestMatch * scenario_.matches) throw Foul("the match never ends");
      game_.step();
      referee_.check();
      if (happens(scenario_.temper.meddles)) meddle();
      if (happens(scenario_.temper.answers)) answer();
    }
    tally_.steps = game_.steps();
    tally_.captures = referee_.captures();
    tally_.triple_captures = referee_.triple_captures();
    tally_.third_pairs = referee_.third_pairs();
    tally_.signature = hash_.value();
    return tally_;
  }

  long steps() const { return game_.steps(); }

 private:
  // Draws 0 to 299 meet a chance of 300; 0 is never met and 1000 always is. A number is drawn even
  // then.
  bool happens(int per_thousand) { return random_.draw(0, 999) < per_thousand; }

  void start_match() {
    game_.start_match(scenario_.choices);
    // Follows the taps through the menus, because the referee copies the record of the finished
    // board.
    referee_.begin_match();
  }

  void answer() {
    if (game_.has(Kind::oyesrejouer))
      return tap_on(happens(800) ? Kind::oyesrejouer : Kind::onorejouer);
    if (game_.has(Kind::ono)) {
      // Left open for a while, so that the match runs on behind it.
      if (happens(50)) tap_on(happens(2) ? Kind::oyes : Kind::ono);
    } else if (const auto point = awaited_tap(game_, random_, scenario_.temper.herds)) {
      // With no die waiting, the awaited tap is a throw. The chance is drawn just then, which
      // makes it a chance per throw and not per tap.
      const bool loaded = !game_.record.die_waits && happens(scenario_.temper.sixes);
      if (loaded) game_.world.random.dictate(std::array{kSix, kSix});
      tap(*point);
      game_.world.random.dictate({});
    }
  }

  void meddle() {
    const Size screen = game_.stage.screen_info().size;
    // Reaches 20 beyond each edge, so that taps off the screen are tried too.
    Point point{1.0 * random_.draw(-20, screen.width + 20),
                1.0 * random_.draw(-20, screen.height + 20)};
    if (happens(700)) point = pick(random_, game_.stage.actors())->spot();
    // Left to chance, Yes would end nearly every frantic match early.
    for (int taps = random_.draw(1, 2); taps > 0 && !gives_up(point); --taps) tap(point);
  }

  // Asked before each tap of a pair, since the first may open the dialog with Yes under the same
  // point.
  bool gives_up(Point point) const {
    return game_.has(Kind::oyes) && game_.stage.the(Kind::oyes).box().contains(point);
  }

  /// Only once it hears: a dialog is not answered in the instant that it comes up.
  void tap_on(Kind kind) {
    // The kind must be on the stage, as `front()` needs an actor. If it does not hear yet, no tap
    // is made and a later step may try again.
    const Actor& actor = *game_.stage.all(kind).front();
    if (game_.stage.hears(actor)) tap(actor.spot());
  }

  void tap(Point point) {
    // Read before the tap, which may close the dialog. Its closing is what marks a match as played
    // to its end, whichever button did it.
    const bool was_over = game_.has(Kind::oyesrejouer);
    game_.host.clock = any_time(random_);
    game_.tap(point);
    sign();
    if (was_over && !game_.has(Kind::oyesrejouer)) {
      ++tally_.matches;
      referee_.begin_match();
    } else if (!game_.on_board()) {
      ++tally_.given_up;
    }
    // Comes after `begin_match`, or a replay's new board would be held against the old match.
    referee_.check();
    if (!game_.on_board()) start_match();
  }

  void sign() {
    // Taking the events empties the host's list, so those gathered since the last signing are
    // hashed once.
    for (const std::string& event : game_.host.take_events()) {
      for (const char letter : event) hash_.add(letter);
    }
    hash_.add(static_cast<int>(game_.steps()));
    for (const auto& actor : game_.stage.actors()) {
      for (const int number : {index(actor->kind()), actor->depth, actor->frame()})
        hash_.add(number);
      hash_.add(actor->spot().x);
      hash_.add(actor->spot().y);
    }
  }

  Scenario scenario_;
  Random random_;
  ScriptedGame game_;
  Referee referee_{game_};
  Hash hash_;
  Tally tally_;
};

}  // namespace

std::optional<Point> awaited_tap(const ScriptedGame& game, Random& random, bool herds) {
  const Record& record = game.record;
  for (const Colour colour : kColours) {
    if (pair_to_throw(record, colour)) {
      const Actor& hand = game.world.hand(colour);
      const bool on_screen = Box::of(game.stage.screen_info().size).contains(hand.spot());
      // A hand that is off the screen or does not hear yet gives no point, and the search goes on.
      if (on_screen && game.stage.hears(hand)) return hand.spot();
    }
    if (!record.die_waits || !record.uses_dice(colour)) continue;

    std::vector<const Piece*> marked;
    for (const Piece& piece : record.oj[colour]) {
      if (game.has(nth(Kind::ob1, piece.number() - 1))) marked.push_back(&piece);
    }
    if (marked.empty()) break;
    // A yard counts as -1, behind square 0. With herds, pieces at 12, 5 and in the yard give the
    // one in the yard; without it, chance picks.
    const auto progress = [](const Piece* piece) { return piece->in_yard() ? -1 : piece->casej; };
    const auto behind = [&](const Piece* a, const Piece* b) { return progress(a) < progress(b); };
    const Piece* chosen =
        herds ? *std::min_element(marked.begin(), marked.end(), behind) : pick(random, marked);
    return game.world.actor(*chosen).spot();
  }
  return std::nullopt;
}

Tally& Tally::operator+=(const Tally& other) {
  matches += other.matches;
  steps += other.steps;
  given_up += other.given_up;
  captures += other.captures;
  triple_captures += other.triple_captures;
  third_pairs += other.third_pairs;
  return *this;
}

Scenario Scenario::from_seed(std::uint64_t seed) {
  // The complement gives the layout a different seed from the play, which uses the seed itself.
  Random random(~seed);
  // Braced initialisers are evaluated in the order written, so moving a field changes what a seed
  // means. Repeated values are weights: answers is 1000 in two cases of four.
  return {.display = pick(random, std::array{kWideDisplay, kNarrowDisplay}),
          .choices = {.level = pick(random, std::array{Level::easy, Level::normal, Level::war}),
                      .colours = random.draw(2, kColourCount),
                      .background = random.draw(1, 9),
                      .style = random.draw(1, 3)},
          .temper = {.answers = pick(random, std::array{60, 300, 1000, 1000}),
                     .meddles = pick(random, std::array{0, 10, 100, 900}),
                     .sixes = pick(random, std::array{0, 0, 300, 650}),
                     .herds = random.draw(0, 1) == 1},
          .matches = random.draw(1, 2),
          .seed = seed};
}

Tally simulate(const Scenario& scenario) {
  // Stands outside the try block so that the step count can still be read after a foul.
  Simulation simulation(scenario);
  try {
    return simulation.run();
  } catch (const Foul& foul) {
    throw Foul("seed " + std::to_string(scenario.seed) + ", step " +
               std::to_string(simulation.steps()) + ": " + foul.what());
  }
}

}  // namespace six
