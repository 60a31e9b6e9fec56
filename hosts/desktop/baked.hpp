// The pictures and sounds that the build has put inside the program.
#pragma once

#include <span>
#include <string_view>

#include "game/host.hpp"

namespace six::baked {

/// One picture of a frame.
struct Layer {
  std::string_view webp;
  Box box;  ///< What it covers, relative to the sprite's spot.
};

/// From back to front.
std::span<const Layer> layers(Image image, int frame);
/// An MP3 or WAV file.
std::string_view sound(Sound sound);
std::string_view credits();

}  // namespace six::baked
