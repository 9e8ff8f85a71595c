// How long a frame of animators takes, and that it allocates nothing once states play.
// Its own program (not a test): it counts every allocation through operator new.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/Animation/Animator.h"
#include "platform/Scene/World.h"

namespace {
long allocations = 0;
}  // namespace

// The address sanitizer keeps operator new for itself; there the benchmark only times.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CountsAllocations = false;
#else
constexpr bool CountsAllocations = true;

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace Gearvolt {
namespace {

/// Swings for ever: the end of each swing starts the next, as a held melee weapon does.
class Swinger final : public Component, public AnimationReceiver {
 public:
  int Hits = 0;
  void OnAnimationEvent(const AnimationEvent& event) override {
    if (event.NameHash == Animator::Hash("Hit")) ++Hits;
    if (event.NameHash == Animator::Hash("End")) Get<Animator>()->Play(Animator::Hash("Attack"));
  }
};

std::shared_ptr<const AnimatorController> RobotController() {
  auto tremble = AnimationClip("Tremble", 0.2f, true)
                     .Position("Body", {{0.0f, {0, 0, 0}}, {0.1f, {0, 0.02f, 0}}, {0.2f, {0, 0, 0}}})
                     .Float("Body", "_Glow", {{0.0f, 0.0f}, {0.2f, 1.0f}});
  auto swing =
      AnimationClip("Swing", 0.6f)
          .Euler("Body/Arm", {{0.0f, {0, 0, 0}}, {0.3f, {0, 110, 0}}, {0.6f, {0, 0, 0}}}, Interpolation::Smooth)
          .Scale("Body/Arm/Fist", {{0.0f, {1, 1, 1}}, {0.3f, {1.5f, 1.5f, 1.5f}}, {0.6f, {1, 1, 1}}})
          .Event(0.3f, "Hit")
          .Event(0.6f, "End");
  return AnimatorController::Build().State("Idle", tremble).Layer("Arms").State("Attack", swing).Make();
}

void AnimatorFrame(benchmark::State& state) {
  World world;
  auto controller = RobotController();
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& robot = world.Create("Robot");
    SceneObject& body = world.Create("Body", &robot.GetTransform());
    SceneObject& arm = world.Create("Arm", &body.GetTransform());
    world.Create("Fist", &arm.GetTransform());
    robot.Add<Swinger>();
    Animator& animator = robot.Add<Animator>(controller);
    animator.BindFloat("Body", "_Glow", [](float) {});
    animators.push_back(&animator);
  }
  for (Animator* animator : animators) animator->Advance(1.0f / 60);  // binds the parts
  const long before = allocations;
  for (auto _ : state) {
    for (Animator* animator : animators) animator->Advance(1.0f / 60);
  }
  const long made = allocations - before;
  if (!CountsAllocations) return;
  state.counters["allocations"] = static_cast<double>(made);
  if (made > 0) state.SkipWithError("a frame of animators allocated");
}
BENCHMARK(AnimatorFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Gearvolt

BENCHMARK_MAIN();
