/*
 * Lists the living robots of a match as a JSON array. Living walks the room's alive list, pairs
 * each robot with the player record that has its id and passes both to Describe, which flattens
 * them into one object. The records are copied once per call, so every entry comes from the same
 * set.
 */
#include "DriveRobots.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/Arena/Match/PlayerManager.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Data/Extensions.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

// A value without a described enumerator is written as "?".
template <class E>
JsonValue Name(E value) {
  return JsonValue::String(boost::describe::enum_to_string(value, "?"));
}

JsonValue Position(Vector3 at) {
  JsonValue position = JsonValue::Array();
  for (float axis : {at.x, at.y, at.z}) position.Append(JsonValue::Float(axis));
  return position;
}

JsonValue Describe(const IDamageable& robot, const Component& health, const PlayerData& record) {
  // Without a NetworkObject among its parents, the robot is reported as not local.
  const NetworkObject* network = health.Object().GetInParent<NetworkObject>();
  JsonValue entry = JsonValue::Object();
  entry.Add("id", JsonValue::Integer(robot.UniqueId()));
  entry.Add("name", JsonValue::String(StringExtensions::GetDisplayNameFromUsername(record.DisplayName)));
  entry.Add("bot", JsonValue::Bool(record.IsAI));
  entry.Add("local", JsonValue::Bool(network && network->IsLocalPlayer()));
  entry.Add("team", Name(robot.Team()));
  entry.Add("weapon", Name(record.Weapon));
  entry.Add("health", JsonValue::Integer(robot.Health()));
  entry.Add("kills", JsonValue::Integer(record.KillCount));
  entry.Add("deaths", JsonValue::Integer(record.DeathCount));
  entry.Add("position", Position(health.GetTransform().Position()));
  return entry;
}

}  // namespace

JsonValue DriveRobots::Living(World& world) {
  MatchRoom& room = MatchRoom::Of(world);
  const std::vector<PlayerData> records = room.Records ? room.Records->GetPlayerData() : std::vector<PlayerData>();
  JsonValue robots = JsonValue::Array();
  for (const LiveRobot& entry : room.AlivePlayers) {
    const Component* health = entry.Health.Get();
    // The component is tested first: the robot is dereferenced only when its health component
    // exists and is not being destroyed.
    if (!health || health->IsBeingDestroyed() || entry.Robot->Health() <= 0) continue;
    // A robot without a matching record is still listed, with a default record's values.
    PlayerData record;
    for (const PlayerData& known : records) {
      if (known.UniqueId == entry.Robot->UniqueId()) record = known;
    }
    robots.Append(Describe(*entry.Robot, *health, record));
  }
  return robots;
}

}  // namespace Gearvolt
