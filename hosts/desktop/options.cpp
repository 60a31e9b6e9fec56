#include "desktop/options.hpp"

#include <charconv>
#include <string>

namespace six {
namespace {

/// 0 for anything but a whole number.
int whole_number(std::string_view text) {
  int number = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

Size parse_size(std::string_view text) {
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const Size size{whole_number(text.substr(0, cross)), whole_number(text.substr(cross + 1))};
    if (size.width > 0 && size.height > 0) return size;
  }
  throw UsageError("'" + std::string(text) + "' is not a size; give one such as 1280x720");
}

Options parse_options(std::span<char* const> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string option = *next++;
    if (option == "--window") {
      if (next == arguments.end()) throw UsageError("--window needs a size, such as 1280x720");
      options.window = parse_size(*next++);
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      throw UsageError("unknown option '" + option + "'; try --help");
    }
  }
  return options;
}

}  // namespace six
