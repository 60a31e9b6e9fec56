/*
 * Plays the comic attack on a captured piece as a timeline of moments, each tied to a step. Moment
 * 0 draws an attack at random and brings on its prop; later moments find the same attack again
 * through the number kept in the piece, and add sounds, flight, freeze and removal. The last
 * moment puts the victim back in its yard.
 */
#include "capture/show.hpp"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "assets/paths.hpp"
#include "capture/attacks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

// An actor keeps a pointer to the path it follows, so this has to outlive every run.
constexpr const Path& kFlyOff = paths::numbered(paths::kFlyOff);

struct Show {
  std::span<const Attack> attacks;
  std::span<const int> steps;  ///< Of each moment.

  constexpr int step_of(int moment) const { return steps[static_cast<std::size_t>(moment)]; }
};

constexpr Show kLong{kLongAttacks, timing::kLongShow};
constexpr Show kShort{kShortAttacks, timing::kShortShow};

/// Whether the moments' times make every attack read as cause and effect.
constexpr bool well_timed(const Show& show) {
  for (const Attack& attack : show.attacks) {
    const int hit = show.step_of(attack.flight.moment);
    if (hit + kFlyOff.steps_at(attack.flight.what) > show.steps.back()) return false;

    // Timelines run before motion, so a prop brought on at step 0 has moved `hit` times when the
    // victim leaves. From -1000 at 40 a step, a hit at step 25 gives a gap of 0, and one at 26
    // overshoots.
    const double gap = attack.offset.x + attack.charge * hit;
    if (attack.charge > 0 && (gap > 0 || gap < -kCell / 2)) return false;

    if (attack.freeze.moment < 0) continue;
    const int last_free_step = show.step_of(attack.freeze.moment) - 1;
    // The frame shown just before the freeze may fall up to 2 short of the frozen one but not pass
    // it, or the prop would jump back.
    const int reached = static_cast<int>(attack.look.frame + attack.look.speed * last_free_step);
    if (reached > attack.freeze.what || reached < attack.freeze.what - 2) return false;
  }
  return true;
}
static_assert(well_timed(kLong) && well_timed(kShort));

// Props are addressed by kind: two shows that draw the same prop act on each other's.
void bring_on_prop(Stage& stage, const Attack& attack, const Actor& victim) {
  stage.create(attack.prop, victim.spot() + attack.offset);
  for (Actor* prop : stage.all(attack.prop)) {
    prop->show(attack.look);
    if (attack.charge > 0) prop->follow(kFlyOff, attack.charge, PathEnd::carry_on);
  }
}

void play(World& world, const Show& show, int moment, Actor& victim) {
  Piece& piece = world.piece(victim);
  if (moment == 0) {
    piece.position = piece.posori;
    piece.youqarfid = world.random.draw(1, static_cast<int>(show.attacks.size()));
  }
  const Attack& attack = show.attacks[static_cast<std::size_t>(piece.youqarfid - 1)];

  if (moment == 0) bring_on_prop(world.stage, attack, victim);
  // Unused entries keep moment -1, which matches no moment.
  for (const At<Sound>& sound : attack.sounds) {
    if (moment == sound.moment) world.platform.play(sound.what);
  }
  if (moment == attack.flight.moment) victim.follow(kFlyOff, attack.flight.what);
  if (moment == attack.freeze.moment) {
    for (Actor* prop : world.stage.all(attack.prop)) {
      prop->show({attack.look.image, attack.freeze.what});
    }
  }
  if (moment == attack.destroy) world.stage.destroy_all(attack.prop);
  if (show.step_of(moment) == show.steps.back()) {
    victim.put_at(world.record.shifted(piece.yard()));
  }
}

void install(World& world, Timeline timeline, const Show& show) {
  std::vector<Moment> moments;
  for (int moment = 0; const int step : show.steps) {
    // `moment` is copied because the loop changes it; `show` is held by reference and must be a
    // lasting object, as `kLong` and `kShort` are.
    moments.push_back({step, [&, moment](Actor& victim) { play(world, show, moment, victim); }});
    ++moment;
  }
  world.stage.define(timeline, std::move(moments));
}

}  // namespace

void install_capture_shows(World& world) {
  install(world, Timeline::th, kLong);
  install(world, Timeline::th2, kShort);
  install(world, Timeline::th3, kShort);
}

}  // namespace six
