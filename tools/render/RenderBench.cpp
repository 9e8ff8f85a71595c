// Whole frames at 1280x720: a yard with a number of robots, crates and barrels, on each quality.
// Reports the renderer's own draw calls, triangles and processor time beside the wall time,
// which includes waiting for the GPU.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "SampleProps.h"
#include "devices/Renderer/Renderer.h"
#include "devices/Window/Window.h"
#include "platform/Graphics/Quality.h"

namespace Gearvolt {
namespace {

// Places three props per robot in rows of nine, 2.4 apart. With 6 robots that is 18 props in two
// rows; prop 10 is a crate at x = 1 * 2.4 - 10 = -7.6, z = 1 * 2.4 - 6 = -3.6. All props share
// three meshes and one material.
void BuildYard(World& world, int robots) {
  SampleProps::Place(world, SampleProps::Floor(80.0f), {0, 0, 0}, 0.0f, ShadowMode::None);
  const auto robot = MeshAsset::Of(SampleProps::Robot(Color::Hex(0x3DDC84), Color::Hex(0xF2F5F7)));
  const auto crate = MeshAsset::Of(SampleProps::Crate());
  const auto barrel = MeshAsset::Of(SampleProps::Barrel());
  const auto paint = Material::Make(Color::White());
  for (int i = 0; i < robots * 3; ++i) {
    const auto& mesh = i % 3 == 0 ? robot : i % 3 == 1 ? crate : barrel;
    SceneObject& object = world.Create("Prop");
    object.GetTransform().SetPosition(
        {static_cast<float>(i % 9) * 2.4f - 10.0f, 0.0f, static_cast<float>(i / 9) * 2.4f - 6.0f});
    object.Add<MeshRenderer>(mesh, paint);
  }
  SampleProps::Look(world, {0, 0, 0}, 65.0f, 26.0f);
}

void Frame(benchmark::State& state) {
  // The quality level is set before the world and renderer are built, so both are created under
  // it.
  Quality::SetLevel(static_cast<int>(state.range(0)));
  World world;
  BuildYard(world, static_cast<int>(state.range(1)));
  Renderer renderer;
  double cpu = 0.0;
  for (auto _ : state) {
    world.Frame(1.0f / 60.0f);
    renderer.Render(world, {1280.0f, 720.0f});
    // Blocks until the GPU has finished, so one iteration's work does not spill into the next
    // one's time.
    glFinish();
    cpu += renderer.Stats().CpuMilliseconds;
  }
  // Draw calls and triangles come from the last frame, while processor time is averaged over all
  // iterations.
  state.counters["draw_calls"] = renderer.Stats().DrawCalls;
  state.counters["triangles"] = renderer.Stats().Triangles;
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

BENCHMARK(Frame)->ArgNames({"high", "robots"})->ArgsProduct({{0, 1}, {6, 24}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Gearvolt

int main(int argc, char** argv) {
  // The final 0 keeps a driver already set in the environment. This has to come before the window
  // opens, and the window stays alive until the benchmarks are done.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = Gearvolt::Window::OpenOrExit({.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
