// Plays a fixed match at each level and compares the hash of all that happened with a pinned one.
// It runs natively and as WebAssembly, so the two builds are known to play alike, bit for bit.
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "script/simulation.hpp"

namespace {

/// One match at each level, herded so that pieces meet on each level's shields. Any change to the
/// rules, the timings or the layout changes these: pin what the program prints.
struct Pinned {
  six::Scenario scenario;
  std::uint64_t signature;
};

constexpr std::array<Pinned, 3> kPinned{{
    {{.choices = {.level = six::Level::easy, .colours = 4},
      .temper = {.meddles = 100, .sixes = 300, .herds = true},
      .seed = 63},
     0x80d3ae858cef9449},
    {{.choices = {.level = six::Level::normal, .colours = 4},
      .temper = {.meddles = 100, .sixes = 300, .herds = true},
      .seed = 65},
     0x0278cc9e8649c0fb},
    {{.choices = {.level = six::Level::war, .colours = 4},
      .temper = {.meddles = 100, .sixes = 300},
      .seed = 66},
     0x7f87aa4b7a353bb2},
}};

}  // namespace

int main() {
  int changed = 0;
  for (const auto& [scenario, pinned] : kPinned) {
    const six::Tally tally = six::simulate(scenario);
    std::printf("level %d: signature 0x%016" PRIx64 " after %ld steps and %ld captures\n",
                static_cast<int>(scenario.choices.level), tally.signature, tally.steps,
                tally.captures);
    if (tally.signature == pinned) continue;
    std::printf("  but the pinned one is 0x%016" PRIx64 "\n", pinned);
    ++changed;
  }
  return changed == 0 ? 0 : 1;
}
