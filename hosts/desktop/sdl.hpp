// Ownership and errors of SDL, the C++ way.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace six::sdl {

template <auto kFree>
struct Freer {
  void operator()(auto* thing) const { kFree(thing); }
};

using Window = std::unique_ptr<SDL_Window, Freer<SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Freer<SDL_DestroyRenderer>>;
using Surface = std::unique_ptr<SDL_Surface, Freer<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Freer<SDL_DestroyTexture>>;

[[noreturn]] inline void fail(const std::string& doing) {
  throw std::runtime_error("cannot " + doing + ": " + SDL_GetError());
}

/// What an SDL call made, or an exception that says why it did not.
template <class Thing>
Thing* made(Thing* thing, const char* doing) {
  if (thing == nullptr) fail(doing);
  return thing;
}

inline Uint8* row(const SDL_Surface& surface, std::ptrdiff_t y) {
  return static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
}

inline SDL_RWops* reader(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace six::sdl
