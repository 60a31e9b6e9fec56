// The badges on two or three pieces of one colour that share a square, and the depths at which
// a colour's pieces and badges are drawn.
//
// Badges are added at many points of a turn and removed at few, so several may lie on one stack.
// A 3 always lies over a 2.
#pragma once

#include <array>
#include <utility>

#include "assets/depths.hpp"
#include "state/world.hpp"

namespace six {

/// The three ways to pick two of a colour's pieces, by number, the lower first.
inline constexpr std::array<std::pair<int, int>, 3> kPiecePairs{{{1, 2}, {1, 3}, {2, 3}}};

constexpr bool all_together(const Team& team) {
  return team[0].stands_with(team[1]) && team[0].stands_with(team[2]);
}

void add_pair_badge(World& world, const Piece& on);
void add_triple_badge(World& world, const Piece& on);
/// Removes the colour's badges for stacks of up to `size` pieces, wherever they are.
void remove_badges(World& world, Colour colour, int size);

/// How many of its colour stand where the piece does, itself included.
int stack_size(const Record& record, const Piece& piece);

/// Badges the stack, if any, that a piece from the yard is on its way to join.
void badge_entry(World& world, const Piece& entering);
/// Badges every stack of the colour.
void badge_stacks(World& world, Colour colour);

void set_layer(World& world, Colour colour, depth::Layer layer);
/// Puts one colour on `layer` and the others behind it.
void bring_forward(World& world, Colour colour, depth::Layer layer);

}  // namespace six
