#pragma once
/// A world with physics and a baked floor for bots to drive on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BotDoubles.h"
#include "NavBake.h"
#include "platform/Navigation/Navigation.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {

/// A 30 m square floor with its top at y = 0, plus `more` (a scene description's lines).
inline std::shared_ptr<const NavMesh> BakeFloor(const std::string& more = "") {
  std::string error;
  const auto scene = ReadNavScene("agent 0.5 2 0.4\ncell 0.2 0.1\nground 0 -0.5 0 30 1 30\n" + more, error);
  const auto mesh = scene ? BakeNavMesh(*scene, error) : std::nullopt;
  EXPECT_TRUE(mesh) << error;
  return mesh ? std::make_shared<const NavMesh>(*mesh) : nullptr;
}

class BotTest : public ::testing::Test {
 protected:
  void SetUp() override { navigation.SetMesh(BakeFloor()); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0f / 60.0f);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  World world;
  PhysicsWorld physics{world};
  Navigation navigation{world};
};

}  // namespace Gearvolt
