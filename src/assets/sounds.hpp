#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/catalogue.hpp"

namespace six {

/// A sound's number is its place in this list, and a sound is stopped by its number: the desktop
/// groups every voice of a sound under it. Only three are ever stopped, and these numbers are
/// fixed: `sj` 1, `crowd` 5 and `shake_dice` 31.
enum class Sound : std::uint8_t {
  // clang-format off
  srollingdice, sj, applause, boing, kick, crowd, gun, woman_scream, fart, slap, sshorse, sdoorhit,
  balais, mouton, car, punch, baseball,
  laugh, laugh2, laugh3, laugh4, laugh5, laugh6, laugh7, laugh8, laugh9, laugh10, laugh11, laugh12,
  shake_dice = 31,
  // clang-format on
};

struct SoundInfo {
  Sound id;
  std::string_view name;
};

inline constexpr auto kSounds = [] {
  using enum Sound;
  return std::to_array<SoundInfo>({
      // clang-format off
      {srollingdice, "srollingdice"}, {sj, "sj"}, {applause, "applause"}, {boing, "boing"},
      {kick, "kick"}, {crowd, "crowd"}, {gun, "gun"}, {woman_scream, "woman_scream"},
      {fart, "fart"}, {slap, "slap"}, {sshorse, "sshorse"}, {sdoorhit, "sdoorhit"},
      {balais, "balais"}, {mouton, "mouton"}, {car, "car"}, {punch, "punch"},
      {baseball, "baseball"}, {laugh, "laugh"}, {laugh2, "laugh2"}, {laugh3, "laugh3"},
      {laugh4, "laugh4"}, {laugh5, "laugh5"}, {laugh6, "laugh6"}, {laugh7, "laugh7"},
      {laugh8, "laugh8"}, {laugh9, "laugh9"}, {laugh10, "laugh10"}, {laugh11, "laugh11"},
      {laugh12, "laugh12"}, {shake_dice, "shake_dice"},
      // clang-format on
  });
}();

constexpr std::string_view name(Sound sound) {
  for (const SoundInfo& info : kSounds) {
    if (info.id == sound) return info.name;
  }
  return {};
}

}  // namespace six
