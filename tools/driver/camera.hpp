#pragma once

#include <string>

#include "desktop/painter.hpp"

namespace six {

/// Paints into memory, with the desktop program's painter.
class Camera {
 public:
  explicit Camera(Size size);

  void shoot(const DrawList& list, const std::string& png_file);

 private:
  sdl::Surface surface_;
  sdl::Renderer renderer_;
  Painter painter_;
};

}  // namespace six
