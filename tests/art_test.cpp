// Holds the baked drawings to the geometry that the game plays by.
#include <algorithm>
#include <string_view>
#include <vector>

#include "capture/attacks.hpp"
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

/// Plays each attack of both shows on a lone victim, up to the step on which the victim is sent
/// off.
template <class Check>
void at_each_blow(const Check& check) {
  for (const auto& [show, attacks] :
       {std::pair{Timeline::th, std::span<const Attack>(kLongAttacks)},
        {Timeline::th2, std::span<const Attack>(kShortAttacks)}}) {
    for (int number = 1; const Attack& attack : attacks) {
      SCOPED_TRACE(testing::Message() << attack.prop << ' ' << number);
      Match match;
      Actor& victim = match.the(ojb3);
      match.put(ojb3, 31);
      match.world.random.dictate(std::array{number++});
      victim.start(show);
      const Point square = victim.spot();
      match.until([&] { return victim.spot() != square; });
      check(match, attack, victim);
    }
  }
}

// By the step on which a victim is sent off, the capturer stands on its square and the victim has
// left it: a blow drawn on the square would seem to strike the capturer.
TEST(Art, EveryBlowReachesItsVictimWhereItIsSentOff) {
  at_each_blow([](const Match& match, const Attack& attack, const Actor& victim) {
    const Actor& prop = match.the(attack.prop);
    const Box struck = victim.box();
    double reach = 0;
    for (const baked::Layer& layer : baked::layers(*prop.image(), prop.frame())) {
      const Box drawn = layer.box.placed(prop.spot(), prop.scale);
      if (drawn.top < struck.bottom && struck.top < drawn.bottom) {
        reach = std::max(reach,
                         std::min(drawn.right, struck.right) - std::max(drawn.left, struck.left));
      }
    }
    EXPECT_GE(reach, kCell / 3);
  });
}

// A blow lands once. A prop that animates on, or runs across the board, must not bring round the
// picture that landed the blow after it has moved on from it, or the blow seems to land again on
// whatever stands there then, most often the capturer.
TEST(Art, NoBlowLandsTwice) {
  at_each_blow([](Match& match, const Attack& attack, const Actor& victim) {
    const auto pictures = [&] {
      const Actor& prop = match.the(attack.prop);
      std::vector<std::string_view> drawn;
      for (const baked::Layer& layer : baked::layers(*prop.image(), prop.frame())) {
        drawn.push_back(layer.webp);
      }
      return drawn;
    };
    const std::vector<std::string_view> blow = pictures();
    bool moved_on = false;
    for (int step = 0; victim.timeline() && match.count(attack.prop) > 0; ++step, match.step()) {
      const bool shown = pictures() == blow;
      EXPECT_FALSE(shown && moved_on) << "again " << step << " steps after it landed";
      moved_on = moved_on || !shown;
    }
  });
}

}  // namespace
}  // namespace six
