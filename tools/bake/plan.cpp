// Plays the real game and prints, as JSON, the images and sounds that each part of it shows, so
// that the page fetches them in that order: the logo and the main menu, the other menus, and the
// first turns of a match until its first capture. Whatever is not named comes later. It also
// gives the pace of the game's steps, for the scripts that drive the page.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/images.hpp"
#include "assets/screens.hpp"
#include "capture/attacks.hpp"
#include "engine/draw_list.hpp"
#include "engine/stage.hpp"
#include "game/app.hpp"
#include "script/simulation.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

/// In the order in which the game first shows them.
class Names {
 public:
  void insert(std::string_view name) {
    if (seen_.insert(name).second) order_.push_back(name);
  }
  bool contains(std::string_view name) const { return seen_.contains(name); }
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }

 private:
  std::set<std::string_view> seen_;
  std::vector<std::string_view> order_;
};

/// Long enough for several turns of every colour.
constexpr int kFirstTurnsSteps = 120 * kStepsPerSecond;

std::string_view name_of(Image image) { return kImages[static_cast<std::size_t>(image)].name; }

bool is_prop(Image image) {
  const auto shown = [image](const Attack& attack) { return attack.look.image == image; };
  return std::any_of(kLongAttacks.begin(), kLongAttacks.end(), shown) ||
         std::any_of(kShortAttacks.begin(), kShortAttacks.end(), shown);
}

struct Plan {
  Names opening;
  Names menus;
  Names match;
  Names match_sounds;
};

/// Notes what is shown now. Returns false once a capture's prop is on the screen.
bool note(const ScriptedGame& game, Names& names) {
  for (const Sprite& sprite : draw(game.stage).sprites) {
    if (is_prop(sprite.image)) return false;
    names.insert(name_of(sprite.image));
  }
  return true;
}

void step_and_note(ScriptedGame& game, Names& names, int steps) {
  for (int step = 0; step < steps; ++step) {
    game.step();
    note(game, names);
  }
}

void tap_and_note(ScriptedGame& game, Kind kind, Names& names) {
  game.tap(kind);
  step_and_note(game, names, kStepsPerSecond);
}

void sound_names(ScriptedHost& host, Names& names) {
  for (const std::string& event : host.take_events()) {
    for (const std::string_view verb : {"play ", "loop "}) {
      if (!event.starts_with(verb)) continue;
      const std::string_view sound = std::string_view(event).substr(verb.size());
      for (const SoundInfo& info : kSounds) {
        if (info.name == sound) names.insert(info.name);
      }
    }
  }
}

void walk(Plan& plan, Size display, int colours, WallClock clock) {
  using enum Kind;
  ScriptedGame game(display, clock);
  for (int waited = 0; waited <= timing::kLogo && !game.has(oplay); ++waited) {
    note(game, plan.opening);
    game.step();
  }
  step_and_note(game, plan.opening, kStepsPerSecond);

  // The quit dialog comes last: a player on the way to a match does without it.
  Names dialog;
  tap_and_note(game, oquit1, dialog);
  tap_and_note(game, onomenu, dialog);
  // The app shows the advert card as the level menu opens.
  plan.menus.insert(name_of(Image::srules));
  for (const Kind kind : {oplay, o02normal, nth(o2p, colours - 2), oclair}) {
    tap_and_note(game, kind, plan.menus);
  }
  for (const std::string_view name : dialog) plan.menus.insert(name);

  game.tap(opieces1);
  Random random(static_cast<std::uint64_t>(clock.second));
  for (int step = 0; step < kFirstTurnsSteps && note(game, plan.match); ++step) {
    sound_names(game.host, plan.match_sounds);
    if (const auto point = awaited_tap(game, random)) game.tap(*point);
    game.step();
  }
}

void print(const char* key, const Names& names, const Names& before = {}) {
  std::printf(" \"%s\": [", key);
  const char* comma = "";
  for (const std::string_view name : names) {
    if (before.contains(name)) continue;
    std::printf("%s\"%.*s\"", comma, static_cast<int>(name.size()), name.data());
    comma = ", ";
  }
  std::printf("],\n");
}

}  // namespace
}  // namespace six

int main() {
  using namespace six;
  Plan plan;
  for (const Size display : {kWideDisplay, kNarrowDisplay}) {
    for (int colours = 2; colours <= kColourCount; ++colours) {
      for (int second = 0; second < 4; ++second) walk(plan, display, colours, {second, 1, 1});
    }
  }
  Names before = plan.opening;
  std::printf("{\n");
  print("opening", plan.opening);
  print("menus", plan.menus, before);
  for (const std::string_view name : plan.menus) before.insert(name);
  print("match", plan.match, before);
  print("match_sounds", plan.match_sounds);
  std::printf(" \"steps\": {\"per_second\": %d, \"deaf_to_presses\": %d, \"most_at_once\": %g},\n",
              kStepsPerSecond, kStepsDeafToPresses, App::kMostStepsAtOnce);
  const Image board = game_catalogue()[Kind::obg].look->image;
  std::printf(" \"board\": \"%.*s\"\n}\n", static_cast<int>(name_of(board).size()),
              name_of(board).data());
}
