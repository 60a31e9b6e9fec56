/*
 * Runs the actors of one screen step by step and passes events to the handlers of their kind. A
 * step animates, reports a held press, runs timelines, then moves actors and checks their
 * collisions. `actors_` owns the actors, while the rosters and the active and solid lists only
 * point at them. Opening, presses, the left key and steps all end in `finish_event`, which builds
 * a requested screen and frees destroyed actors, so references stay good while handlers run.
 */
#include "engine/stage.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <type_traits>
#include <utility>

namespace six {
namespace {

// One slot for each value the type can hold, 256 for a byte, so any timeline is a valid index.
constexpr std::size_t kMostTimelines =
    std::numeric_limits<std::underlying_type_t<Timeline>>::max() + 1;

}  // namespace

Stage::Stage(Catalogue catalogue)
    : catalogue_(catalogue),
      rosters_(catalogue.kinds.size()),
      screen_starts_(catalogue.screens.size()),
      timelines_(kMostTimelines) {}

void Stage::on(Event event, Kind kind, Handler handler) {
  Handler& slot = roster(kind).handlers[static_cast<std::size_t>(event)];
  assert(!slot);
  slot = std::move(handler);
}

void Stage::on_collision(Kind kind, CollisionHandler handler) {
  roster(kind).collision = std::move(handler);
}

void Stage::on_start(Screen screen, std::function<void()> handler) {
  screen_starts_[static_cast<std::size_t>(screen)] = std::move(handler);
}

void Stage::define(Timeline timeline, std::vector<Moment> moments) {
  timelines_[static_cast<std::size_t>(timeline)] = std::move(moments);
}

void Stage::open(Screen first) {
  go_to(first);
  finish_event();
}

void Stage::press(Point point) {
  if (ended_ || !Box::of(screen_info().size).contains(point)) return;
  // Set before the broadcast, which reads the point and the time of the press.
  held_ = point;
  held_since_ = steps_;
  broadcast(Event::tap);
  finish_event();
}

void Stage::press_left_key() {
  if (ended_) return;
  broadcast(Event::left_key);
  finish_event();
}

void Stage::step() {
  if (ended_) return;
  ++steps_;
  for (Actor* actor : active_) {
    actor->last_spot_ = actor->spot_;
    // Lets a timeline started during the last step, or since, run in this one.
    actor->started_this_step_ = false;
    if (actor->image_speed_ != 0) actor->animate(catalogue_[*actor->image_].frames);
  }
  if (held_) broadcast(Event::held);

  // Handlers may lengthen the list, so these loops cannot hold iterators.
  for (std::size_t i = 0; i < active_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (active_[i]->timeline_) run_timeline(*active_[i]);
  }
  for (std::size_t i = 0; i < active_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Actor& actor = *active_[i];
    if (!actor.moving()) continue;
    actor.move();
    collide(actor);
  }
  finish_event();
}

Actor& Stage::create(Kind kind, Point spot) {
  Actor& actor = add(kind, spot);
  send(Event::create, actor);
  return actor;
}

// Leaves the roster at once but stays in memory, since a loop or a handler may still be using the
// actor.
void Stage::destroy(Actor& actor) {
  actor.destroyed_ = any_destroyed_ = true;
  std::erase(roster(actor.kind()).actors, &actor);
}

void Stage::destroy_all(Kind kind) {
  while (!all(kind).empty()) destroy(*all(kind).back());
}

Actor& Stage::the(Kind kind) const {
  assert(all(kind).size() == 1);
  return *all(kind).front();
}

bool Stage::at_rest() const {
  const auto deaf = [this](const auto& actor) { return !hears(*actor); };
  return !held_ && std::none_of(actors_.begin(), actors_.end(), deaf) &&
         std::none_of(active_.begin(), active_.end(), [](const Actor* actor) {
           // An actor that has stopped but moved in this step still has a glide to be drawn.
           const bool stirs =
               actor->moving() || actor->image_speed_ != 0 || actor->spot_ != actor->last_spot_;
           return actor->timeline_ || (actor->visible && stirs);
         });
}

bool Stage::travels() const {
  return std::any_of(active_.begin(), active_.end(), [](const Actor* actor) {
    const bool loops = actor->run_.path != nullptr && actor->run_.end == PathEnd::loop;
    return actor->visible && actor->spot_ != actor->last_spot_ && !loops;
  });
}

// Sends no create event, so that `build_screen` can place everything before any handler runs.
Actor& Stage::add(Kind kind, Point spot) {
  Actor& actor = *actors_.emplace_back(std::make_unique<Actor>(catalogue_[kind], spot));
  actor.born_ = steps_;
  roster(kind).actors.push_back(&actor);
  if (actor.info().nature == Nature::active) active_.push_back(&actor);
  if (actor.info().nature == Nature::solid) solids_.push_back(&actor);
  return actor;
}

void Stage::send(Event event, Actor& actor) {
  const Handler& handler = roster(actor.kind()).handlers[static_cast<std::size_t>(event)];
  // An earlier handler of the same broadcast may have destroyed this actor.
  if (handler && !actor.destroyed_) handler(actor);
}

void Stage::broadcast(Event event) {
  const bool of_press = event != Event::left_key;
  // Gathered first, because handlers may create actors, which would upset a loop over `actors_`
  // and should not receive this event.
  std::vector<Actor*> reached;
  for (const auto& actor : actors_) {
    const bool reaches = !of_press || (actor->box().contains(*held_) && hears(*actor, held_since_));
    if (actor->visible && reaches) reached.push_back(actor.get());
  }
  for (Actor* actor : reached) send(event, *actor);
}

void Stage::run_timeline(Actor& actor) {
  if (actor.started_this_step_ || actor.destroyed_) return;
  const std::vector<Moment>& moments = timelines_[static_cast<std::size_t>(*actor.timeline_)];
  // Counted on before the moments run, so that `rewind(1)` during step 5 takes 6 back to 5 and
  // step 5 comes again.
  const int now = actor.timeline_position_++;
  for (const Moment& moment : moments) {
    if (moment.step == now) moment.run(actor);
  }
  // A moment may have started another timeline; the end of the old one must not clear it. The end
  // is read from the last moment, so moments have to be in order of step.
  const bool replaced = actor.started_this_step_;
  if (!replaced && (moments.empty() || actor.timeline_position_ > moments.back().step)) {
    actor.timeline_.reset();
  }
}

void Stage::collide(Actor& actor) {
  const CollisionHandler& handler = roster(actor.kind()).collision;
  if (!handler) return;
  for (std::size_t i = 0; i < solids_.size() && !actor.destroyed_; ++i) {
    const Actor& solid = *solids_[i];
    // The box is worked out afresh for each solid, so a bounce off one counts for the next.
    if (!solid.destroyed_ && actor.box().overlaps(solid.box())) handler(actor, solid);
  }
}

void Stage::finish_event() {
  // A start handler may ask for yet another screen. The request is cleared before building, so a
  // new one is not lost.
  while (next_screen_) {
    screen_ = *std::exchange(next_screen_, std::nullopt);
    build_screen();
  }
  if (std::exchange(any_destroyed_, false)) {
    const auto destroyed = [](const auto& actor) { return actor->destroyed_; };
    // The lists of pointers are swept before `actors_` frees the actors, or the test would read
    // freed memory.
    std::erase_if(active_, destroyed);
    std::erase_if(solids_, destroyed);
    std::erase_if(actors_, destroyed);
  }
}

void Stage::build_screen() {
  // The finger that led here is not pressing anything on the new screen.
  release();
  for (Roster& each : rosters_) each.actors.clear();
  active_.clear();
  solids_.clear();
  actors_.clear();

  const std::vector<Placement>& placements = screen_info().placements;
  for (const Placement& placement : placements) add(placement.kind, placement.spot);
  // `actors_` was emptied, so its first entries match the placements. Actors that handlers create
  // come after them, and destroyed ones keep their place until the sweep.
  for (std::size_t i = 0; i < placements.size(); ++i) send(Event::create, *actors_[i]);
  if (const auto& start = screen_starts_[static_cast<std::size_t>(screen_)]) start();
}

}  // namespace six
