// Who is captured by a move. Nothing here changes anything.
#pragma once

#include <vector>

#include "state/record.hpp"
#include "state/timelines.hpp"

namespace six {

bool is_safe(Level level, int square);

/// The piece codes of the pieces that the move would capture, written one after another (2123),
/// or 0.
int capture_code(const Record& record, const Piece& mover, Die die);

struct Victim {
  Colour colour;
  int number;
  Timeline show;
};

/// The pieces of a capture code, lowest first, each with the show that it gets.
std::vector<Victim> victims(int code, Colour capturer);

}  // namespace six
