// How fast the core steps and the pictures decode. window.py measures the program in its window.
#include <benchmark/benchmark.h>

#include <chrono>

#include "assets/images.hpp"
#include "desktop/decode.hpp"
#include "script/simulation.hpp"

namespace six {
namespace {

using Clock = std::chrono::steady_clock;

/// Plays four-colour matches as fast as taps allow, and times only the steps taken while between
/// `state.range(0)` and `state.range(1)` pieces have finished.
void core_steps(benchmark::State& state) {
  Random random;
  long steps = 0;
  int second = 0;
  while (state.KeepRunning()) {
    ScriptedGame game(kWideDisplay, {++second, 1, 1});
    game.start_match({});
    const auto play_until_finished = [&](long pieces) {
      const auto finished = [&] {
        int racing = 0;
        for (const int count : game.record.play) racing += count;
        return kColourCount * kPiecesPerColour - racing;
      };
      while (finished() < pieces && !game.has(Kind::oreplay)) {
        game.step();
        if (const auto point = awaited_tap(game, random)) game.tap(*point);
      }
    };
    play_until_finished(state.range(0));
    const long first_step = game.steps();
    const Clock::time_point start = Clock::now();
    play_until_finished(state.range(1));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    steps += game.steps() - first_step;
  }
  state.counters["steps"] = {static_cast<double>(steps), benchmark::Counter::kIsRate};
}

/// The largest picture that a throw or a capture shows, at `state.range(0)` times the screen's
/// size.
void largest_decoding_in_play(benchmark::State& state) {
  baked::Layer largest;
  for (const ImageInfo& image : kImages) {
    if (image.id <= Image::sbg) continue;
    for (int frame = 0; frame < image.frames; ++frame) {
      for (const baked::Layer& layer : baked::layers(image.id, frame)) {
        if (layer.webp.size() > largest.webp.size()) largest = layer;
      }
    }
  }
  while (state.KeepRunning()) decode(largest, static_cast<double>(state.range(0)));
}

}  // namespace
}  // namespace six

int main(int argc, char* argv[]) {
  benchmark::RegisterBenchmark("core/early", six::core_steps)->Args({0, 1})->UseManualTime();
  benchmark::RegisterBenchmark("core/late", six::core_steps)->Args({7, 12})->UseManualTime();
  benchmark::RegisterBenchmark("decode", six::largest_decoding_in_play)
      ->DenseRange(1, 2)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
