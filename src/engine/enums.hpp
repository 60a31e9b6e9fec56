// Enumerations as indices: families of enumerators, and arrays keyed by them.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace six {

template <class Enum>
constexpr int index(Enum value) {
  return static_cast<int>(value);
}

/// The member `steps` places after `first` in a family of consecutive enumerators.
template <class Enum>
constexpr Enum nth(Enum first, int steps) {
  return static_cast<Enum>(index(first) + steps);
}

/// Whether each row of a table stands at the index of its `id`.
template <class Table>
constexpr bool in_order_of_id(const Table& table) {
  int expected = 0;
  for (const auto& row : table) {
    if (index(row.id) != expected++) return false;
  }
  return true;
}

/// An array that only the right kind of key can index.
template <class Key, class Value, std::size_t kCount>
struct KeyedArray {
  std::array<Value, kCount> values;

  constexpr Value& operator[](Key key) { return values[slot(key)]; }
  constexpr const Value& operator[](Key key) const { return values[slot(key)]; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  friend constexpr bool operator==(const KeyedArray&, const KeyedArray&) = default;

 private:
  static constexpr std::size_t slot(Key key) {
    assert(static_cast<std::size_t>(key) < kCount);
    return static_cast<std::size_t>(key);
  }
};

}  // namespace six
