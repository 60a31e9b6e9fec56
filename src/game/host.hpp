// All that a host sees of the game, and all of the core that a host includes: the app that it
// runs and the platform that it gives the app, the images and sounds that the app names, the
// screens' sizes and the surround that a window leaves round them, and how a screen fits a window.
#pragma once

#include "assets/images.hpp"
#include "assets/screens.hpp"
#include "assets/sounds.hpp"
#include "engine/viewport.hpp"
#include "game/app.hpp"
