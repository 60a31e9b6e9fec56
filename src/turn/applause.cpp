// The clapping for the first colour to bring all its pieces home.
#include "assets/sounds.hpp"
#include "assets/spots.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"
#include "turn/turn.hpp"

namespace six {

void install_applause(World& world) {
  const auto begin = [&](Actor&) {
    world.place(Kind::oclapclap, kApplauseSpot);
    world.platform.play(Sound::crowd);
  };
  const auto end = [&](Actor&) {
    world.stage.destroy_all(Kind::oclapclap);
    world.platform.stop(Sound::crowd);
  };
  world.stage.define(Timeline::tclapclap, {{0, begin}, {timing::kApplause, end}});
}

}  // namespace six
