#include "desktop/painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace six {
namespace {

constexpr int kFramesAhead = 3;

SDL_FRect in_window(const Viewport& viewport, const Box& on_screen) {
  const Box box = on_screen.placed(viewport.corner, viewport.scale);
  return {static_cast<float>(box.left), static_cast<float>(box.top),
          static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
}

SDL_Rect rounded(const SDL_FRect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.x), round(rect.y), round(rect.w), round(rect.h)};
}

SDL_Rect screen_in_window(const DrawList& list, const Viewport& viewport) {
  return rounded(in_window(viewport, Box::of(list.screen)));
}

/// The whole pixels of the window that a sprite may touch, and one more all round for rounding.
SDL_Rect covered(const Sprite& sprite, const Viewport& viewport) {
  const auto layers = baked::layers(sprite.image, sprite.frame);
  if (layers.empty()) return {};
  Box box = layers.front().box;
  for (const baked::Layer& layer : layers) {
    box = {std::min(box.left, layer.box.left), std::min(box.top, layer.box.top),
           std::max(box.right, layer.box.right), std::max(box.bottom, layer.box.bottom)};
  }
  const Box pixels = box.placed(sprite.spot, sprite.scale).placed(viewport.corner, viewport.scale);
  const int left = static_cast<int>(std::floor(pixels.left)) - 1;
  const int top = static_cast<int>(std::floor(pixels.top)) - 1;
  return {left, top, static_cast<int>(std::ceil(pixels.right)) + 1 - left,
          static_cast<int>(std::ceil(pixels.bottom)) + 1 - top};
}

/// Adds an area, merged with those that it overlaps, so that no pixel is painted twice.
void add(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  for (auto other = areas.begin(); other != areas.end();) {
    if (SDL_HasIntersection(&*other, &area) == SDL_TRUE) {
      SDL_UnionRect(&*other, &area, &area);
      areas.erase(other);
      other = areas.begin();  // The larger area may now overlap one already passed.
    } else {
      ++other;
    }
  }
  areas.push_back(area);
}

/// Which sprites of each list keep their place in the order of the other: the longest sequence
/// common to both. A pixel that only those cover looks the same in both pictures.
std::pair<std::vector<bool>, std::vector<bool>> kept(const std::vector<Sprite>& before,
                                                     const std::vector<Sprite>& after) {
  const std::size_t rows = before.size() + 1;
  const std::size_t columns = after.size() + 1;
  // longest[i * columns + j]: of the common sequence of before[i..] and after[j..].
  std::vector<int> longest(rows * columns, 0);
  for (std::size_t i = before.size(); i-- > 0;) {
    for (std::size_t j = after.size(); j-- > 0;) {
      longest[i * columns + j] = before[i] == after[j] ? longest[(i + 1) * columns + j + 1] + 1
                                                       : std::max(longest[(i + 1) * columns + j],
                                                                  longest[i * columns + j + 1]);
    }
  }
  std::vector<bool> kept_before(before.size());
  std::vector<bool> kept_after(after.size());
  for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
    if (before[i] == after[j]) {
      kept_before[i++] = kept_after[j++] = true;
    } else if (longest[(i + 1) * columns + j] >= longest[i * columns + j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  return {std::move(kept_before), std::move(kept_after)};
}

/// Where the window must be painted again to turn one picture into the other: the old and the
/// new places of all that has appeared, gone, changed or moved.
std::vector<SDL_Rect> changes(const DrawList& before, const DrawList& after,
                              const Viewport& viewport) {
  const SDL_Rect screen = screen_in_window(after, viewport);
  std::vector<SDL_Rect> areas;
  const auto add_unkept = [&](const std::vector<Sprite>& sprites, const std::vector<bool>& keep) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const SDL_Rect area = covered(sprites[i], viewport);
      SDL_Rect shown;
      if (!keep[i] && SDL_IntersectRect(&area, &screen, &shown) == SDL_TRUE) add(areas, shown);
    }
  };
  const auto [kept_before, kept_after] = kept(before.sprites, after.sprites);
  add_unkept(before.sprites, kept_before);
  add_unkept(after.sprites, kept_after);
  return areas;
}

}  // namespace

void Painter::prepare(const DrawList& list, Size output) {
  pictures_.begin(Viewport::fit(list.screen, output).scale);
  for (const Sprite& sprite : list.sprites) expect(sprite.image, sprite.frame);
  // So that an animation finds its next frames decoded.
  for (const Sprite& sprite : list.sprites) {
    const ImageInfo& image = info(sprite.image);
    for (int ahead = 1; ahead <= kFramesAhead && !image.frames_are_choices; ++ahead) {
      expect(sprite.image, (sprite.frame + ahead) % image.frames);
    }
  }
  pictures_.make_room();
}

std::vector<SDL_Rect> Painter::paint(SDL_Renderer& renderer, const DrawList& list) {
  Size output;
  SDL_GetRendererOutputSize(&renderer, &output.width, &output.height);
  if (output.width <= 0 || output.height <= 0) return {};
  const bool whole =
      whole_every_time_ || !painted_ || output != output_ || painted_->screen != list.screen;
  if (!whole && list == *painted_) return {};
  prepare(list, output);
  output_ = output;

  std::vector<SDL_Rect> areas = whole
                                    ? std::vector{SDL_Rect{0, 0, output.width, output.height}}
                                    : changes(*painted_, list, Viewport::fit(list.screen, output));
  for (const SDL_Rect& area : areas) paint_area(renderer, list, area);
  SDL_RenderSetClipRect(&renderer, nullptr);
  painted_ = list;
  return areas;
}

void Painter::paint_area(SDL_Renderer& renderer, const DrawList& list, const SDL_Rect& area) {
  const Viewport viewport = Viewport::fit(list.screen, output_);
  SDL_RenderSetClipRect(&renderer, &area);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  // The colour is written 0xRRGGBB.
  const auto channel = [](int from_right) {
    constexpr int kBitsPerChannel = 8;
    return static_cast<Uint8>(kSurround >> (from_right * kBitsPerChannel));
  };
  SDL_SetRenderDrawColor(&renderer, channel(2), channel(1), channel(0), SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(&renderer, &area);

  const SDL_Rect screen = screen_in_window(list, viewport);
  SDL_Rect clip;
  if (SDL_IntersectRect(&area, &screen, &clip) == SDL_FALSE) return;
  SDL_RenderSetClipRect(&renderer, &clip);
  for (const Sprite& sprite : list.sprites) {
    for (const baked::Layer& layer : baked::layers(sprite.image, sprite.frame)) {
      const Box box = layer.box.placed(sprite.spot, sprite.scale);
      if (!box.overlaps(Box::of(list.screen))) continue;
      SDL_Rect target = rounded(in_window(viewport, box));
      if (SDL_HasIntersection(&target, &clip) == SDL_FALSE) continue;
      SDL_Texture& texture = pictures_.texture(renderer, layer);
      // A picture decoded at the window's own scale is copied pixel for pixel, which is sharper
      // and much quicker than stretching it by a fraction of a pixel.
      SDL_Point size;
      SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
      if (std::abs(target.w - size.x) <= 1 && std::abs(target.h - size.y) <= 1) {
        target.w = size.x;
        target.h = size.y;
      }
      SDL_RenderCopy(&renderer, &texture, nullptr, &target);
    }
  }
}

void Painter::expect(Image image, int frame) {
  for (const baked::Layer& layer : baked::layers(image, frame)) pictures_.expect(layer);
}

}  // namespace six
