#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/actor.hpp"
#include "engine/catalogue.hpp"

namespace six {

inline constexpr int kStepsPerSecond = 30;
/// For this many steps after it is created, an actor ignores presses: the second tap of a double
/// tap, or a second finger, must not land on what the first one has just brought up.
inline constexpr int kStepsDeafToPresses = 9;

enum class Event : std::uint8_t {
  create,
  tap,
  held,      ///< Every step while a press lasts over the actor.
  left_key,  ///< The left-arrow key went down.
};

using Handler = std::function<void(Actor&)>;
using CollisionHandler = std::function<void(Actor&, const Actor& solid)>;

/// Something that a timeline does at one of its steps, to the actor that runs it.
struct Moment {
  int step;
  Handler run;
};

/// The current screen with its actors, and the loop that drives them.
///
/// Handlers may create and destroy actors freely, themselves included: a destroyed actor is gone
/// at once for every look-up, but its memory stays until the event is over.
class Stage {
 public:
  explicit Stage(Catalogue catalogue);

  // What the game does, told once before the first screen opens.
  void on(Event event, Kind kind, Handler handler);
  void on_collision(Kind kind, CollisionHandler handler);
  void on_start(Screen screen, std::function<void()> handler);
  /// The moments must come in rising order of step.
  void define(Timeline timeline, std::vector<Moment> moments);

  // What a host does.
  void open(Screen first);
  /// Taps every visible actor under the point that `hears` it, and holds the press there until
  /// `release`.
  void press(Point point);
  void release() { held_.reset(); }
  void press_left_key();
  /// Animations, the held press, timelines, then motion; each over the actors by age.
  void step();

  // What handlers do.
  Actor& create(Kind kind, Point spot);
  void destroy(Actor& actor);
  void destroy_all(Kind kind);
  /// Takes effect when the present event is over; the last request wins.
  void go_to(Screen screen) { next_screen_ = screen; }
  void restart() { go_to(screen_); }
  void end_game() { ended_ = true; }

  /// Valid until an actor of that kind is created or destroyed.
  std::span<Actor* const> all(Kind kind) const { return roster(kind).actors; }
  /// The actor of a kind of which the screen holds exactly one.
  Actor& the(Kind kind) const;
  /// Oldest first.
  std::span<const std::unique_ptr<Actor>> actors() const { return actors_; }

  const Catalogue& catalogue() const { return catalogue_; }
  const ScreenInfo& screen_info() const { return catalogue_[screen_]; }
  Screen screen() const { return screen_; }
  bool ended() const { return ended_; }
  /// Whether a press now would reach the actor, if it lay under it. Its age counts, not visibility.
  bool hears(const Actor& actor) const { return hears(actor, steps_); }
  /// Whether steps would change nothing until the next input: nothing that shows, and no actor
  /// that has yet to begin to hear presses.
  bool at_rest() const;
  /// Whether something that shows moves this step other than round a looping path, as a hand
  /// shaking while it waits does.
  bool travels() const;

 private:
  static constexpr std::size_t kEventCount = static_cast<std::size_t>(Event::left_key) + 1;

  /// The actors of one kind, and how that kind behaves.
  struct Roster {
    std::vector<Actor*> actors;
    std::array<Handler, kEventCount> handlers;
    CollisionHandler collision;
  };

  Roster& roster(Kind kind) { return rosters_[static_cast<std::size_t>(kind)]; }
  const Roster& roster(Kind kind) const { return rosters_[static_cast<std::size_t>(kind)]; }

  Actor& add(Kind kind, Point spot);
  bool hears(const Actor& actor, long press_began) const {
    return press_began - actor.born_ >= kStepsDeafToPresses;
  }
  void send(Event event, Actor& actor);
  /// Sends the event to the visible actors, as they are before any of them answers it; a press's
  /// events only to those under it that heard it begin.
  void broadcast(Event event);
  void run_timeline(Actor& actor);
  void collide(Actor& actor);
  void finish_event();
  void build_screen();

  Catalogue catalogue_;
  std::vector<Roster> rosters_;
  std::vector<std::function<void()>> screen_starts_;
  std::vector<std::vector<Moment>> timelines_;

  std::vector<std::unique_ptr<Actor>> actors_;
  std::vector<Actor*> active_;
  std::vector<Actor*> solids_;
  bool any_destroyed_ = false;

  Screen screen_{};
  std::optional<Screen> next_screen_;
  long steps_ = 0;
  std::optional<Point> held_;
  long held_since_ = 0;  ///< The step at which the held press began.
  bool ended_ = false;
};

}  // namespace six
