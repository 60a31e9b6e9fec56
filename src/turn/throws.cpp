// A pair's way from the throw to rest, and what follows: another pair, or the first die.
#include <cstddef>
#include <utility>
#include <vector>

#include "assets/images.hpp"
#include "assets/paths.hpp"
#include "assets/sounds.hpp"
#include "board/hands.hpp"
#include "board/pairs.hpp"
#include "moves/opening.hpp"
#include "state/quirks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"
#include "turn/turn.hpp"

namespace six {
namespace {

/// Where the dice lie once they are in play.
constexpr PerDie<Point> kDiceSpots{
    {{{630, 280}, {980, 280}, {745, 455}, {859, 455}, {630, 630}, {980, 630}}}};

// One colour's throw of one pair, as the moments of a timeline. `show_faces` settles whether the
// colour throws again or uses its dice, and records that in `joueur`; `return_hand` and `end` come
// later and read it there, so their order matters.
class Throw {
 public:
  Throw(World& world, Colour colour, Pair pair) : world_(world), colour_(colour), pair_(pair) {}

  void install() const {
    const timing::Throw& when = timing::kThrows[pair_];
    std::vector<Moment> moments;
    const auto at = [&](int step, void (Throw::*action)() const) {
      // Each moment holds its own copy of the `Throw`, so the temporary in `install_throws` may
      // go. The copy still refers to the world, which must outlive the timelines.
      moments.push_back({step, [self = *this, action](Actor&) { (self.*action)(); }});
    };
    at(0, &Throw::rattle);
    at(when.quiet, &Throw::land);
    at(when.slow, &Throw::slow_down<0>);
    at(when.hand_out, &Throw::withdraw_hand);
    at(when.slower, &Throw::slow_down<2>);
    if (pair_ == Pair::second && quirks().stops_step_sound) {
      at(when.slower + 1, &Throw::stop_step_sound);
    }
    at(when.faces, &Throw::show_faces);
    at(when.rest, &Throw::rest);
    if (pair_ != Pair::third) at(when.hand_in, &Throw::return_hand);
    // Added without `at` because `end` needs the actor that runs the timeline, to start the next
    // one on it.
    moments.push_back({when.end, [self = *this](Actor& thrower) { self.end(thrower); }});
    world_.stage.define(throw_timeline(colour_, pair_), std::move(moments));
  }

 private:
  void rattle() const { world_.platform.play(Sound::srollingdice); }

  void land() const {
    set_depth(depth::kDieSlowing);
    world_.platform.stop(Sound::shake_dice);
  }

  void withdraw_hand() const {
    slow_down<1>();
    world_.hand(colour_).follow(paths::hand_out(colour_), timing::kHandSpeed);
  }

  void stop_step_sound() const { world_.platform.stop(Sound::sj); }

  void show_faces() const {
    Record& record = world_.record;
    if (earns_another_pair(record, pair_)) {
      record.joueur = throw_code(colour_, next(pair_));
    } else {
      record.joueur = move_code(colour_);
      // Sorting comes before the images are chosen below, so that the pair's first die shows the
      // higher face.
      sort_pair(record, pair_);
      for (const Die die : kDice) {
        // Dice beyond this pair will not be thrown this turn. After a first pair without a double
        // six, dice 3 to 6 are marked so.
        if (!is_thrown(die)) record.vdice[die] = kNotThrown;
      }
    }
    slow_down<3>();
    for (const Die die : dice_of(pair_)) {
      world_.die(die).show({nth(Image::sdice1, record.vdice[die] - 1)});
    }
    put_hand_home(world_, colour_);
  }

  void rest() const { slow_down<4>(); }

  void return_hand() const {
    if (throws_again()) bring_hand_in(world_, colour_);
  }

  void end(Actor& thrower) const {
    Record& record = world_.record;
    const bool throwing_over = record.uses_dice(colour_);
    for (const Die die : kDice) {
      // The order of the tests matters: `flag_users` runs for every thrown die even when another
      // pair is to come, while `jouable` is set only once throwing is over. After the second pair
      // this goes through dice 1 to 4 again. The loop only sets `jouable` and never clears it.
      if (is_thrown(die) && flag_users(record, colour_, die) && throwing_over) {
        record.jouable[die] = true;
      }
    }
    set_depth(depth::kDieAtRest);

    if (throws_again()) {
      lay_out_pair();
      shake_hand_again(world_, colour_);
    } else if (throwing_over) {
      open_first_die(thrower);
    }
  }

  // Either opens die 1 or, after a pause, starts the hand-over to die 2.
  void open_first_die(Actor& thrower) const {
    Record& record = world_.record;
    if (record.jouable[Die::first]) {
      if (pair_ == Pair::second && quirks().sends_hand_out_again) {
        world_.hand(colour_).follow_absolute(paths::hand_out(colour_), timing::kHandSpeed);
      }
      lay_out_pair();
      return open_die(world_, colour_, Die::first);
    }
    // After a later pair, the pairs before it lie in their places already, and this one stays
    // where it rolled even if its dice are used; `td` keeps the last turn's number, which nothing
    // but the driver's report reads before `open_die` sets it again.
    if (pair_ == Pair::first) {
      // Die 2 can be of use where the higher die 1 is not: with 4 steps left to the goal, a 5
      // overshoots and a 3 does not. If neither can be used, the pair stays where it rolled.
      if (record.jouable[Die::second]) lay_out_pair();
      record.td = 0;
    }
    thrower.start(timeline_after(colour_, Die::first), timing::kAfterUselessDie);
  }

  // The stage is a template argument so that each one has the plain member signature that `at`
  // accepts. Stage 0 sets speed 60, and stage 4 sets 0, which stops the dice.
  template <std::size_t kStage>
  void slow_down() const {
    for (const Die die : dice_of(pair_)) world_.die(die).set_speed(timing::kSlowing[kStage]);
  }

  void set_depth(int depth) const {
    for (const Die die : dice_of(pair_)) world_.die(die).depth = depth;
  }

  void lay_out_pair() const {
    for (const Die die : dice_of(pair_)) {
      world_.die(die).put_at(world_.record.shifted(kDiceSpots[die]));
    }
  }

  // Earlier pairs count as thrown too: for the second pair this holds up to die 4.
  bool is_thrown(Die die) const { return die <= dice_of(pair_).back(); }

  bool throws_again() const {
    // The third pair is ruled out first, so `next` is not asked for a pair beyond it. The answer
    // holds only once `show_faces` has set `joueur`.
    return pair_ != Pair::third && world_.record.joueur == throw_code(colour_, next(pair_));
  }

  const Quirks& quirks() const { return kQuirks[colour_]; }

  World& world_;
  Colour colour_;
  Pair pair_;
};

}  // namespace

void install_throws(World& world) {
  for (const Colour colour : kColours) {
    for (const Pair pair : kPairs) Throw(world, colour, pair).install();
  }
}

}  // namespace six
