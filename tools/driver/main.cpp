// Plays the real game without a window: one command a line in, one line of JSON out.
// docs/guide.md lists the commands.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/options.hpp"
#include "driver/camera.hpp"
#include "driver/report.hpp"

namespace six {
namespace {

/// The words of one line. Reading one that is missing or malformed throws a `UsageError`.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips blanks first, so trailing spaces do not count as another word.
  bool at_end() { return (stream_ >> std::ws).eof(); }
  void expect_end() {
    if (!at_end()) throw UsageError("unexpected '" + rest() + "'");
  }

  template <class Value>
  Value next(const std::string& what) {
    // The word gets a parser of its own, which must use all of it: for an int, "12" passes, while
    // "12x" and "1.5" stop early and are refused. A missing word is empty and fails in the same
    // way.
    std::string word;
    stream_ >> word;
    std::istringstream parser(word);
    Value value{};
    if (!(parser >> value) || !parser.eof()) throw UsageError("expected " + what);
    return value;
  }

  int count() {
    const int steps = next<int>("a number of steps");
    if (steps < 0) throw UsageError("the number of steps cannot be negative");
    return steps;
  }

  Point point() { return {next<double>("an x"), next<double>("a y")}; }

  // Keeps the spaces inside the text and drops those around it. If nothing is left,
  // find_last_not_of gives npos, which plus 1 wraps to 0, so the result is empty.
  std::string rest() {
    std::string text;
    std::getline(stream_ >> std::ws, text);
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

 private:
  std::istringstream stream_;
};

// One game lasts for the whole run, so each command acts on the state that the earlier ones left.
class Driver {
 public:
  Driver(Size display, WallClock clock) : game_(display, clock) {}

  // A command that fails, such as a shot that cannot be written, is answered with its message
  // instead of the report, and the driver goes on to the next line.
  nlohmann::ordered_json answer(const std::string& line) {
    try {
      obey(Words(line));
      return report(game_);
    } catch (const std::runtime_error& error) {
      return {{"error", error.what()}};
    }
  }

 private:
  /// Each command is read to its end before anything is done, so a bad one changes nothing.
  void obey(Words words) {
    const auto command = words.next<std::string>("a command");
    if (command == "step") {
      const int steps = words.count();
      words.expect_end();
      game_.step(steps);
    } else if (command == "tap" || command == "hold") {
      const Point point = words.point();
      // A tap is a hold of no steps: "hold 10 20 5" presses at (10, 20), runs five steps and lets
      // go, while "tap 10 20" lets go at once.
      const int steps = command == "hold" ? words.count() : 0;
      words.expect_end();
      game_.stage.press(point);
      game_.step(steps);
      game_.stage.release();
    } else if (command == "key") {
      if (words.rest() != "left") throw UsageError("the only key is 'left'");
      game_.stage.press_left_key();
    } else if (command == "draws") {
      // The first number is read outside the loop, so that a bare "draws" is an error.
      std::vector<int> values{words.next<int>("a whole number")};
      while (!words.at_end()) values.push_back(words.next<int>("a whole number"));
      game_.world.random.dictate(values);
    } else if (command == "advert") {
      // Nothing after the command is allowed too, and makes the status empty.
      game_.host.advert_status = words.rest();
    } else if (command == "shot") {
      if (words.at_end()) throw UsageError("expected a file name");
      // Made for the first shot and kept for the later ones, so a run without shots needs no
      // canvas.
      if (!camera_) camera_.emplace(game_.stage.screen_info().size);
      camera_->shoot(draw(game_.stage), words.rest());
    } else {
      throw UsageError("unknown command '" + command + "'");
    }
  }

  ScriptedGame game_;
  std::optional<Camera> camera_;
};

// "5,10,12" gives second 5, minute 10 and month 12. The text must end right after the month, so
// "5,10,12x" is refused, as is a month of 0 or a second of 60.
WallClock parse_clock(const std::string& text) {
  std::istringstream stream(text);
  WallClock clock;
  char first_comma = 0;
  char second_comma = 0;
  stream >> clock.second >> first_comma >> clock.minute >> second_comma >> clock.month;
  const bool in_range = 0 <= clock.second && clock.second < 60 && 0 <= clock.minute &&
                        clock.minute < 60 && 1 <= clock.month && clock.month <= 12;
  if (stream && stream.eof() && first_comma == ',' && second_comma == ',' && in_range) return clock;
  throw UsageError("'" + text + "' is not SECOND,MINUTE,MONTH");
}

void drive(const std::vector<std::string>& arguments) {
  Size display = kWideDisplay;
  WallClock clock{1, 1, 1};
  // Options come in pairs of name and value. A name left without its value falls through to the
  // error.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const bool has_value = i + 1 < arguments.size();
    if (has_value && arguments[i] == "--display") {
      const std::string& value = arguments[i + 1];
      display = value == "wide"     ? kWideDisplay
                : value == "narrow" ? kNarrowDisplay
                                    : parse_size(value);
    } else if (has_value && arguments[i] == "--clock") {
      clock = parse_clock(arguments[i + 1]);
    } else {
      throw UsageError(
          "the options are --display WxH, wide or narrow, and --clock SECOND,MINUTE,MONTH");
    }
  }

  Driver driver(display, clock);
  for (std::string line; std::getline(std::cin, line);) {
    // An error message can repeat bytes from the input that are not valid UTF-8, on which dump
    // would throw by default. The -1 keeps the answer on one line, and endl flushes it, so a
    // script that waits for each answer before its next command does not hang.
    constexpr auto kMendBadText = nlohmann::ordered_json::error_handler_t::replace;
    std::cout << driver.answer(line).dump(-1, ' ', false, kMendBadText) << std::endl;
  }
}

}  // namespace
}  // namespace six

int main(int argc, char* argv[]) try {
  six::drive({argv + 1, argv + argc});
} catch (const six::UsageError& error) {
  // Wrong options end up here before any command is read, with nothing on standard output.
  std::cerr << "double-six-driver: " << error.what() << '\n';
  return 2;
}
