#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assets/sounds.hpp"
#include "engine/services.hpp"

namespace six {

/// A platform and an advert service that say what they are told to, and note what is asked of them.
class ScriptedHost final : public Platform, public AdvertService {
 public:
  ScriptedHost(Size size, WallClock time) : display(size), clock(time) {}

  Size display;
  WallClock clock;
  std::string advert_status;

  /// One entry for each loop that is playing.
  const std::vector<Sound>& looping() const { return looping_; }
  /// What has happened since the last call, in order.
  std::vector<std::string> take_events() { return std::exchange(events_, {}); }

  Size display_size() override { return display; }
  WallClock wall_clock() override { return clock; }
  void play(Sound sound) override { note("play ", name(sound)); }
  void loop(Sound sound) override {
    note("loop ", name(sound));
    looping_.push_back(sound);
  }
  void stop(Sound sound) override {
    note("stop ", name(sound));
    std::erase(looping_, sound);
  }
  void open_link(std::string_view /*address*/) override { note("link"); }
  void show_message(std::string_view text) override { note("message ", text); }

  void initialise(std::string_view /*ad_unit*/) override { note("advert init"); }
  void load() override { note("advert load"); }
  std::string_view status() override {
    note("advert status");
    return advert_status;
  }
  void show() override { note("advert show"); }

 private:
  void note(std::string_view what, std::string_view detail = {}) {
    events_.emplace_back(what).append(detail);
  }

  std::vector<Sound> looping_;
  std::vector<std::string> events_;
};

}  // namespace six
