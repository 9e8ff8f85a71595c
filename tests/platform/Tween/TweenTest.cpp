/*
 * Plays tweens on one object in fixed frames and checks the values they reach, when they end and
 * what ends them. A tween is set up through chained calls, takes its start value in its first
 * frame and then advances with the world's frames, scaled by the time scale unless set otherwise.
 * It belongs to a target, so it can be counted or killed through that target and ends when the
 * target is destroyed. Many tests run a frame of zero length first, which fixes the start without
 * using up time.
 */
#include "platform/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

namespace Gearvolt {
namespace {

/// A world with one object, run in frames of 0.1 s.
class Tweening : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(0.1f);
  }
  float Value() const { return value; }

  World world;
  // Each of these members is built from the one before it, so their order matters.
  SceneObject& object = world.Create("Target");
  Transform& transform = object.GetTransform();
  float value = 0.0f;

  // Animates the plain `value` of the fixture, with `object` as the target that owns the tween.
  Tween Linear(float to, float duration) {
    return Tweens::Fade(
               object, [this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
};

TEST_F(Tweening, StartsWhereTheValueIsAndEasesOutQuadByDefault) {
  transform.SetPosition({0, 0, 0});
  Tweens::Move(transform, {10, 0, 0}, 1.0f);
  transform.SetPosition({2, 0, 0});  // moved before the tween's first frame: it starts from here
  world.Frame(0.0f);
  Frames(5);
  // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75 of the 8 units from 2 to
  // 10.
  EXPECT_NEAR(transform.Position().x, 2.0f + 8.0f * 0.75f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(transform.Position().x, 10.0f);
  EXPECT_EQ(Tweens::Count(object), 0);
}

TEST_F(Tweening, LoopsDelaysAndCompletion) {
  struct Case {
    const char* Name;
    int Loops;
    LoopType Type;
    float AtHalfOfSecondLoop;
    float AtEnd;
  };
  const Case cases[] = {
      {"restart", 2, LoopType::Restart, 0.5f, 1.0f},
      {"yoyo", 2, LoopType::Yoyo, 0.5f, 0.0f},
      {"yoyo, odd", 3, LoopType::Yoyo, 0.5f, 1.0f},
      {"incremental", 2, LoopType::Incremental, 1.5f, 2.0f},
  };
  for (const Case& test : cases) {
    value = 0.0f;
    int completions = 0;
    Linear(1.0f, 1.0f).SetLoops(test.Loops, test.Type).SetDelay(0.5f).OnComplete([&completions] { ++completions; });
    Frames(5);  // the delay
    EXPECT_FLOAT_EQ(Value(), 0.0f) << test.Name;
    // 1.5 s is one full loop and half of the next. Restart is at 0.5 again, yoyo is at 0.5 on its
    // way back, and incremental has added 1 and stands at 1.5.
    Frames(15);
    EXPECT_NEAR(Value(), test.AtHalfOfSecondLoop, 1e-4f) << test.Name;
    // Runs past the end in each case, so this also shows that the final value holds and that
    // completion fires once. An odd number of yoyo loops ends at the far side.
    Frames(10 * test.Loops);
    EXPECT_NEAR(Value(), test.AtEnd, 1e-4f) << test.Name;
    EXPECT_EQ(completions, 1) << test.Name;
  }
}

/// A component with a property, as an interface element has.
class Panel : public Component {
 public:
  [[nodiscard]] Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }

 private:
  Vector2 _size{10.0f, 10.0f};
};

TEST_F(Tweening, APropertyThroughItsGetterAndSetter) {
  Panel& panel = object.Add<Panel>();
  // From (10, 10) to (20, 0), so the middle is (15, 5).
  Tweens::To(panel, &Panel::Size, &Panel::SetSize, {20.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(panel.Size().x, 15.0f, 1e-4f);
  EXPECT_NEAR(panel.Size().y, 5.0f, 1e-4f);
  EXPECT_EQ(Tweens::Count(panel), 1);
  world.Destroy(panel);
  Frames(2);
  EXPECT_EQ(TweenRunner::Of(world).Count(), 0);  // the tween was the panel's, and ended with it
}

TEST_F(Tweening, EndlessAndUnscaledTweens) {
  // A loop count of -1 never runs out.
  Tween endless = Linear(1.0f, 0.4f).SetLoops(-1, LoopType::Yoyo);
  world.SetTimeScale(0.0f);
  float real = 0.0f;
  Tweens::Fade(
      object, [&real] { return real; }, [&real](float v) { real = v; }, 1.0f, 1.0f)
      .SetUnscaled();
  // 1.1 s of real time is enough for the unscaled tween of 1 s, while the scaled one has not
  // moved.
  Frames(11);
  EXPECT_FLOAT_EQ(Value(), 0.0f);  // paused with the game
  EXPECT_FLOAT_EQ(real, 1.0f);
  world.SetTimeScale(1.0f);
  // 10 s is 25 loops of 0.4 s, and the tween still plays.
  Frames(100);
  EXPECT_TRUE(endless.Playing());
  endless.Kill();
  EXPECT_FALSE(endless.Playing());
}

TEST_F(Tweening, KilledByTargetWithOrWithoutCompleting) {
  int completions = 0;
  Linear(5.0f, 1.0f).OnComplete([&completions] { ++completions; });
  Tweens::Scale(transform, 3.0f, 1.0f);
  Frames(3);
  EXPECT_EQ(Tweens::Kill(transform), 2);  // a transform's tweens are its object's
  const float stopped = Value();
  Frames(10);
  EXPECT_EQ(Value(), stopped);
  EXPECT_EQ(completions, 0);

  Linear(5.0f, 1.0f).OnComplete([&completions] { ++completions; });
  // With true, the tween jumps to its end value and calls its completion before it goes.
  Tweens::Kill(object, true);
  EXPECT_FLOAT_EQ(Value(), 5.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndsWithItsTargetEvenWhenItsCallbackDestroysIt) {
  Linear(1.0f, 0.2f).OnComplete([this] {
    world.Destroy(object);
    Tweens::Kill(object);  // and kills while the runner is still going
  });
  Tweens::Move(transform, {0, 5, 0}, 1.0f);
  SceneObject& other = world.Create("Other");
  Tweens::Fade(
      other, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  // The fade to 1 completes after two frames and destroys the object from inside the runner. The
  // remaining frames show that the runner carries on with the other object's tween.
  Frames(4);
  EXPECT_EQ(Tweens::Count(other), 1);
  EXPECT_EQ(TweenRunner::Of(world).Count(), 1);  // the destroyed object's move ended with it
}

TEST_F(Tweening, RotationsTheShortWayOrBeyondAFullTurn) {
  Tweens::Rotate(transform, {0, 720, 0}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
  world.Frame(0.0f);
  // 0.3 of 720 degrees. The short way would not move at all, since 720 is the same rotation as 0.
  Frames(3);  // 216 degrees on the way to two full turns
  EXPECT_NEAR(transform.EulerAngles().y, 216.0f, 1e-2f);
  Frames(7);
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  EXPECT_NEAR(glm::abs(glm::dot(transform.Rotation(), IdentityRotation)), 1.0f, 1e-5f);

  transform.SetEulerAngles({0, 350, 0});
  Tweens::Rotate(transform, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  world.Frame(0.0f);
  Frames(5);
  EXPECT_NEAR(transform.EulerAngles().y, 0.0f, 1e-2f);  // through 0, not back through 180

  transform.SetPosition({0, 0, 0});
  transform.SetEulerAngles({0, 0, 0});
  Tweens::LookAtYaw(transform, {5, 3, 0}, 0.5f);
  Frames(6);
  EXPECT_NEAR(transform.EulerAngles().y, 90.0f, 1e-2f);
  EXPECT_NEAR(transform.EulerAngles().x, 0.0f, 1e-2f);  // height does not tilt it
}

TEST_F(Tweening, PunchesShakesAndJumpsReturnToTheirEnd) {
  transform.SetLocalPosition({1, 1, 1});
  Tweens::PunchPosition(transform, {0, 2, 0}, 1.0f, 4).SetEase(Ease::Linear);
  world.Frame(0.0f);
  float highest = 0.0f;
  // Small steps over the first quarter second, so that the peak of the swing is not skipped. The
  // top would be 1 + 2 = 3.
  for (int i = 0; i < 10; ++i) {
    world.Frame(0.025f);
    highest = std::max(highest, transform.LocalPosition().y);
  }
  EXPECT_GT(highest, 2.9f);  // the first swing goes all the way
  Frames(10);
  EXPECT_EQ(transform.LocalPosition(), Vector3(1, 1, 1));

  world.SetSeed(9);
  Tweens::ShakePosition(transform, 1.0f, {.Strength = Vector3(0.5f)});
  world.Frame(0.0f);
  std::vector<Vector3> path;
  // Stops at 0.9 s, while the shake is still running.
  for (int i = 0; i < 9; ++i) {
    world.Frame(0.1f);
    path.push_back(transform.LocalPosition());
    // Up to 0.5 on each axis makes at most 0.5 times the root of 3, about 0.87, along the
    // diagonal.
    EXPECT_LE(glm::length(path.back() - Vector3(1, 1, 1)), 0.5f * std::sqrt(3.0f) + 1e-4f);
  }
  EXPECT_NE(path.front(), path.back());
  world.Frame(0.2f);
  EXPECT_EQ(transform.LocalPosition(), Vector3(1, 1, 1));

  transform.SetPosition({0, 0, 0});
  // Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s, where x has covered a quarter
  // of 4.
  Tweens::Jump(transform, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  world.Frame(0.0f);
  world.Frame(0.25f);  // top of the first hop
  EXPECT_NEAR(transform.Position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(transform.Position().x, 1.0f, 1e-4f);
  world.Frame(0.75f);
  EXPECT_EQ(transform.Position(), Vector3(4, 0, 0));
}

TEST_F(Tweening, AShakeReplaysFromTheWorldSeed) {
  auto shakeOnce = [this] {
    // Both runs need the same seed and the same starting rotation to be comparable.
    world.SetSeed(5);
    transform.SetLocalEulerAngles({0, 0, 0});
    Tweens::ShakeRotation(transform, 1.0f, {.Strength = Vector3(20.0f)});
    world.Frame(0.0f);
    world.Frame(0.35f);
    const Vector3 at = transform.LocalEulerAngles();
    // Otherwise the first shake would still be running during the second.
    Tweens::Kill(transform);
    return at;
  };
  EXPECT_EQ(shakeOnce(), shakeOnce());
}

}  // namespace
}  // namespace Gearvolt
