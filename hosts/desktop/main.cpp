/*
 * Reads the command line, then prints the help, prints the version and credits, or runs the game;
 * the first two open no window. Help wins if both are asked for. Exceptions derived from
 * std::exception end as one line on standard error and a non-zero exit status.
 */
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

int complain(const std::exception& error, int status) {
  std::cerr << "double-six: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char* argv[]) try {
  const six::Options options = six::parse_options({argv + 1, argv + argc});
  if (options.help) {
    std::cout << six::help_text();
  } else if (options.version) {
    std::cout << "double-six (Double Six) " DOUBLE_SIX_VERSION "\n"
              << "Copyright (c) 2027 The Double Six developers, under the MIT licence\n\n"
              << six::baked::credits();
  } else {
    // Left to adapt, the allocator keeps the memory of every large picture that it has decoded.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    six::Desktop(options).run();
  }
  return 0;
} catch (const six::UsageError& error) {
  // This handler must come first: UsageError is a std::exception too, and would otherwise end with
  // 1 instead of 2.
  return complain(error, kBadUsage);
} catch (const std::exception& error) {
  return complain(error, kFailure);
}
