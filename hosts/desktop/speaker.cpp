#include "desktop/speaker.hpp"

#include "assets/sounds.hpp"
#include "desktop/baked.hpp"

namespace six {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Enough for three capture shows, a walk and applause at once.
constexpr int kVoices = 24;

}  // namespace

Speaker::~Speaker() {
  if (chunks_.empty()) return;
  chunks_.clear();
  Mix_CloseAudio();
}

void Speaker::open() {
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 1, kBufferSamples, nullptr, 0) != 0)
    return;
  Mix_AllocateChannels(kVoices);
  for (const SoundInfo& sound : kSounds) {
    chunks_[sound.id].reset(
        sdl::made(Mix_LoadWAV_RW(sdl::reader(baked::sound(sound.id)), 1), "decode a sound"));
  }
}

void Speaker::stop(Sound sound) {
  if (!chunks_.empty()) Mix_HaltGroup(static_cast<int>(sound));
}

void Speaker::start(Sound sound, int repeats) {
  if (chunks_.empty()) return;
  const int voice = Mix_PlayChannel(-1, chunks_.at(sound).get(), repeats);
  if (voice >= 0) Mix_GroupChannel(voice, static_cast<int>(sound));
}

}  // namespace six
