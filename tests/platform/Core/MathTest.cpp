#include "platform/Core/Math.h"

#include <gtest/gtest.h>

namespace Gearvolt {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
  // A roll of 90 then a yaw of 90: the right axis first turns to up and stays there.
  const Quaternion rollThenYaw = FromEuler({0.0f, 90.0f, 90.0f});
  ExpectNear(rollThenYaw * Axis::Right, Axis::Up);
  ExpectNear(rollThenYaw * Axis::Forward, Axis::Right);
  // A pitch of 90 tips forward down: +X is the axis, and positive turns +Z towards -Y.
  ExpectNear(FromEuler({90.0f, 0.0f, 0.0f}) * Axis::Forward, -Axis::Up);
}

TEST(Math, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 120}, {45, 180, 300}};
  for (const Vector3 angles : cases) {
    const Quaternion q = FromEuler(angles);
    const Quaternion back = FromEuler(ToEuler(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << angles.x << "," << angles.y << "," << angles.z;
  }
  ExpectNear(ToEuler(FromEuler({10, 20, 30})), {10, 20, 30});
}

TEST(Math, YawAndLookRotationAgree) {
  EXPECT_NEAR(Yaw({1, 0, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(Yaw({0, 0, -1}), 180.0f, 1e-4f);
  const Vector3 towards = glm::normalize(Vector3(-1, 0, 1));
  ExpectNear(LookRotation(towards) * Axis::Forward, towards);
  EXPECT_NEAR(Yaw(LookRotation(towards) * Axis::Forward), -45.0f, 1e-3f);
}

}  // namespace
}  // namespace Gearvolt
