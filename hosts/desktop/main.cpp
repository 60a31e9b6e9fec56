#include <malloc.h>

#include <exception>
#include <iostream>

#include "desktop/baked.hpp"
#include "desktop/desktop.hpp"
#include "desktop/options.hpp"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kLargeBlockBytes = 256 << 10;

constexpr const char* kHelp = R"(Usage: double-six [OPTION]...
A dice race for two to four people round one screen.

  --window WxH   open a window of that size, such as 1280x720, and at least 640x360
  --fullscreen   fill the display
  --help         show this text
  --version      show the version and the credits

A window at least 1.75 times as wide as it is high gets the wide layout, any other the 4:3 one.
)";

int complain(const std::exception& error, int status) {
  std::cerr << "double-six: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char* argv[]) try {
  const six::Options options = six::parse_options({argv + 1, argv + argc});
  if (options.help) {
    std::cout << kHelp;
  } else if (options.version) {
    std::cout << "Double Six " DOUBLE_SIX_VERSION "\n"
              << "Copyright (c) 2027 The Double Six developers, under the MIT licence\n\n"
              << six::baked::credits();
  } else {
    // Left to adapt, the allocator keeps the memory of every large picture that it has decoded.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    six::Desktop(options).run();
  }
  return 0;
} catch (const six::UsageError& error) {
  return complain(error, kBadUsage);
} catch (const std::exception& error) {
  return complain(error, kFailure);
}
