/*
 * Both throw controls use these steps in order: `pair_to_throw` admits the tap, `forget_last_turn`
 * clears up before a first pair, `draw_pair` sets the faces, and `earns_another_pair` reads them.
 */
#include "board/pairs.hpp"

#include <utility>

#include "assets/images.hpp"

namespace six {

std::optional<Pair> pair_to_throw(const Record& record, Colour colour) {
  for (const Pair pair : kPairs) {
    if (record.joueur == throw_code(colour, pair)) return pair;
  }
  // No pair's code matches, as when another colour has the turn or a hand's throw is in flight.
  return std::nullopt;
}

void forget_last_turn(Record& record, Colour colour) {
  for (Piece& piece : record.oj[colour]) piece.qarfeda = false;
  record.jouable = {};
}

void draw_pair(World& world, Pair pair) {
  constexpr Look kTumbling{Image::srolldice, 0, 60};
  for (const Die die : dice_of(pair)) {
    world.record.vdice[die] = world.random.draw(1, kSix);
    world.die(die).show(kTumbling);
  }
}

void sort_pair(Record& record, Pair pair) {
  const auto [higher, lower] = dice_of(pair);
  // The faces change places, not the dice: 2 and 5 become 5 and 2.
  if (record.vdice[higher] < record.vdice[lower])
    std::swap(record.vdice[higher], record.vdice[lower]);
}

bool earns_another_pair(const Record& record, Pair pair) {
  const auto [higher, lower] = dice_of(pair);
  return pair != Pair::third && record.vdice[higher] == kSix && record.vdice[lower] == kSix;
}

}  // namespace six
