// How large the desktop's window opens, on screens of several sizes.
#include "desktop/window_size.hpp"

#include <gtest/gtest.h>

namespace six {
namespace {

TEST(WindowSize, IsAskedForOrTheGamesOwnFittedToTheScreenWithItsShapeKept) {
  struct Case {
    std::optional<Size> asked;
    Size usable;
    Size opened;
  };
  for (const Case& c : {
           Case{std::nullopt, {1920, 1050}, {1579, 892}},  // 85% of the usable height
           Case{std::nullopt, {3840, 2130}, {1610, 910}},  // never above the game's own size
           Case{Size{1280, 720}, {1920, 1050}, {1280, 720}},
           Case{Size{10000, 10000}, {1920, 1050}, {1050, 1050}},
           Case{Size{3000, 720}, {1920, 1050}, {1920, 460}},  // still of wide proportions
           Case{Size{320, 180}, {1920, 1050}, {640, 360}},    // the smallest
           Case{Size{8000, 400}, {1920, 1050}, {1920, 360}},  // the smallest height
           Case{std::nullopt, {800, 450}, {676, 382}},        // a small screen
           Case{Size{1280, 720}, {600, 300}, {640, 360}},     // even smaller than the smallest
       }) {
    EXPECT_EQ(first_window_size(c.asked, c.usable), c.opened)
        << c.usable.width << 'x' << c.usable.height;
  }
}

}  // namespace
}  // namespace six
