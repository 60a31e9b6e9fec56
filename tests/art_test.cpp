// Holds the baked drawings to the geometry that the game plays by.
#include "desktop/baked.hpp"
#include "match.hpp"
#include "moves/capture_rule.hpp"

namespace six {
namespace {

TEST(Art, EveryFrameIsDrawnButTheUnsharedSquare) {
  for (const ImageInfo& image : kImages) {
    for (int frame = 0; frame < image.frames; ++frame) {
      const bool blank = image.id == Image::smulti && frame % kMixCount == 0;
      EXPECT_EQ(baked::layers(image.id, frame).empty(), blank) << image.name << ' ' << frame;
    }
  }
}

TEST(Art, EveryBoardMarksTheSafeSquaresOfItsLevel) {
  for (const Level level : {Level::easy, Level::normal, Level::war}) {
    for (int background = 1; background <= 9; ++background) {
      const Match match({.level = level, .background = background});
      const auto marks = baked::layers(Image::sbg, match.the(obg).frame()).subspan(1);
      for (int square = 0; square < kRingLength; ++square) {
        const bool marked = std::any_of(marks.begin(), marks.end(), [&](const baked::Layer& mark) {
          return mark.box.contains(ring_spot(square));
        });
        EXPECT_EQ(marked, is_safe(level, square)) << background << ' ' << square;
      }
    }
  }
}

TEST(Art, AHandAtHomeIsOutOfSight) {
  for (const Colour colour : kColours) {
    for (const baked::Layer& layer : baked::layers(of(colour, Image::shand_threw_b), 0)) {
      EXPECT_FALSE(layer.box.placed(kHandHome[colour]).overlaps(Box::of(kWideScreen)));
    }
  }
}

}  // namespace
}  // namespace six
