#include <benchmark/benchmark.h>

#include "engine/audio/ClipLibrary.h"

namespace ink {
namespace {

// Start-up cost of the game's sounds: reading and synthesising every recipe of assets/sounds.
void BM_SynthesiseEverySound(benchmark::State& state) {
  int clips = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    ClipLibrary library;
    clips = library.LoadFolder(INK_SOUNDS_DIR);
    seconds = 0.0;
    for (const auto& name : library.names()) seconds += library.Find(name)->length();
    benchmark::DoNotOptimize(clips);
  }
  state.counters["clips"] = clips;
  state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ink
