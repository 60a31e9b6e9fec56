// The game as the page's scripts see it, and the page as the game sees it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

#include "game/host.hpp"

namespace six {
namespace {

using emscripten::val;

// The view is copied into a std::string because that is a type embind turns into a script string.
val text(std::string_view view) { return val(std::string(view)); }

/// Forwards to the object that page/platform.js makes.
class PagePlatform final : public Platform {
 public:
  explicit PagePlatform(val page) : page_(std::move(page)) {}

  // The answer is converted by the Size binding below, so the page must return an object with both
  // `width` and `height`.
  Size display_size() override { return page_.call<Size>("displaySize"); }
  WallClock wall_clock() override { return page_.call<WallClock>("wallClock"); }
  void play(Sound sound) override { tell("play", name(sound)); }
  void loop(Sound sound) override { tell("loop", name(sound)); }
  void stop(Sound sound) override { tell("stop", name(sound)); }
  void open_link(std::string_view address) override { tell("openLink", address); }
  void show_message(std::string_view message) override { tell("showMessage", message); }

 private:
  // Waits for the page's method to return but takes nothing back from it.
  void tell(const char* method, std::string_view what) { page_.call<void>(method, text(what)); }

  val page_;
};

val to_script(const Sprite& sprite) {
  val object = val::object();
  // The image goes out by name, not by enum number, so reordering Image does not disturb the page.
  object.set("image", text(info(sprite.image).name));
  object.set("frame", sprite.frame);
  object.set("spot", sprite.spot);
  object.set("scale", sprite.scale);
  return object;
}

val to_script(const DrawList& list) {
  val sprites = val::array();
  for (const Sprite& sprite : list.sprites) sprites.call<void>("push", to_script(sprite));
  val object = val::object();
  object.set("screen", list.screen);
  object.set("sprites", sprites);
  return object;
}

// The one object through which scripts run a match. They feed it input and time, then ask for a
// picture; the game's own requests go the other way, through the platform.
class PageApp {
 public:
  explicit PageApp(val page) : platform_(std::move(page)) {}

  void press(Point point) { app_.press(point, platform_.display_size()); }
  void release() { app_.release(); }
  void press_left_key() { app_.press_left_key(); }
  void advance(double seconds) { app_.advance(seconds); }
  bool at_rest() const { return app_.at_rest(); }
  bool ended() const { return app_.ended(); }

  /// Null if the picture is still the one that was last taken.
  val take_picture() {
    DrawList picture = app_.sparing_picture();
    // Comparing whole draw lists here spares building script objects for an unchanged picture. The
    // first call compares with an empty list.
    if (picture == taken_) return val::null();
    // The list must be kept before it is converted, since `picture` is left moved-from and the
    // next call compares with `taken_`.
    taken_ = std::move(picture);
    return to_script(taken_);
  }

 private:
  // Must stay declared above `app_`: members are built in this order, and `app_` is given the
  // platform as it is built.
  PagePlatform platform_;
  App app_{platform_};
  DrawList taken_;
};

// The quoted names are what scripts use. Value objects cross as plain copies, but an App is a
// handle that the script must delete() to free.
EMSCRIPTEN_BINDINGS(core) {
  using emscripten::value_object;
  value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
  value_object<Size>("Size").field("width", &Size::width).field("height", &Size::height);
  value_object<Viewport>("Viewport")
      .field("scale", &Viewport::scale)
      .field("corner", &Viewport::corner);
  value_object<WallClock>("WallClock")
      .field("second", &WallClock::second)
      .field("minute", &WallClock::minute)
      .field("month", &WallClock::month);

  emscripten::constant("surround", kSurround);
  emscripten::function("fit", &Viewport::fit);
  emscripten::class_<PageApp>("App")
      .constructor<val>()
      .function("press", &PageApp::press)
      .function("release", &PageApp::release)
      .function("pressLeftKey", &PageApp::press_left_key)
      .function("advance", &PageApp::advance)
      .function("atRest", &PageApp::at_rest)
      .function("ended", &PageApp::ended)
      .function("takePicture", &PageApp::take_picture);
}

}  // namespace
}  // namespace six
