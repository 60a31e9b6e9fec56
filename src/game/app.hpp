#pragma once

#include "engine/draw_list.hpp"
#include "engine/services.hpp"
#include "game/game.hpp"
#include "game/house_adverts.hpp"

namespace six {

/// The ad unit and the page link that the build was configured with.
Settings built_in_settings();

/// The game in real time, with its advert card. A host provides a `Platform`, passes on input and
/// time, and paints `picture()`; it decides nothing.
class App {
 public:
  /// A slow device may take a few steps for each picture; any more is a stall.
  static constexpr double kMostStepsAtOnce = 4;

  explicit App(Platform& platform, Settings settings = built_in_settings());

  /// A finger or the mouse went down at a point of a window of that size.
  void press(Point in_window, Size window);
  void release();
  void press_left_key();

  /// Runs the steps that have come due. After a stall it drops the lost time.
  void advance(double seconds);

  /// Moving things are drawn between steps, so this may change at any rate of painting.
  DrawList picture() const { return picture_at(progress_); }
  /// For a host to whom each picture painted is dear, as a browser is: while nothing travels but
  /// round a loop (a hand shaking while it waits), the picture as the last step left it, which
  /// changes only with a step or an input; otherwise `picture()`, so that what travels glides.
  DrawList sparing_picture() const;
  /// Whether the picture will stay as it is until the next input, so that a host may sleep.
  bool at_rest() const;
  bool ended() const { return game_.stage().ended(); }

 private:
  DrawList picture_at(double progress) const;

  HouseAdverts adverts_;
  Game game_;
  double progress_ = 0;  ///< Towards the next step, 0..1.
};

}  // namespace six
