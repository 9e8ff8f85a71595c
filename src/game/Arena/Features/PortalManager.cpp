/*
 * Teleports a robot that enters the trigger and starts a cooldown on it, so that a portal entered
 * at time 10 with a rearm of 1 second is ignored until 11.
 */
#include "game/Arena/Features/PortalManager.h"

#include "game/Data/Interfaces.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

bool PortalManager::MovesHere(const SceneObject& object) {
  const auto* pose = object.Get<NetworkTransform>();
  const auto* networked = object.Get<NetworkObject>();
  // An object that is not networked or not spawned has no other peer to move it.
  if (!pose || !networked || !networked->IsSpawned()) return true;
  return pose->IsAuthority();
}

void PortalManager::OnTriggerEnter(Collider& other) {
  SceneObject& robot = other.Object();
  auto* traveller = robot.Get<ITeleportable>();
  if (!traveller) return;
  const double now = GetWorld().Time().Time;
  auto* cooldown = robot.Get<PortalCooldown>();
  if (cooldown && now < cooldown->Until) return;
  // Runs before the test for who moves the robot, so peers that only watch it get the effect too.
  OnUsed.Invoke();
  if (!MovesHere(robot)) return;
  if (!cooldown) cooldown = &robot.Add<PortalCooldown>();
  cooldown->Until = now + _rearmSeconds;
  traveller->Teleport(_teleportPoint);
  if (auto* agent = robot.Get<NavAgent>(); agent && agent->IsActiveAndEnabled()) agent->Warp(_teleportPoint);
}

}  // namespace Gearvolt
