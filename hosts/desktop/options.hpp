#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/host.hpp"

namespace six {

/// A command line that makes no sense.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::optional<Size> window;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
};

/// Reads "WxH", both positive.
Size parse_size(std::string_view text);

/// Reads the arguments that follow the program's name.
Options parse_options(std::span<char* const> arguments);

/// What --help shows.
std::string help_text();

}  // namespace six
