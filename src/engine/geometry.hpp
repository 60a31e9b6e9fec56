// Points, sizes and boxes in pixels of the screen; y grows downward.
//
// Nothing here calls the maths library, whose last digits differ between targets: a match must
// play bit for bit the same everywhere.
#pragma once

#include <numbers>

namespace six {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// Holds its left and top edges but not the other two, so neighbours share no point.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box centred(double width, double height) {
    return {-width / 2, -height / 2, width / 2, height / 2};
  }
  static constexpr Box of(Size size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
  }

  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Box placed(Point at, double scale = 1) const {
    return {at.x + left * scale, at.y + top * scale, at.x + right * scale, at.y + bottom * scale};
  }
  constexpr bool contains(Point p) const {
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

constexpr Point between(Point from, Point to, double share) { return from + (to - from) * share; }

constexpr double length(Point p) {
  const double square = p.x * p.x + p.y * p.y;
  if (square == 0) return 0;
  // Newton's method, coming down from above until it gets no closer.
  for (double root = square + 1;;) {
    const double closer = (root + square / root) / 2;
    if (closer >= root) return root;
    root = closer;
  }
}

/// An offset turned counter-clockwise, as seen on the screen, by so many right angles.
constexpr Point turned(Point offset, int quarters) {
  for (; quarters > 0; --quarters) offset = {offset.y, -offset.x};
  return offset;
}

/// The unit vector at 0..359 degrees counter-clockwise from the x axis.
constexpr Point heading(int degrees) {
  constexpr int kRightAngle = 90;
  constexpr int kTerms = 24;
  const double radians = (degrees % kRightAngle) * std::numbers::pi / (2 * kRightAngle);
  // The series of e^ix: each term is the one before it, shrunk and turned by a right angle.
  Point sum;
  Point term{1, 0};
  for (int n = 1; n <= kTerms; ++n) {
    sum = sum + term;
    term = turned(term, 1) * (radians / n);
  }
  return turned(sum, degrees / kRightAngle);
}

}  // namespace six
