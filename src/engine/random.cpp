#include "engine/random.hpp"

#include <algorithm>

namespace six {

int Random::draw(int low, int high) {
  if (!dictated_.empty()) {
    const int value = dictated_.front();
    dictated_.pop_front();
    return std::clamp(value, low, high);
  }
  // The remainder favours low values by less than one part in 2^32, which no dice can show.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return low + static_cast<int>(next() % count);
}

// SplitMix64: it scatters well even from the small, close seeds that a clock gives.
std::uint64_t Random::next() {
  constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;  // 2^64 over the golden ratio
  constexpr std::uint64_t kFirstMultiplier = 0xbf58476d1ce4e5b9;
  constexpr std::uint64_t kSecondMultiplier = 0x94d049bb133111eb;
  constexpr int kFirstShift = 30;
  constexpr int kSecondShift = 27;
  constexpr int kLastShift = 31;
  std::uint64_t z = state_ += kStep;
  z = (z ^ (z >> kFirstShift)) * kFirstMultiplier;
  z = (z ^ (z >> kSecondShift)) * kSecondMultiplier;
  return z ^ (z >> kLastShift);
}

}  // namespace six
