// double-six-simulate MATCHES [FIRST_SEED]: plays seeded scenarios on every core until that many
// matches have ended, or the referee sees a foul.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "script/simulation.hpp"

namespace {

/// Followed by a seed, the command that plays that scenario again.
constexpr std::string_view kReplay = "\n  replay: double-six-simulate 1 ";

/// The seed that this thread plays, for the crash report: a failed assertion names it too.
thread_local std::uint64_t playing = 0;

/// Only what is safe in a signal handler: no allocation, no streams.
void write_seed_and_die(int signal) {
  constexpr int kBase = 10;
  // `digits10` is 19, the digits that fit whatever they are; the largest value has 20.
  constexpr std::size_t kMostDigits = std::numeric_limits<std::uint64_t>::digits10 + 1;
  std::array<char, kReplay.size() + kMostDigits + sizeof('\n')> line{};
  std::copy(kReplay.begin(), kReplay.end(), line.begin());
  std::size_t length = kReplay.size();
  // The signals handled here are raised on the thread at fault, so the thread-local seed is that
  // of the scenario that failed.
  std::uint64_t rest = playing;
  // Digits come out lowest first: 407 is written as 7, 0, 4 and then reversed. Testing at the end
  // gives seed 0 its one digit.
  do {
    line[length++] = static_cast<char>('0' + rest % kBase);
    rest /= kBase;
  } while (rest != 0);
  std::reverse(line.begin() + kReplay.size(), line.begin() + length);
  line[length++] = '\n';
  [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), length);
  // With the default action back in place, raising the signal again ends the process by that
  // signal instead of entering this handler anew.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Hands out scenarios to the worker threads and gathers their results. One mutex guards the plan,
// the total and the error output, and is not held while a scenario plays.
class Campaign {
 public:
  Campaign(long matches, std::uint64_t first_seed) : unplanned_(matches), seed_(first_seed) {}

  void work() {
    while (const auto scenario = next()) {
      playing = scenario->seed;
      try {
        const six::Tally tally = six::simulate(*scenario);
        const std::scoped_lock lock(mutex_);
        total_ += tally;
      } catch (const six::Foul& foul) {
        const std::scoped_lock lock(mutex_);
        std::cerr << foul.what() << kReplay << scenario->seed << '\n';
        // Stops `next` from giving out more. Scenarios already under way play on and may report
        // fouls of their own.
        fouled_ = true;
      }
    }
  }

  // This and `total` read without the lock, so they are for use after the workers have been
  // joined.
  bool fouled() const { return fouled_; }
  const six::Tally& total() const { return total_; }

 private:
  std::optional<six::Scenario> next() {
    const std::scoped_lock lock(mutex_);
    if (fouled_ || unplanned_ <= 0) return std::nullopt;
    const six::Scenario scenario = six::Scenario::from_seed(seed_++);
    // Counts what the scenario will play, which may go one below zero: 3 asked, met by two
    // scenarios of 2, plays 4.
    unplanned_ -= scenario.matches;
    return scenario;
  }

  std::mutex mutex_;
  long unplanned_;
  std::uint64_t seed_;
  six::Tally total_;
  bool fouled_ = false;
};

template <class Number>
bool read(const char* text, Number& number) {
  std::istringstream stream(text);
  // Reaching the end of the text is part of success, so "12x" is refused although 12 was read.
  return stream >> number && stream.eof();
}

}  // namespace

int main(int argc, char* argv[]) {
  long matches = 0;
  std::uint64_t first_seed = 1;
  if (argc < 2 || argc > 3 || !read(argv[1], matches) || matches < 1 ||
      (argc == 3 && !read(argv[2], first_seed))) {
    std::cerr << "usage: double-six-simulate MATCHES [FIRST_SEED]\n";
    return 2;
  }

  // Installed before the threads start, so that each scenario is covered.
  for (const int signal : {SIGABRT, SIGSEGV, SIGFPE}) std::signal(signal, write_seed_and_die);
  Campaign campaign(matches, first_seed);
  // `hardware_concurrency` may return 0 when the number is unknown; one worker is then started.
  std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::thread& worker : workers) worker = std::thread(&Campaign::work, &campaign);
  for (std::thread& worker : workers) worker.join();
  // A foul exits with 1, which a caller can tell from the 2 for wrong arguments.
  if (campaign.fouled()) return 1;

  const six::Tally& total = campaign.total();
  std::cout << total.matches << " matches played to their end, for " << matches
            << " asked: each scenario plays one or two, so the last may add one.\n"
            << total.given_up << " more, given up part way with Yes in the quit dialog and begun"
            << " again, are not counted among them.\n"
            << "In all, " << total.steps << " steps, " << total.captures << " captured pieces, "
            << total.triple_captures << " triple captures and " << total.third_pairs
            << " third pairs. No foul.\n";
}
