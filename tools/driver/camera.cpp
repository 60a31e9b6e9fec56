#include "driver/camera.hpp"

#include <SDL_image.h>

namespace six {

Camera::Camera(Size size)
    : surface_(sdl::made(
          SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB888),
          "make a canvas")),
      renderer_(sdl::made(SDL_CreateSoftwareRenderer(surface_.get()), "paint in memory")) {}

void Camera::shoot(const DrawList& list, const std::string& png_file) {
  painter_.paint(*renderer_, list);
  SDL_RenderFlush(renderer_.get());
  const sdl::Surface rgb(sdl::made(
      SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0), "copy the canvas"));
  if (IMG_SavePNG(rgb.get(), png_file.c_str()) != 0) sdl::fail("write " + png_file);
}

}  // namespace six
