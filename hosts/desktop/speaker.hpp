#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "desktop/sdl.hpp"
#include "engine/catalogue.hpp"

namespace six {

/// Plays the baked sounds. Until it is opened, or if there is no audio device, it is silent.
class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  /// Opens the device and decodes every sound, so that none comes late.
  void open();

  void play(Sound sound) { start(sound, 0); }
  void loop(Sound sound) { start(sound, -1); }
  void stop(Sound sound);

 private:
  void start(Sound sound, int repeats);

  std::map<Sound, std::unique_ptr<Mix_Chunk, sdl::Freer<Mix_FreeChunk>>> chunks_;
};

}  // namespace six
