/*
 * Writes and reads a PlayerData through one field sequence, so both ends of the connection must
 * visit the fields in the same order.
 */
#include "game/Data/NetworkRecords.h"

namespace Gearvolt {
namespace {

// Runs in both directions: a writer sends the copy and leaves the field alone, while a reader
// replaces the field, so an absent text arrives as present but empty.
void SerializeText(BufferSerializer& serializer, std::optional<std::string>& text) {
  std::string value = text.value_or(std::string());
  serializer.Serialize(value);
  if (serializer.IsReader()) text = std::move(value);
}

}  // namespace

void PlayerData::NetworkSerialize(BufferSerializer& serializer) {
  SerializeText(serializer, DisplayName);
  serializer.Serialize(KillCount);
  serializer.Serialize(DeathCount);
  serializer.Serialize(AssistCount);
  serializer.Serialize(UniqueId);
  serializer.Serialize(Team);
  SerializeText(serializer, PlayerId);
  serializer.Serialize(IsAI);
  serializer.Serialize(Weapon);
  serializer.Serialize(Upperbody);
  serializer.Serialize(Lowerbody);
  serializer.Serialize(Equipment);
  serializer.Serialize(GameMode);
  serializer.Serialize(LowerBodyLevel);
  serializer.Serialize(WeaponLevel);
  serializer.Serialize(HeadLevel);
  serializer.Serialize(Relationship);
  serializer.Serialize(AvatarID);
  serializer.Serialize(Paint);
}

}  // namespace Gearvolt
