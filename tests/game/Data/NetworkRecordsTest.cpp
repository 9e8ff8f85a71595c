/*
 * Fixes the exact JSON text and wire bytes of the network records, so that a change of field
 * order, width or encoding is noticed. One filled-in bot record is compared with hand-written JSON
 * and bytes, then read back from both and compared with the original. The remaining tests cover
 * fresh records, incomplete or damaged input, and the layout of the smaller records. Writing and
 * reading on the wire go through the same NetworkSerialize method; the serializer's ByteWriter or
 * ByteReader decides the direction.
 */
#include "game/Data/NetworkRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/Data/Extensions.h"

namespace Gearvolt {
namespace {

/// A bot in a duel, with a value in every field that differs from its fresh value.
PlayerData DuelBot() {
  // The JSON and wire constants below spell out these values by hand, so a change here must be
  // repeated in both.
  PlayerData data;
  data.DisplayName = "Ay#1234";
  data.LowerBodyLevel = 3;
  data.WeaponLevel = 7;
  data.HeadLevel = 2;
  data.KillCount = 5;
  data.DeathCount = 1;
  // 1001 is 0x03E9 and needs two bytes, so the expected E9 03 shows that the low byte travels
  // first.
  data.UniqueId = 1001;
  data.Team = Teams::TeamK;
  data.PlayerId = "p-9";
  data.IsAI = true;
  data.Weapon = WeaponType::Lightning;
  data.Upperbody = UpperBodyType::CyberCat;
  data.Lowerbody = LowerBodyType::Matrix;
  data.Equipment = EquipmentType::Mine;
  data.GameMode = GameMode::Duello;
  data.Relationship = KillRelationShip::Enemy;
  data.AvatarID = 12;
  data.Paint = Paint::YesilKirmizi;
  return data;
}

// Written from the record's field table: declaration order, enumerations as numbers.
constexpr const char* DuelBotJson =
    R"({"DisplayName":"Ay#1234","LowerBodyLevel":3,"WeaponLevel":7,"HeadLevel":2,"KillCount":5,)"
    R"("DeathCount":1,"AssistCount":0,"UniqueId":1001,"Team":9,"PlayerId":"p-9","IsAI":true,"Weapon":5,)"
    R"("Upperbody":3,"Lowerbody":4,"Equipment":4,"GameMode":2,"Relationship":2,"AvatarID":12,"Paint":9})";

// Written from the wire table: the levels travel after GameMode.
const std::vector<std::uint8_t> DuelBotWire{
    0x07, 0,    0, 0, 'A', 0, 'y', 0, '#', 0, '1', 0, '2', 0, '3', 0, '4', 0,        // DisplayName
    5,    0,    0, 0,                                                                // KillCount
    1,    0,    0, 0,                                                                // DeathCount
    0,    0,    0, 0,                                                                // AssistCount
    0xE9, 0x03, 0, 0,                                                                // UniqueId 1001
    9,    0,    0, 0,                                                                // Team
    3,    0,    0, 0, 'p', 0, '-', 0, '9', 0,                                        // PlayerId
    1,                                                                               // IsAI
    5,    0,    0, 0, 3,   0, 0,   0, 4,   0, 0,   0, 4,   0, 0,   0, 2,   0, 0, 0,  // parts and mode
    3,    0,    0, 0, 7,   0, 0,   0, 2,   0, 0,   0,                                // the three levels
    2,    0,    0, 0,                                                                // Relationship
    12,   0,    0, 0,                                                                // AvatarID
    9,    0,    0, 0,                                                                // Paint
};

// Takes the record by value because NetworkSerialize also serves for reading and so works on a
// record it may change.
std::vector<std::uint8_t> ToWire(PlayerData data) {
  ByteWriter writer;
  BufferSerializer serializer(writer);
  data.NetworkSerialize(serializer);
  return writer.Take();
}

TEST(PlayerData, JsonMatchesTheRecordTableByteForByte) {
  EXPECT_EQ(Json::Write(DuelBot()), DuelBotJson);
  const auto read = Json::Read<PlayerData>(DuelBotJson);
  ASSERT_TRUE(read) << read.Error;
  EXPECT_EQ(*read, DuelBot());
}

TEST(PlayerData, WireMatchesTheWireTableByteForByte) {
  EXPECT_EQ(ToWire(DuelBot()), DuelBotWire);
  // 73 bytes are fixed: eighteen four-byte values, among them the two text lengths, plus one byte
  // for IsAI. The seven characters of "Ay#1234" and the three of "p-9" add two bytes each, which
  // makes 93.
  EXPECT_EQ(DuelBotWire.size(), 73u + 2 * 7 + 2 * 3);
  ByteReader reader(DuelBotWire);
  BufferSerializer serializer(reader);
  PlayerData read;
  read.NetworkSerialize(serializer);
  // Both checks are needed: the first rules out reading past the end, the second rules out bytes
  // left over.
  EXPECT_FALSE(reader.Failed());
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(read, DuelBot());
}

TEST(PlayerData, FreshRecordHasZerosAndNullTexts) {
  // JSON keeps an absent text as null, apart from an empty one, so the round trip below gives back
  // a record equal to a fresh one.
  const std::string json = Json::Write(PlayerData{});
  EXPECT_EQ(json,
            R"({"DisplayName":null,"LowerBodyLevel":0,"WeaponLevel":0,"HeadLevel":0,"KillCount":0,"DeathCount":0,)"
            R"("AssistCount":0,"UniqueId":0,"Team":0,"PlayerId":null,"IsAI":false,"Weapon":0,"Upperbody":0,)"
            R"("Lowerbody":0,"Equipment":0,"GameMode":0,"Relationship":0,"AvatarID":0,"Paint":0})");
  EXPECT_EQ(*Json::Read<PlayerData>(json), PlayerData{});
  // On the wire an absent text travels as an empty one.
  EXPECT_EQ(ToWire(PlayerData{}).size(), 73u);
}

TEST(PlayerData, ReadingTakesKeysInAnyOrderIgnoresUnknownAndKeepsMissingFresh) {
  // The unknown key holds a nested object with an array, so the reader has to skip a whole value,
  // not just one token.
  const auto read = Json::Read<PlayerData>(R"({"Paint":3,"Extra":{"a":[1]},"UniqueId":7,"DisplayName":"Bo#0001"})");
  ASSERT_TRUE(read) << read.Error;
  PlayerData expected;
  expected.Paint = Paint::KoyuGriMor;
  expected.UniqueId = 7;
  expected.DisplayName = "Bo#0001";
  EXPECT_EQ(*read, expected);
}

TEST(PlayerData, PayloadIsUtf16JsonAndBadPayloadsGiveErrors) {
  const std::vector<std::uint8_t> bytes = ByteExtensions::Serialize(DuelBot());
  const std::string json = DuelBotJson;
  // The JSON is plain ASCII, so each character becomes one two-byte UTF-16 unit.
  ASSERT_EQ(bytes.size(), json.size() * 2);
  EXPECT_EQ(bytes[0], '{');
  EXPECT_EQ(bytes[1], 0);  // little-endian, no byte-order mark
  EXPECT_EQ(*ByteExtensions::Deserialize<PlayerData>(bytes), DuelBot());

  const std::vector<PlayerData> list{DuelBot(), PlayerData{}};
  EXPECT_EQ(*ByteExtensions::Deserialize<std::vector<PlayerData>>(ByteExtensions::Serialize(list)), list);

  std::vector<std::uint8_t> odd = bytes;
  // An odd number of bytes cannot be divided into two-byte units, so decoding has to fail before
  // any JSON is parsed.
  odd.pop_back();
  EXPECT_FALSE(ByteExtensions::Deserialize<PlayerData>(odd));
  EXPECT_FALSE(ByteExtensions::Deserialize<PlayerData>(Utf16::EncodeLittleEndian("{\"Team\":")));
  // The JSON is well formed here; the team number 13 is what gets refused. The line before fails
  // earlier, because its text breaks off after the colon.
  EXPECT_FALSE(ByteExtensions::Deserialize<PlayerData>(Utf16::EncodeLittleEndian(R"({"Team":13})")));
}

TEST(PlayerData, TruncatedWireFailsTheReader) {
  // Leaves Paint, the last value, with two of its four bytes. The fault is reported through the
  // reader's Failed flag, so a caller has to check it before using the record.
  std::vector<std::uint8_t> cut(DuelBotWire.begin(), DuelBotWire.end() - 2);
  ByteReader reader(cut);
  BufferSerializer serializer(reader);
  PlayerData read;
  read.NetworkSerialize(serializer);
  EXPECT_TRUE(reader.Failed());
}

TEST(NetworkRecords, SmallRecordsKeepTheirWireOrder) {
  ByteWriter writer;
  BufferSerializer out(writer);
  CombatData combat{PowerUpType::Frost, true};
  PlayerInGameData inGame{4, 2, 1};
  PlayerRotation rotation{90.0f};
  ServerData server{{1, 2, 3}};
  combat.NetworkSerialize(out);
  inGame.NetworkSerialize(out);
  rotation.NetworkSerialize(out);
  server.NetworkSerialize(out);
  // The four records follow each other without padding: 5, 12, 4 and 7 bytes, 28 in total. The
  // bool takes a single byte, 90.0f is 0x42B40000 with its low byte first, and the byte list is
  // preceded by its count.
  const std::vector<std::uint8_t> expected{2,    0,    0,    0,    1,                       // combat
                                           4,    0,    0,    0,    2, 0, 0, 0, 1, 0, 0, 0,  // in-game
                                           0x00, 0x00, 0xB4, 0x42,                          // 90.0f
                                           3,    0,    0,    0,    1, 2, 3};                // bytes
  EXPECT_EQ(writer.Data(), expected);
}

}  // namespace
}  // namespace Gearvolt
