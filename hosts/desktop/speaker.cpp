#include "desktop/speaker.hpp"

#include <SDL_mixer.h>

#include <map>
#include <stdexcept>

#include "desktop/baked.hpp"
#include "desktop/sdl.hpp"

namespace six {
namespace {

constexpr int kSampleRate = DOUBLE_SIX_SAMPLE_RATE;  ///< As the sounds were baked.
constexpr int kBufferSamples = 1024;
/// Enough for three capture shows, a walk and applause at once.
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;

}  // namespace

/// An open audio device. Each voice is grouped by the sound that it plays.
class Speaker::Mixer {
 public:
  Mixer() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 1, kBufferSamples) != 0) {
      sdl::fail("open an audio device");
    }
    Mix_AllocateChannels(kVoices);
    for (const SoundInfo& sound : kSounds) {
      chunks_[sound.id] = Mix_LoadWAV_RW(sdl::reader(baked::sound(sound.id)), 1);
    }
  }

  ~Mixer() {
    for (const auto& [sound, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }

  void start(Sound sound, int repeats) {
    const int voice = Mix_PlayChannel(kAnyVoice, chunks_.at(sound), repeats);
    if (voice >= 0) Mix_GroupChannel(voice, static_cast<int>(sound));
  }

  static void stop(Sound sound) { Mix_HaltGroup(static_cast<int>(sound)); }

 private:
  std::map<Sound, Mix_Chunk*> chunks_;
};

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

void Speaker::open() {
  try {
    mixer_ = std::make_unique<Mixer>();
  } catch (const std::runtime_error& error) {
    SDL_Log("double-six: playing without sound; %s", error.what());
  }
}

void Speaker::stop(Sound sound) {
  if (mixer_) Mixer::stop(sound);
}

void Speaker::start(Sound sound, int repeats) {
  if (mixer_) mixer_->start(sound, repeats);
}

}  // namespace six
