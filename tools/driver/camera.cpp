/*
 * Paints a draw list onto a canvas in memory and saves it as a PNG file, throwing when the
 * encoding or the writing fails.
 */
#include "driver/camera.hpp"

#include <SDL_image.h>

#include <cstddef>
#include <fstream>

namespace six {

// The renderer draws into the surface, so the surface must be made first and outlive it; the order
// of the members sees to both.
Camera::Camera(Size size)
    : surface_(sdl::made(
          SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB888),
          "make a canvas")),
      renderer_(sdl::made(SDL_CreateSoftwareRenderer(surface_.get()), "paint in memory")) {}

void Camera::shoot(const DrawList& list, const std::string& png_file) {
  painter_.paint(*renderer_, list);
  // SDL may hold drawing back in a batch; without the flush the copy could miss part of the
  // picture.
  SDL_RenderFlush(renderer_.get());
  const sdl::Surface rgb(sdl::made(
      SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0), "copy the canvas"));

  // Through memory, because SDL_image does not notice a write that fails.
  std::string png(2 * static_cast<std::size_t>(rgb->pitch) * static_cast<std::size_t>(rgb->h),
                  '\0');
  // This memory cannot grow, hence a buffer twice the size of the raw rows.
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = IMG_SavePNG_RW(rgb.get(), memory, 0) == 0;
  // The position is the number of bytes written, and has to be read before the close.
  png.resize(static_cast<std::size_t>(SDL_RWtell(memory)));
  SDL_RWclose(memory);
  if (!encoded) sdl::fail("encode a PNG");
  if (!(std::ofstream(png_file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error("cannot write " + png_file);
  }
}

}  // namespace six
