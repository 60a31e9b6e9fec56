#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace six {

/// Uniform integers that are the same on every target, which the standard distributions are not.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  void seed(std::uint64_t seed) { state_ = seed; }
  /// From `low` to `high`, both included.
  int draw(int low, int high);
  /// For scripts: the next draws give these values, each held to the range asked for.
  void dictate(std::span<const int> values) { dictated_.assign(values.begin(), values.end()); }

 private:
  std::uint64_t next();

  std::uint64_t state_;
  std::deque<int> dictated_;
};

}  // namespace six
