#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/geometry.hpp"

namespace six {

/// A line through a few points, for an actor to follow at an even speed.
class Path {
 public:
  constexpr Path() = default;
  constexpr Path(std::initializer_list<Point> points) {
    for (const Point point : points) add(point);
  }

  constexpr Point start() const { return points_[0]; }
  constexpr Point end() const { return points_[count_ - 1]; }
  constexpr double length() const { return distances_[count_ - 1]; }

  /// The point so far along. From the full length on it is exactly the end.
  constexpr Point at(double distance) const {
    for (std::size_t i = 1; i < count_; ++i) {
      if (distance >= distances_[i]) continue;
      const double share = (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
      return between(points_[i - 1], points_[i], share);
    }
    return end();
  }

  /// How many steps it takes from start to end.
  constexpr int steps_at(double speed) const {
    int steps = 0;
    while (steps * speed < length()) ++steps;
    return steps;
  }

  /// This path with every point sent through `change`.
  template <class Change>
  constexpr Path mapped(Change change) const {
    Path path;
    for (std::size_t i = 0; i < count_; ++i) path.add(change(points_[i]));
    return path;
  }

 private:
  static constexpr std::size_t kMostPoints = 9;

  constexpr void add(Point point) {
    distances_[count_] = count_ == 0 ? 0 : length() + six::length(point - end());
    points_[count_++] = point;
  }

  std::array<Point, kMostPoints> points_{};
  std::array<double, kMostPoints> distances_{};
  std::size_t count_ = 0;
};

}  // namespace six
