#include "desktop/desktop.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>

#include "desktop/decode.hpp"
#include "desktop/window_size.hpp"

namespace six {
namespace {

constexpr const char* kTitle = "Double Six";
constexpr int kUsualRefreshRate = 60;
constexpr int kMillisecondsPerSecond = 1000;
/// The window's icon is its picture at half the size.
constexpr double kIconScale = 0.5;

Size usable_area() {
  SDL_Rect usable{0, 0, kWideScreen.width, kWideScreen.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  return {usable.w, usable.h};
}

SDL_Window* open_window(const Options& options) {
  SDL_Rect screen{0, 0, kWideScreen.width, kWideScreen.height};
  SDL_GetDisplayBounds(0, &screen);
  // Full screen opens at the screen's size, which the layout is picked for, whatever the window
  // manager makes of the request.
  const Size size = options.fullscreen ? Size{screen.w, screen.h}
                                       : first_window_size(options.window, usable_area());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return sdl::made(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.width, size.height, flags),
                   "open a window");
}

}  // namespace

Desktop::Video::Video() {
  // One touch is one tap: SDL must not also report it as a click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself SDL would fall back on a window that nobody can see, and Wayland would complain
  // where it cannot run. SDL_VIDEODRIVER still overrides this.
  const bool may_have_wayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, may_have_wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) sdl::fail("find a display");
  // X11 takes just the areas of a window's surface that were painted again. Through the graphics
  // driver, the whole window would go to the display with each picture.
  takes_areas = SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0;
  if (takes_areas) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Desktop::Desktop(const Options& options)
    : window_(open_window(options)),
      windowed_(options.fullscreen ? std::optional(first_window_size(options.window, usable_area()))
                                   : std::nullopt),
      // Elsewhere each picture goes to the graphics driver whole, so it is painted whole.
      painter_(!video_.takes_areas || SDL_getenv("DOUBLE_SIX_FULL_REPAINT") != nullptr),
      app_(*this) {
  // The logo is decoded while the graphics driver starts.
  painter_.prepare(app_.picture(), display_size());
  const Uint32 flags = video_.takes_areas ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_PRESENTVSYNC;
  renderer_.reset(sdl::made(SDL_CreateRenderer(window_.get(), -1, flags), "draw in the window"));
  // Only now: the renderer may have replaced the window, and the new one would not know it.
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
}

void Desktop::run() {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;

  // Whatever can wait for the logo does.
  paint_if_changed();
  SDL_SetWindowIcon(window_.get(),
                    decode(baked::layers(Image::sicon, 0).front(), kIconScale).get());
  speaker_.open();

  Clock::time_point last_frame = Clock::now();
  while (!closed_ && !app_.ended()) {
    if (app_.at_rest()) {
      SDL_WaitEvent(nullptr);
      last_frame = Clock::now();
    } else {
      // Presenting waits for the display, but not everywhere, and not when nothing was painted.
      const auto spent = std::chrono::ceil<milliseconds>(Clock::now() - last_frame).count();
      SDL_Delay(static_cast<Uint32>(std::max<long>(milliseconds_per_frame() - spent, 0)));
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);

    const Clock::time_point now = Clock::now();
    app_.advance(std::chrono::duration<double>(now - std::exchange(last_frame, now)).count());
    paint_if_changed();
  }
}

Size Desktop::display_size() {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

WallClock Desktop::wall_clock() {
  constexpr int kLastSecond = 59;  // A leap second reads 60.
  const std::time_t now = std::time(nullptr);
  const std::tm& local = *std::localtime(&now);
  return {std::min(local.tm_sec, kLastSecond), local.tm_min, local.tm_mon + 1};
}

void Desktop::open_link(std::string_view address) { SDL_OpenURL(std::string(address).c_str()); }

void Desktop::show_message(std::string_view text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, std::string(text).c_str(),
                           window_.get());
}

void Desktop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      app_.press({event.button.x + 0.5, event.button.y + 0.5}, display_size());
      break;
    case SDL_FINGERDOWN: {
      // A touchpad reports fingers too, at places that are not the window's.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
      const Box window = Box::of(display_size());
      app_.press({event.tfinger.x * window.right, event.tfinger.y * window.bottom}, display_size());
      break;
    }
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
      app_.release();
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_LEFT) app_.press_left_key();
      if (event.key.keysym.sym == SDLK_F11) toggle_full_screen();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        painter_.forget();
      }
      break;
    case SDL_QUIT:
      closed_ = true;
      break;
    default:
      break;
  }
}

void Desktop::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!full || !windowed_) return;
  SDL_SetWindowSize(window_.get(), windowed_->width, windowed_->height);
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  windowed_.reset();
}

void Desktop::paint_if_changed() {
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
  const std::vector<SDL_Rect> areas = painter_.paint(*renderer_, app_.picture());
  if (areas.empty()) return;
  if (!video_.takes_areas) return SDL_RenderPresent(renderer_.get());
  SDL_RenderFlush(renderer_.get());
  SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
}

int Desktop::milliseconds_per_frame() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return kMillisecondsPerSecond / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace six
