#pragma once

#include "engine/services.hpp"
#include "state/world.hpp"

namespace six {

/// One run of the game, from the logo on. It shares nothing with any other, and given the same
/// inputs it plays the same on every target.
class Game {
 public:
  Game(Platform& platform, AdvertService& adverts, Settings settings);
  // Its handlers refer to its world.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Takes the input and the steps.
  Stage& stage() { return world_.stage; }
  const Stage& stage() const { return world_.stage; }

  /// For tools and tests; a host has no need of it.
  World& world() { return world_; }

 private:
  World world_;
};

}  // namespace six
