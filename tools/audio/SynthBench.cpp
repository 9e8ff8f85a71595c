// What it costs to make a clip on first use, and to mix a busy scene.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Synth/StockVoices.h"
#include "platform/Scene/World.h"

namespace {

using namespace Gearvolt;

// Only the loop body is timed. DoNotOptimize keeps the compiler from dropping a clip whose samples
// nobody reads.
void MakeClip(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    auto clip = StockVoices::Clip(name);
    benchmark::DoNotOptimize(clip->Samples().data());
  }
  // Set after the loop, so that this extra call is not part of the measured time.
  state.counters["seconds of sound"] = StockVoices::Clip(name)->Length();
}
BENCHMARK_CAPTURE(MakeClip, Explosion, "Explosion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeClip, Coin, "Coin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeClip, Stinger, "Stinger")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeClip, GunShot, "GunShot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeClip, MenuTune, "MenuTune")->Unit(benchmark::kMillisecond);

/// One 10 ms stretch of the mix with `range(0)` placed, filtered sources playing.
void MixSources(benchmark::State& state) {
  World world;
  world.Create("Listener").Add<AudioListener>();
  auto clip = StockVoices::Clip("Explosion");
  // The sources share one clip and stand in a row one unit apart: with 16 of them x runs from 0 to
  // 15, so each has its own place relative to the listener. Looping keeps them playing however
  // many iterations the benchmark runs.
  for (int i = 0; i < state.range(0); ++i) {
    auto& source = world.Create("Source").Add<AudioSource>(
        {._clip = clip, ._loop = true, ._spatialBlend = 1.0f, ._lowPassCutoff = 3000.0f});
    source.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 4.0f});
  }
  // Two channels for a hundredth of a second: a rate of 48000, for example, would give 960 floats.
  std::vector<float> out(2 * Audio::SampleRate / 100);
  for (auto _ : state) {
    Audio::Mix(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixSources)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
