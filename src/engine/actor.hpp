#pragma once

#include <cstdint>
#include <optional>

#include "engine/catalogue.hpp"
#include "engine/geometry.hpp"
#include "engine/path.hpp"

namespace six {

/// What an actor does on reaching the end of its path.
enum class PathEnd : std::uint8_t {
  stop,
  loop,      ///< Runs it again from where it first began.
  carry_on,  ///< Runs it again from where it now stands.
};

/// A thing on the screen: it shows an image, may move, and may run one timeline.
/// Speeds are in pixels per step.
class Actor {
 public:
  Actor(const KindInfo& info, Point spot);

  Kind kind() const { return info_->id; }
  const KindInfo& info() const { return *info_; }

  bool visible = true;
  int depth;
  double scale = 1;

  std::optional<Image> image() const { return image_; }
  int frame() const { return static_cast<int>(phase_); }
  double image_speed() const { return image_speed_; }
  void show(Look look);

  Point spot() const { return spot_; }
  /// Where this step's motion began. A jump moves it too, so a jump is never drawn as a glide.
  Point last_spot() const { return last_spot_; }
  Box box() const { return info_->area.placed(spot_, scale); }
  /// Jumps there, which ends any path.
  void put_at(Point spot);
  void nudge(Point offset) { put_at(spot_ + offset); }

  /// Follows the path's shape from where it stands. The path must outlive the run.
  void follow(const Path& path, double speed, PathEnd end = PathEnd::stop);
  /// Jumps to the path's own start and follows it to its end.
  void follow_absolute(const Path& path, double speed);

  void launch(int degrees, double speed);
  void head_for(Point target, double speed);
  /// Keeps the direction. An actor loses its direction when it takes a path.
  void set_speed(double speed) { speed_ = speed; }
  Point velocity() const { return heading_ * speed_; }
  bool moving() const { return run_.path != nullptr || velocity() != Point{}; }
  /// Reflects off the side of `solid` that it has just crossed, as if at the instant of contact.
  void bounce_off(const Box& solid);

  std::optional<Timeline> timeline() const { return timeline_; }
  /// Replaces its timeline. The new one begins with the next step, or `pause` steps after that.
  void start(Timeline timeline, int pause = 0);
  /// Makes the running timeline go over its last `steps` steps again, the present one included.
  void rewind(int steps) { timeline_position_ -= steps; }

 private:
  friend class Stage;

  struct PathRun {
    const Path* path = nullptr;
    Point shift;  ///< From the path's coordinates to the screen's.
    double speed = 0;
    double distance = 0;
    PathEnd end = PathEnd::stop;
  };

  void animate(int frames);
  void move();

  const KindInfo* info_;
  bool destroyed_ = false;
  long born_ = 0;  ///< The stage's step at its creation.

  std::optional<Image> image_;
  double phase_ = 0;
  double image_speed_ = 0;
  int rounds_left_ = 0;

  Point spot_;
  Point last_spot_;
  Point heading_;
  double speed_ = 0;
  PathRun run_;

  std::optional<Timeline> timeline_;
  int timeline_position_ = 0;  ///< The step of the timeline that comes next.
  bool started_this_step_ = false;
};

}  // namespace six
