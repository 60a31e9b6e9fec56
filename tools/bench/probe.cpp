// Preloaded into the unchanged program by window.py and shaking.py. It writes a line to standard
// output for each picture and each match. With PROBE_PLAY set it also plays, by tapping every
// square and hand blindly, or with PROBE_WAIT set as well, only goes to the board and leaves blue's
// hand to shake; with PROBE_HURRY set, waiting for the next frame takes no real time.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "assets/spots.hpp"
#include "engine/viewport.hpp"
#include "state/route.hpp"

namespace {

using namespace six;

/// Nobody answers a new screen sooner.
constexpr Uint32 kReactionMs = 300;
/// However long a frame takes, it runs a few steps at most; these many, with the wait in each,
/// are longer than a new screen ignores presses.
constexpr int kReactionFrames = 3;

double hurried_seconds = 0;
double events_read_at = 0;
double match_began_at = 0;

double now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

template <class Function>
Function* real(Function* /*ours*/, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void tap(Size window, Point spot) {
  const Point point = Viewport::fit(kWideScreen, window).to_window(spot);
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event event{.type = type};
    event.tfinger.x = static_cast<float>(point.x / window.width);
    event.tfinger.y = static_cast<float>(point.y / window.height);
    SDL_PushEvent(&event);
  }
}

void play() {
  static Size window;
  if (std::sscanf(SDL_getenv("PROBE_PLAY"), "%dx%d", &window.width, &window.height) != 2) return;
  if (match_began_at == 0) {
    // Play, then the right-hand button of each menu: war, four colours.
    static bool tries_play = true;
    static int frames = 0;
    real(SDL_Delay, "SDL_Delay")(kReactionMs);
    if (++frames % kReactionFrames != 0) {
      // Something to read, or the program would rest and wait for input meanwhile.
      SDL_Event nothing{.type = SDL_USEREVENT};
      SDL_PushEvent(&nothing);
      return;
    }
    tap(window, std::exchange(tries_play, !tries_play) ? kPlaySpot : kCardSpots.back());
    return;
  }
  if (SDL_getenv("PROBE_WAIT") != nullptr || now() < match_began_at + kReactionMs / 1000.0) return;
  tap(window, kReplayDialog.yes);
  for (const Colour colour : kColours) {
    tap(window, kHandRest[colour]);
    for (int number = 1; number <= kPiecesPerColour; ++number)
      tap(window, yard_spot(colour, number));
    for (int casej = 0; casej < kRouteLength; ++casej) tap(window, route_spot(colour, casej));
  }
}

void report_picture(double prepared_in) {
  std::printf("picture %f %f\n", now(), prepared_in);
  std::fflush(stdout);
}

}  // namespace

// A picture reaches the window by one of these two.
void SDL_RenderPresent(SDL_Renderer* renderer) {
  const double prepared_in = now() - events_read_at;
  real(SDL_RenderPresent, "SDL_RenderPresent")(renderer);
  report_picture(prepared_in);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
  const double prepared_in = now() - events_read_at;
  const int status =
      real(SDL_UpdateWindowSurfaceRects, "SDL_UpdateWindowSurfaceRects")(window, rects, numrects);
  report_picture(prepared_in);
  return status;
}

int SDL_PollEvent(SDL_Event* event) {
  const int got = real(SDL_PollEvent, "SDL_PollEvent")(event);
  if (got == 0 && SDL_getenv("PROBE_PLAY") != nullptr) play();
  events_read_at = now();
  return got;
}

// A screen at rest waits for a tap, which only the probe would give.
int SDL_WaitEvent(SDL_Event* event) {
  const bool taps_on = SDL_getenv("PROBE_WAIT") == nullptr || match_began_at == 0;
  if (SDL_getenv("PROBE_PLAY") != nullptr && taps_on) {
    while (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) play();
  }
  return real(SDL_WaitEvent, "SDL_WaitEvent")(event);
}

void SDL_Delay(Uint32 ms) {
  if (SDL_getenv("PROBE_HURRY") == nullptr) return real(SDL_Delay, "SDL_Delay")(ms);
  hurried_seconds += 1;
}

std::chrono::steady_clock::time_point std::chrono::steady_clock::now() noexcept {
  return time_point(duration_cast<duration>(chrono::duration<double>(::now() + hurried_seconds)));
}

// The game reads the wall clock once for each match.
std::tm* localtime(const std::time_t* timer) noexcept {
  match_began_at = now();
  std::printf("match %f\n", now());
  return real(localtime, "localtime")(timer);
}
