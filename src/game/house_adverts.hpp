#pragma once

#include <string_view>

#include "engine/services.hpp"
#include "engine/stage.hpp"

namespace six {

/// The built-in advert service. Its only advert is the game's own how-to-play card.
class HouseAdverts final : public AdvertService {
 public:
  static constexpr int kStepsToLoad = kStepsPerSecond / 5;

  void initialise(std::string_view ad_unit) override { enabled_ = !ad_unit.empty(); }
  void load() override {
    if (enabled_ && !ready_) steps_left_ = kStepsToLoad;
  }
  std::string_view status() override { return ready_ ? kReady : "Not ready"; }
  void show() override {
    if (ready_) {
      showing_ = true;
      since_change_ = 0;
    }
    ready_ = false;
  }

  void step() {
    if (loading() && --steps_left_ == 0) ready_ = true;
    if (since_change_ < kStepsDeafToPresses) ++since_change_;
  }
  bool loading() const { return steps_left_ > 0; }
  bool showing() const { return showing_; }
  /// Like an actor, the card ignores presses when it has only just come up; and so does the screen
  /// that it uncovers when it has only just gone, which nobody has seen yet.
  bool hears_presses() const { return since_change_ >= kStepsDeafToPresses; }
  void close() {
    showing_ = false;
    since_change_ = 0;
  }

 private:
  bool enabled_ = false;
  int steps_left_ = 0;
  bool ready_ = false;
  bool showing_ = false;
  int since_change_ = kStepsDeafToPresses;  ///< Steps since the card came up or went, up to that.
};

}  // namespace six
