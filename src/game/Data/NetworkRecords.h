#pragma once
/// The records that cross the network. Each visits its fields in its own wire order, which for
/// PlayerData differs from the declaration order that its JSON follows.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/Enums.h"
#include "platform/Net/ByteStream.h"

namespace Gearvolt {

/// One robot of a match, copied by value.
struct PlayerData {
  /// The service name with its "#" and four digits; a bot's random name likewise.
  std::optional<std::string> DisplayName;
  int LowerBodyLevel = 0;
  int WeaponLevel = 0;
  int HeadLevel = 0;
  int KillCount = 0;
  int DeathCount = 0;
  /// Carried, never counted.
  int AssistCount = 0;
  /// The client id of a human, a random number from 1000 for a bot.
  int UniqueId = 0;
  Teams Team = Teams::TeamA;
  std::optional<std::string> PlayerId;
  bool IsAI = false;
  WeaponType Weapon = WeaponType::Minigun;
  UpperBodyType Upperbody = UpperBodyType::Cyclops;
  LowerBodyType Lowerbody = LowerBodyType::Armored;
  EquipmentType Equipment = EquipmentType::Healer;
  Gearvolt::GameMode GameMode = Gearvolt::GameMode::FFA;
  KillRelationShip Relationship = KillRelationShip::LocalPlayer;
  int AvatarID = 0;
  Gearvolt::Paint Paint = Gearvolt::Paint::BeyazGri;

  /// An absent text travels as an empty one.
  void NetworkSerialize(BufferSerializer& serializer);
  bool operator==(const PlayerData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (DisplayName, LowerBodyLevel, WeaponLevel, HeadLevel, KillCount, DeathCount, AssistCount,
                       UniqueId, Team, PlayerId, IsAI, Weapon, Upperbody, Lowerbody, Equipment, GameMode, Relationship,
                       AvatarID, Paint))

/// Every match record, as the JSON text of a PlayerData list in UTF-16 (see ByteExtensions).
struct ServerData {
  std::vector<std::uint8_t> ByteData;

  void NetworkSerialize(BufferSerializer& serializer) { serializer.Serialize(ByteData); }
  bool operator==(const ServerData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerData, (), (ByteData))

/// The replicated yaw of a robot's upper body.
struct PlayerRotation {
  float Y = 0.0f;

  void NetworkSerialize(BufferSerializer& serializer) { serializer.Serialize(Y); }
  bool operator==(const PlayerRotation&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerRotation, (), (Y))

struct CombatData {
  PowerUpType PowerUp = PowerUpType::None;
  bool IsVisible = false;

  void NetworkSerialize(BufferSerializer& serializer) {
    serializer.Serialize(PowerUp);
    serializer.Serialize(IsVisible);
  }
  bool operator==(const CombatData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CombatData, (), (PowerUp, IsVisible))

struct PlayerInGameData {
  int KillCount = 0;
  int DeathCount = 0;
  int CurrentTurretCount = 0;

  void NetworkSerialize(BufferSerializer& serializer) {
    serializer.Serialize(KillCount);
    serializer.Serialize(DeathCount);
    serializer.Serialize(CurrentTurretCount);
  }
  bool operator==(const PlayerInGameData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerInGameData, (), (KillCount, DeathCount, CurrentTurretCount))

}  // namespace Gearvolt
