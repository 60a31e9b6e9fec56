// What a game asks of the world around it.
#pragma once

#include <string_view>

#include "engine/catalogue.hpp"
#include "engine/geometry.hpp"

namespace six {

struct WallClock {
  int second = 0;  ///< 0..59
  int minute = 0;  ///< 0..59
  int month = 1;   ///< 1..12
};

/// The device, as a host provides it.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Size display_size() = 0;
  virtual WallClock wall_clock() = 0;

  virtual void play(Sound sound) = 0;
  virtual void loop(Sound sound) = 0;
  /// Stops every playing of that sound.
  virtual void stop(Sound sound) = 0;

  virtual void open_link(std::string_view address) = 0;
  /// Returns once the box has been dismissed.
  virtual void show_message(std::string_view text) = 0;
};

/// Interstitial adverts. None of the operations waits.
class AdvertService {
 public:
  /// The status while an advert can be shown.
  static constexpr std::string_view kReady = "Ready";

  virtual ~AdvertService() = default;

  virtual void initialise(std::string_view ad_unit) = 0;
  virtual void load() = 0;
  virtual std::string_view status() = 0;
  virtual void show() = 0;
};

}  // namespace six
