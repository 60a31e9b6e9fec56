// The desktop's painter, which paints only where the picture changed.
#include "desktop/painter.hpp"

#include <algorithm>
#include <vector>

#include "match.hpp"

namespace six {
namespace {

/// A painter with the memory that it paints into.
struct Canvas {
  explicit Canvas(Size size, bool whole_every_time)
      : surface(
            SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(whole_every_time) {}

  /// Returns the pixels painted, each of which it paints once.
  long painted(const DrawList& list) {
    const std::vector<SDL_Rect> areas = painter.paint(*renderer, list);
    long pixels = 0;
    for (auto area = areas.begin(); area != areas.end(); ++area) {
      pixels += long{area->w} * area->h;
      for (auto other = areas.begin(); other != area; ++other) {
        EXPECT_EQ(SDL_HasIntersection(&*area, &*other), SDL_FALSE)
            << area->x << ' ' << area->y << ' ' << area->w << ' ' << area->h << " over " << other->x
            << ' ' << other->y << ' ' << other->w << ' ' << other->h;
      }
    }
    SDL_RenderFlush(renderer.get());
    return pixels;
  }

  sdl::Surface surface;
  sdl::Renderer renderer;
  Painter painter;
};

/// Of a pixel: the fourth byte is unused.
constexpr Uint32 kColour = 0xffffff;

/// The pixels in which the two differ.
long differences(const SDL_Surface& a, const SDL_Surface& b) {
  long count = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* one = reinterpret_cast<const Uint32*>(sdl::row(a, y));
    const auto* other = reinterpret_cast<const Uint32*>(sdl::row(b, y));
    for (int x = 0; x < a.w; ++x) {
      if ((one[x] & kColour) != (other[x] & kColour)) ++count;
    }
  }
  return count;
}

TEST(Painter, PaintsOnlyWhatChangedAndEndsWithWhatAWholePaintingShows) {
  // Half the screen's size, so that the screen's edges fall between pixels.
  constexpr Size kWindow{805, 455};
  constexpr long kWhole = long{kWindow.width} * kWindow.height;
  Match match({.colours = 2});
  Canvas changes(kWindow, false);
  Canvas whole(kWindow, true);
  long most = 0;
  const auto film = [&](int steps) {
    for (int step = 0; step < steps; ++step, match.step()) {
      for (const double progress : {0.5, 1.0}) {
        const DrawList picture = draw(match.stage, progress);
        most = std::max(most, changes.painted(picture));
        whole.painted(picture);
        ASSERT_EQ(differences(*changes.surface, *whole.surface), 0)
            << "after step " << match.steps() << " and " << progress << " of the next";
      }
    }
  };

  // The hand comes in and shakes; after the first picture, only it and the lamps change.
  film(1);
  most = 0;
  film(90);
  EXPECT_GT(most, 0);
  EXPECT_LT(most, kWhole / 5);
  // A throw, a dialog over the board, a choice, moves, and the turn passing with its change of
  // depths.
  match.toss(6, 2);
  film(60);
  match.tap(oquit);
  film(2);
  match.tap(ono);
  film(2);
  match.choose(ojb1);
  film(200);
  EXPECT_EQ(match.record.joueur, digit(y));
}

TEST(Painter, RepaintsWhatChangedItsPlaceInTheOrderOrMovedByAFractionOfAPixel) {
  constexpr Size kWindow{805, 455};
  const Sprite one{Image::sdice1, 0, {400, 300}};
  const Sprite two{Image::sdice2, 0, {430, 310}};
  const Sprite nudged{Image::sdice2, 0, {430.3, 310.6}};
  const Sprite table{Image::stable, 0, {0, 0}};
  // The area of `three` overlaps only that of `one`, but their union that of `aside` too.
  const Sprite aside{Image::sdice1, 0, {500, 240}};
  const Sprite three{Image::sdice3, 0, {440, 340}};
  struct Case {
    DrawList before;
    DrawList after;
  };
  const std::vector<Case> cases{
      {{kWideScreen, {table, one, two}}, {kWideScreen, {table, two, one}}},
      {{kWideScreen, {table, one, two}}, {kWideScreen, {table, one, nudged}}},
      {{kWideScreen, {table, one, two, two}}, {kWideScreen, {table, two, one}}},
      {{kWideScreen, {table, one}}, {kNarrowScreen, {table, one}}},
      {{kWideScreen, {table, aside, one}}, {kWideScreen, {table, three}}},
  };
  for (const Case& c : cases) {
    Canvas changes(kWindow, false);
    Canvas whole(kWindow, true);
    for (const DrawList* list : {&c.before, &c.after}) {
      changes.painted(*list);
      whole.painted(*list);
    }
    EXPECT_EQ(differences(*changes.surface, *whole.surface), 0);
  }
}

}  // namespace
}  // namespace six
