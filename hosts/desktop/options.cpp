/*
 * Turns the command line into Options and writes the help text. Arguments are read once from left
 * to right, and the first bad one throws a UsageError, which main reports. The help takes its
 * sizes and percentage from the constants that the window code uses, so the two cannot drift
 * apart.
 */
#include "desktop/options.hpp"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iomanip>
#include <sstream>

#include "desktop/window_size.hpp"
#include "game/host.hpp"

namespace six {
namespace {

constexpr std::string_view kWindow = "--window";
constexpr std::string_view kFullscreen = "--fullscreen";
constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";
constexpr Size kExampleSize{1280, 720};

std::string written(Size size) {
  return std::to_string(size.width) + 'x' + std::to_string(size.height);
}

std::string such_as() { return "such as " + written(kExampleSize); }

/// An option and the lines that say what it does, in two columns.
void describe(std::ostream& text, std::string_view option,
              std::initializer_list<std::string> meaning) {
  constexpr int kIndent = 2;
  constexpr int kColumn = 17;
  // The width set here holds for the option alone and pads it to column 17, where the further
  // lines start too.
  text << std::string(kIndent, ' ') << std::left << std::setw(kColumn - kIndent) << option;
  for (const std::string& line : meaning) {
    if (&line != meaning.begin()) text << std::string(kColumn, ' ');
    text << line << '\n';
  }
}

/// 0 for anything but a whole number.
int whole_number(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  // Text left over, as in "720p", stops the parse before the end and gives 0. Empty text and a
  // number too large for an int do reach the end, but leave the initial 0 untouched. A minus sign
  // is accepted, so callers must check the range.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

Size parse_size(std::string_view text) {
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    // The split is at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2" leaves
    // "720x2" for the height, which reads as 0 and is refused.
    const Size size{whole_number(text.substr(0, cross)), whole_number(text.substr(cross + 1))};
    if (size.width > 0 && size.height > 0) return size;
  }
  throw UsageError("'" + std::string(text) + "' is not a size; give one " + such_as());
}

Options parse_options(std::span<char* const> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string option = *next++;
    if (option == kWindow) {
      if (next == arguments.end())
        throw UsageError(std::string(kWindow) + " needs a size, " + such_as());
      // Whatever follows is taken as the size, even another option, so "--window --help" is an
      // error. If the option is repeated, the last size counts.
      options.window = parse_size(*next++);
    } else if (option == kFullscreen) {
      options.fullscreen = true;
    } else if (option == kHelp) {
      options.help = true;
    } else if (option == kVersion) {
      options.version = true;
    } else {
      throw UsageError("unknown option '" + option + "'; try " + std::string(kHelp));
    }
  }
  return options;
}

std::string help_text() {
  constexpr int kPercent = 100;
  std::ostringstream text;
  text << "Usage: double-six [OPTION]...\n" << DOUBLE_SIX_SUMMARY ".\n\n";
  describe(text, std::string(kWindow) + " WxH",
           {"open a window of that size, " + such_as() + ", at least " + written(kSmallestWindow),
            "and at most the screen; without it the window is " + written(kWideScreen) + ",",
            "or less, to take at most " + std::to_string(std::lround(kShareOfScreen * kPercent)) +
                "% of the screen"});
  describe(text, kFullscreen, {"fill the screen; F11 turns full screen on and off"});
  describe(text, kHelp, {"show this text"});
  describe(text, kVersion, {"show the version, the licence and the credits"});
  text << "\nThe window's shape at the start picks the layout for the whole run: one at least "
       << kNarrowestWideRatio
       << " times\nas wide as it is high gets the wide layout, any other the 4:3 one.\n";
  return text.str();
}

}  // namespace six
