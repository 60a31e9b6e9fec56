#include "desktop/painter.hpp"

#include <cmath>

#include "assets/images.hpp"
#include "assets/screens.hpp"
#include "engine/viewport.hpp"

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

}  // namespace

void Painter::prepare(const DrawList& list, Size output) {
  pictures_.begin(Viewport::fit(list.screen, output).scale);
  for (const Sprite& sprite : list.sprites) expect(sprite.image, sprite.frame);
  // So that an animation finds its next frames decoded. The board's frames are choices, not motion.
  for (const Sprite& sprite : list.sprites) {
    for (int ahead = 1; ahead <= kFramesAhead && sprite.image != Image::sbg; ++ahead) {
      expect(sprite.image, (sprite.frame + ahead) % game_catalogue()[sprite.image].frames);
    }
  }
  pictures_.make_room();
}

void Painter::paint(SDL_Renderer& renderer, const DrawList& list) {
  Size output;
  SDL_GetRendererOutputSize(&renderer, &output.width, &output.height);
  prepare(list, output);

  const Viewport viewport = Viewport::fit(list.screen, output);
  const auto channel = [](int shift) { return static_cast<Uint8>(kSurround >> shift); };
  SDL_SetRenderDrawColor(&renderer, channel(16), channel(8), channel(0), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer);
  const SDL_Rect screen = rounded(in_window(viewport, Box::of(list.screen)));
  SDL_RenderSetClipRect(&renderer, &screen);
  for (const Sprite& sprite : list.sprites) {
    for (const baked::Layer& layer : baked::layers(sprite.image, sprite.frame)) {
      const Box box = layer.box.placed(sprite.spot, sprite.scale);
      if (!box.overlaps(Box::of(list.screen))) continue;
      const SDL_FRect target = in_window(viewport, box);
      SDL_RenderCopyF(&renderer, &pictures_.texture(renderer, layer), nullptr, &target);
    }
  }
}

void Painter::expect(Image image, int frame) {
  for (const baked::Layer& layer : baked::layers(image, frame)) pictures_.expect(layer);
}

}  // namespace six
