#pragma once

#include <optional>

#include "desktop/options.hpp"
#include "desktop/painter.hpp"
#include "desktop/sdl.hpp"
#include "desktop/speaker.hpp"
#include "game/host.hpp"

namespace six {

/// The game in a window.
class Desktop final : private Platform {
 public:
  explicit Desktop(const Options& options);

  /// Until the game ends or the window is closed.
  void run();

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }

    /// Whether the window's surface keeps its pixels and the display takes just the areas painted
    /// again, so that a picture need not be painted whole.
    bool takes_areas = false;
  };

  Size display_size() override;
  WallClock wall_clock() override;
  void play(Sound sound) override { speaker_.play(sound); }
  void loop(Sound sound) override { speaker_.loop(sound); }
  void stop(Sound sound) override { speaker_.stop(sound); }
  void open_link(std::string_view address) override;
  void show_message(std::string_view text) override;

  void handle(const SDL_Event& event);
  void toggle_full_screen();
  void paint_if_changed();
  int milliseconds_per_frame() const;

  Video video_;
  sdl::Window window_;
  /// Of a window that opened in full screen, and so has no size of its own: the one that F11 first
  /// leaves full screen for.
  std::optional<Size> windowed_;
  sdl::Renderer renderer_;
  Painter painter_;
  Speaker speaker_;
  App app_;
  bool closed_ = false;
};

}  // namespace six
