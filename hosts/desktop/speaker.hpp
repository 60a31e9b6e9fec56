#pragma once

#include <memory>

#include "game/host.hpp"

namespace six {

/// Plays the baked sounds. Until it is opened, or if there is no audio device, it is silent.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  /// Opens the device and decodes every sound, so that none comes late.
  void open();

  void play(Sound sound) { start(sound, 0); }
  void loop(Sound sound) { start(sound, kForEver); }
  void stop(Sound sound);

 private:
  static constexpr int kForEver = -1;
  class Mixer;

  void start(Sound sound, int repeats);

  std::unique_ptr<Mixer> mixer_;
};

}  // namespace six
