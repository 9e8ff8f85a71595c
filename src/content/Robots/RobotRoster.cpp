/*
 * Turns the spawned objects of a world's session into a JSON array with one entry for each living
 * robot. Describe picks the objects that carry both an identity and a health handler, and Entry
 * reads one robot's record, health and place. Nothing is kept between calls, so each answer is a
 * fresh snapshot.
 */
#include "content/Robots/RobotRoster.h"

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Data/Extensions.h"
#include "platform/Core/Enum.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

JsonValue Entry(const NetworkIdentity& identity, const PlayerHealthHandler& health) {
  const PlayerData& record = identity.Record();
  const PlayerCombatHandler* combat = identity.Object().Get<PlayerCombatHandler>();
  const Vector3 at = identity.GetTransform().Position();
  JsonValue position = JsonValue::Array();
  for (float axis : {at.x, at.y, at.z}) position.Append(JsonValue::Float(axis, true));
  JsonValue robot = JsonValue::Object();
  robot.Add("id", JsonValue::Integer(record.UniqueId));
  robot.Add("name", JsonValue::String(StringExtensions::GetDisplayNameFromUsername(record.DisplayName)));
  robot.Add("bot", JsonValue::Bool(record.IsAI));
  robot.Add("local", JsonValue::Bool(identity.IsLocalPlayer()));
  robot.Add("team", JsonValue::String(std::string(EnumName(record.Team))));
  robot.Add("weapon", JsonValue::String(std::string(EnumName(record.Weapon))));
  robot.Add("health", JsonValue::Integer(health.Health()));
  // The record's kills plus the combat handler's synced count: 3 on record and 2 synced give 5. A
  // robot without that handler reports the record's number alone.
  robot.Add("kills", JsonValue::Integer(record.KillCount + (combat ? combat->KillCountSync.Value() : 0)));
  robot.Add("deaths", JsonValue::Integer(record.DeathCount));
  robot.Add("position", std::move(position));
  return robot;
}

}  // namespace

JsonValue RobotRoster::Describe(const World& world) {
  JsonValue robots = JsonValue::Array();
  const NetworkManager* manager = NetworkManager::For(world);
  if (!manager) return robots;
  for (const auto& spawned : manager->SpawnedObjects()) {
    const SceneObject& object = spawned.second->Object();
    const auto* identity = object.Get<NetworkIdentity>();
    const auto* health = object.Get<PlayerHealthHandler>();
    // Spawned objects that lack either component are passed over. A robot already being destroyed
    // is left out too, even if its health still counts it as alive.
    if (identity && health && !health->IsDead() && !object.IsBeingDestroyed()) robots.Append(Entry(*identity, *health));
  }
  return robots;
}

}  // namespace Gearvolt
