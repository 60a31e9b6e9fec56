// Plays one fixed match and compares the hash of all that happened with a pinned one. It runs
// natively and as WebAssembly, so the two builds are known to play alike, bit for bit.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "script/simulation.hpp"

namespace {

/// Any change to the rules, the timings or the layout changes this: pin what the program prints.
constexpr std::uint64_t kPinned = 0x8ead67bfb8264aad;

constexpr six::Scenario kScenario{.choices = {.level = six::Level::war, .colours = 4},
                                  .temper = {.meddles = 100, .sixes = 300},
                                  .seed = 66};

}  // namespace

int main() {
  const six::Tally tally = six::simulate(kScenario);
  std::printf("signature 0x%016" PRIx64 " after %ld steps and %ld captures\n", tally.signature,
              tally.steps, tally.captures);
  if (tally.signature == kPinned) return 0;
  std::printf("but the pinned one is 0x%016" PRIx64 "\n", kPinned);
  return 1;
}
