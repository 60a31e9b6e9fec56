// What the engine is told about a game's actors, images and screens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace six {

// The game gives these their enumerators; to the engine they are only numbers.
enum class Kind : std::uint8_t;
enum class Image : std::uint8_t;
enum class Screen : std::uint8_t;
enum class Sound : std::uint8_t;
enum class Timeline : std::uint8_t;

/// An image, the frame it starts on, and the frames it advances each step.
struct Look {
  Image image{};
  int frame = 0;
  double speed = 0;
  /// The times it passes its last frame before it settles on frame 0; 0 is for ever.
  int rounds = 0;
};

enum class Nature : std::uint8_t {
  active,
  inert,  ///< Never moves, animates or runs a timeline, so a step need not visit it.
  solid,  ///< Inert, and what moving actors collide with.
};

struct KindInfo {
  Kind id;
  std::string_view name;
  std::optional<Look> look{};
  int depth = 0;  ///< Lower is in front.
  Box area{};     ///< What takes a tap and collides, relative to the actor's spot.
  Nature nature = Nature::active;
};

struct ImageInfo {
  Image id;
  std::string_view name;
  int frames = 1;
  /// A sprite shows one of its frames and never steps through them, so a host need not make the
  /// next ones ready ahead of need.
  bool frames_are_choices = false;
};

struct Placement {
  Kind kind{};
  Point spot;
};

struct ScreenInfo {
  std::string_view name;
  Size size;
  std::optional<Image> backdrop;
  Point backdrop_spot;
  std::vector<Placement> placements;
};

/// Each table is in the order of its enumeration.
struct Catalogue {
  std::span<const KindInfo> kinds;
  std::span<const ImageInfo> images;
  std::span<const ScreenInfo> screens;

  const KindInfo& operator[](Kind id) const { return kinds[static_cast<std::size_t>(id)]; }
  const ImageInfo& operator[](Image id) const { return images[static_cast<std::size_t>(id)]; }
  const ScreenInfo& operator[](Screen id) const { return screens[static_cast<std::size_t>(id)]; }
};

}  // namespace six
