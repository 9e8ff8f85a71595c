#pragma once
// Robots with the arena features' parts, on peers joined in memory.

#include "game/Arena/Features/BushController.h"
#include "game/Arena/Features/CharacterVisibilityHandler.h"
#include "game/Arena/Features/InteractHandler.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Physics/RigidBody.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {

/// The parts a bush acts through, on every robot: a body to hide and the reach that reveals.
inline void AddFeatureParts(SceneObject& root) {
  // The box the template gives every robot: what bushes and portals meet a bot by.
  root.Add<BoxCollider>({.Size = {1.4f, 1.6f, 1.4f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
  SceneObject& model = root.GetWorld().Create("Model", &root.GetTransform());
  root.GetWorld().Create("Body", &model.GetTransform()).Add<MeshRenderer>();
  SceneObject& reach = root.GetWorld().Create("Reach", &root.GetTransform());
  reach.Add<SphereCollider>({.Radius = 3.0f, .IsTrigger = true});
  reach.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  reach.Add<VisibilityReach>();
  reach.SetActive(false);
  root.Add<InteractHandler>();
  root.Add<CharacterVisibilityHandler>({._visibleObjects = {&model}, ._reach = &reach});
}

/// A bush as the arenas build one: a trigger with a body, so that it meets whatever moves.
inline SceneObject& MakeTestBush(World& world, Vector3 at, int id) {
  SceneObject& bush = world.Create("Bush" + std::to_string(id));
  bush.GetTransform().SetPosition(at);
  bush.Add<BoxCollider>({.Size = {3.0f, 1.2f, 3.0f}, .Center = {0, 0.6f, 0}, .IsTrigger = true});
  bush.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  bush.Add<BushController>(id);
  return bush;
}

/// Whether the robot's body is drawn on that peer; hidden or not, the body stays at work.
inline bool Shown(RobotPeer& peer, NetworkObjectId robot) {
  Transform* model = peer.RobotObject(robot).GetTransform().Find("Model");
  EXPECT_TRUE(model->Object().ActiveInHierarchy()) << "hiding switches off only what draws";
  return model->Find("Body")->Object().Get<MeshRenderer>()->Enabled();
}

inline CharacterVisibilityHandler& Visibility(RobotPeer& peer, NetworkObjectId robot) {
  return peer.Part<CharacterVisibilityHandler>(robot);
}

}  // namespace Gearvolt
