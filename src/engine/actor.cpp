/*
 * Holds what one actor does by itself: showing an image, moving by heading or along a path, and
 * arming a timeline. A path, while it runs, takes the place of the heading in `move`. The stage
 * calls `animate` and `move` as it steps, and keeps the last spot from which `bounce_off` tells
 * the side that was hit.
 */
#include "engine/actor.hpp"

#include <cassert>

namespace six {

Actor::Actor(const KindInfo& info, Point spot)
    : depth(info.depth), info_(&info), spot_(spot), last_spot_(spot) {
  if (info.look) show(*info.look);
}

void Actor::show(Look look) {
  image_ = look.image;
  phase_ = look.frame;
  image_speed_ = look.speed;
  rounds_left_ = look.rounds;
}

// The heading stays, so a launched actor flies on from the new spot.
void Actor::put_at(Point spot) {
  spot_ = last_spot_ = spot;
  run_ = {};
}

void Actor::follow(const Path& path, double speed, PathEnd end) {
  // With no length, the loop in `move` would not end for a path that repeats.
  assert(path.length() > 0);
  heading_ = {};
  run_ = {.path = &path, .shift = spot_ - path.start(), .speed = speed, .end = end};
}

void Actor::follow_absolute(const Path& path, double speed) {
  put_at(path.start());
  follow(path, speed);
}

void Actor::launch(int degrees, double speed) {
  heading_ = heading(degrees);
  speed_ = speed;
}

void Actor::head_for(Point target, double speed) {
  if (target != spot_) heading_ = (target - spot_) / length(target - spot_);
  speed_ = speed;
}

void Actor::bounce_off(const Box& solid) {
  const Box before = info_->area.placed(last_spot_, scale);
  const Box now = box();
  // Only a side that the actor was clear of before the step can be the one it crossed. With a left
  // edge at 100 and a right side now at 104, it moves back by 8, to 96.
  if (before.right <= solid.left || before.left >= solid.right) {
    spot_.x += 2 * (heading_.x > 0 ? solid.left - now.right : solid.right - now.left);
    heading_.x = -heading_.x;
  } else if (before.bottom <= solid.top || before.top >= solid.bottom) {
    spot_.y += 2 * (heading_.y > 0 ? solid.top - now.bottom : solid.bottom - now.top);
    heading_.y = -heading_.y;
  }
}

void Actor::start(Timeline timeline, int pause) {
  assert(info_->nature == Nature::active);
  timeline_ = timeline;
  timeline_position_ = -pause;
  started_this_step_ = true;
}

void Actor::animate(int frames) {
  phase_ += image_speed_;
  while (phase_ >= frames) {
    // Subtracting keeps the fraction: with 4 frames, 4.25 becomes 0.25.
    phase_ -= frames;
    if (rounds_left_ > 0 && --rounds_left_ == 0) phase_ = image_speed_ = 0;
  }
}

void Actor::move() {
  if (run_.path == nullptr) {
    spot_ = spot_ + velocity();
    return;
  }
  const Path& path = *run_.path;
  run_.distance += run_.speed;
  while (run_.end != PathEnd::stop && run_.distance >= path.length()) {
    run_.distance -= path.length();
    if (run_.end == PathEnd::carry_on) run_.shift = run_.shift + path.end() - path.start();
  }
  spot_ = run_.shift + path.at(run_.distance);
  if (run_.distance >= path.length()) run_ = {};
}

}  // namespace six
