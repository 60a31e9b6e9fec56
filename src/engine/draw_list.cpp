/*
 * Turns the stage's visible actors that have an image into sprites, over the backdrop if there is
 * one, each placed part of the way through its last motion.
 */
#include "engine/draw_list.hpp"

#include <algorithm>

#include "engine/stage.hpp"

namespace six {

DrawList draw(const Stage& stage, double progress) {
  std::vector<const Actor*> shown;
  for (const auto& actor : stage.actors()) {
    if (actor->visible && actor->image()) shown.push_back(actor.get());
  }
  // Greater depth lies farther back. The stable sort leaves equals in the stage's order, so the
  // later one is in front.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Actor* a, const Actor* b) { return a->depth > b->depth; });

  const ScreenInfo& screen = stage.screen_info();
  DrawList list{screen.size, {}};
  if (screen.backdrop) list.sprites.push_back({*screen.backdrop, 0, screen.backdrop_spot});
  for (const Actor* actor : shown) {
    const Sprite sprite{*actor->image(), actor->frame(),
                        between(actor->last_spot(), actor->spot(), progress), actor->scale};
    // Of identical sprites only the front one is drawn, or their shadows would add up.
    std::erase(list.sprites, sprite);
    list.sprites.push_back(sprite);
  }
  return list;
}

}  // namespace six
