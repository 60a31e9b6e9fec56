/*
 * Finds a colour's stacks by comparing its pieces in the record, and shows them as badge actors
 * placed where a piece's actor is. `set_layer` stores a colour's depths in the record as well as
 * applying them to the actors present, so that a badge created later is drawn at the right depth.
 * Badges keep no link to a piece, which is why removal works by colour and stack size.
 */
#include "board/stacks.hpp"

#include <algorithm>

namespace six {
namespace {

constexpr int kPair = 2;
constexpr int kTriple = 3;

/// A stack of three shows a single 3, in place of any 2.
void badge_triple(World& world, const Piece& on) {
  remove_badges(world, on.colour(), kPair);
  add_triple_badge(world, on);
}

}  // namespace

void add_pair_badge(World& world, const Piece& on) {
  Actor& badge = world.stage.create(of(on.colour(), Kind::ojbnb2), world.actor(on).spot());
  badge.depth = world.record.layer[on.colour()].pair;
}

void add_triple_badge(World& world, const Piece& on) {
  Actor& badge = world.stage.create(of(on.colour(), Kind::ojbnb3), world.actor(on).spot());
  badge.depth = world.record.layer[on.colour()].triple;
}

void remove_badges(World& world, Colour colour, int size) {
  // Size 1 removes nothing, 2 the pair badges, and 3 both kinds.
  if (size >= kPair) world.stage.destroy_all(of(colour, Kind::ojbnb2));
  if (size >= kTriple) world.stage.destroy_all(of(colour, Kind::ojbnb3));
}

int stack_size(const Record& record, const Piece& piece) {
  const Team& team = record.oj[piece.colour()];
  return static_cast<int>(std::count_if(
      team.begin(), team.end(), [&](const Piece& other) { return other.stands_with(piece); }));
}

void badge_entry(World& world, const Piece& entering) {
  const Team& team = world.record.oj[entering.colour()];
  for (const Piece& other : team) {
    // Compares addresses, so `entering` must be the record's own piece: a copy would find its
    // original in the team and count it as company.
    if (&other == &entering || !other.stands_with(entering)) continue;
    // Stops at the first match, since with three together the next one would add a second 3. The
    // badge goes on the piece already there, because the entering one's actor has not yet arrived.
    return all_together(team) ? badge_triple(world, other) : add_pair_badge(world, other);
  }
}

void badge_stacks(World& world, Colour colour) {
  Record& record = world.record;
  // Without this return all three pairs would match and add three 2s; past it, at most one pair
  // can share a square.
  if (all_together(record.oj[colour])) return badge_triple(world, record.piece(colour, 1));
  for (const auto& [lower, upper] : kPiecePairs) {
    if (record.piece(colour, lower).stands_with(record.piece(colour, upper))) {
      add_pair_badge(world, record.piece(colour, lower));
    }
  }
}

void set_layer(World& world, Colour colour, depth::Layer layer) {
  world.record.layer[colour] = layer;
  for (const Piece& piece : world.record.oj[colour]) world.actor(piece).depth = layer.piece;
  for (Actor* badge : world.stage.all(of(colour, Kind::ojbnb2))) badge->depth = layer.pair;
  for (Actor* badge : world.stage.all(of(colour, Kind::ojbnb3))) badge->depth = layer.triple;
}

void bring_forward(World& world, Colour colour, depth::Layer layer) {
  for (const Colour each : kColours)
    set_layer(world, each, each == colour ? layer : depth::kWaiting);
}

}  // namespace six
