#include "desktop/painter.hpp"

#include <cmath>

#include "engine/viewport.hpp"

namespace six {
namespace {

constexpr SDL_Color kSurround{0x2b, 0x1a, 0x10, SDL_ALPHA_OPAQUE};

SDL_FRect in_window(const Viewport& viewport, const Box& on_screen) {
  const Box box = on_screen.placed(viewport.corner, viewport.scale);
  return {static_cast<float>(box.left), static_cast<float>(box.top),
          static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)};
}

SDL_Rect rounded(const SDL_FRect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.x), round(rect.y), round(rect.w), round(rect.h)};
}

}  // namespace

void Painter::paint(const DrawList& list) {
  Size output;
  SDL_GetRendererOutputSize(&renderer_, &output.width, &output.height);
  const Viewport viewport = Viewport::fit(list.screen, output);

  pictures_.begin(viewport.scale);
  for (const Sprite& sprite : list.sprites) expect(sprite);
  pictures_.make_room();

  SDL_SetRenderDrawColor(&renderer_, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
  SDL_RenderClear(&renderer_);
  const SDL_Rect screen = rounded(in_window(viewport, Box::of(list.screen)));
  SDL_RenderSetClipRect(&renderer_, &screen);
  for (const Sprite& sprite : list.sprites) {
    for (const baked::Layer& layer : baked::layers(sprite.image, sprite.frame)) {
      const Box box = layer.box.placed(sprite.spot, sprite.scale);
      if (!box.overlaps(Box::of(list.screen))) continue;
      const SDL_FRect target = in_window(viewport, box);
      SDL_RenderCopyF(&renderer_, &pictures_.texture(layer), nullptr, &target);
    }
  }
}

void Painter::expect(const Sprite& sprite) {
  for (const baked::Layer& layer : baked::layers(sprite.image, sprite.frame))
    pictures_.expect(layer);
}

}  // namespace six
