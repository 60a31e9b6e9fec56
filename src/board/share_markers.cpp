/*
 * Works out which colours share each start square and each second square, and shows the result as
 * a frame of that square's marker. `colour_mix` gathers the colours as bits and turns the set into
 * a code; `recount` adds the offset `piecesmulti`, then stores and shows the sum. It reads
 * positions from the record, so a piece's `position` must be updated before its row is recounted.
 * Holding `ovelnor` shows the second row's stored frames as text.
 */
#include "board/share_markers.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "assets/images.hpp"

namespace six {
namespace {

constexpr unsigned bit(Colour colour) { return 1U << index(colour); }

/// The sets of colours in the order of their codes, from 1.
constexpr auto kMixes = [] {
  constexpr unsigned b = bit(Colour::b);
  constexpr unsigned w = bit(Colour::w);
  constexpr unsigned y = bit(Colour::y);
  constexpr unsigned r = bit(Colour::r);
  return std::array{b | w,     b | y,     b | r,     w | y,     w | r,        y | r,
                    b | w | y, b | w | r, b | y | r, w | y | r, b | w | y | r};
}();

std::string read_out(const Record& record) {
  constexpr PerColour<const char*> kLabels{{"b : ", ", w : ", ", y : ", " ,r : "}};
  std::string text;
  for (const Colour colour : kColours)
    text += kLabels[colour] + std::to_string(record.multi2[colour]);
  return text;
}

/// 0 for fewer than two colours on the square, else 1..11 by which they are.
int colour_mix(const Record& record, int square) {
  unsigned present = 0;
  for (const Team& team : record.oj) {
    for (const Piece& piece : team) {
      if (piece.position == square) present |= bit(piece.colour());
    }
  }
  // Blue and yellow give 1 | 4 = 5, the second entry, so code 2. Two blue pieces alone set one bit
  // and give 1, which is not in the table, so 0.
  const auto* const mix = std::find(kMixes.begin(), kMixes.end(), present);
  return mix == kMixes.end() ? 0 : static_cast<int>(mix - kMixes.begin()) + 1;
}

}  // namespace

void recount(World& world, Row row) {
  Record& record = world.record;
  const bool start = row == Row::start;
  for (const Colour colour : kColours) {
    // Start squares are 0, 11, 22 and 33; the second squares lie four before them on the ring of
    // 44, at 40, 7, 18 and 29.
    const int square = start ? start_square(colour) : second_square(colour);
    const int frame = colour_mix(record, square) + record.piecesmulti;
    (start ? record.multi : record.multi2)[colour] = frame;
    world.stage.the(of(colour, start ? Kind::omultib : Kind::omultib2))
        .show({Image::smulti, frame});
  }
}

void recount_row_of(World& world, int square) {
  if (is_start_square(square)) recount(world, Row::start);
  if (is_second_square(square)) recount(world, Row::second);
}

void install_share_markers(World& world) {
  world.stage.on(Event::held, Kind::ovelnor, [&](Actor&) {
    world.platform.show_message(read_out(world.record));
    // The box swallows the release, and would otherwise come back for ever.
    world.stage.release();
  });
}

}  // namespace six
