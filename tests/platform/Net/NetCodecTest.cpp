/*
 * Pins the exact bytes NetCodec writes for each kind of value, and checks that reading refuses
 * input the type cannot hold. Encode and Decode wrap the codec; Decode also counts leftover bytes
 * as failure, so a value must use up its input exactly.
 */
#include "platform/Net/NetCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NetFixture.h"

namespace Gearvolt {
namespace {

template <class T>
std::vector<std::uint8_t> Encode(const T& value) {
  ByteWriter writer;
  NetCodec<T>::Write(writer, value);
  return writer.Data();
}

/// Decodes `bytes` as a T; empty when the reader rejects them or leaves bytes over.
template <class T>
std::optional<T> Decode(const std::vector<std::uint8_t>& bytes) {
  ByteReader reader(bytes);
  T value = NetCodec<T>::Read(reader);
  if (reader.Failed() || !reader.AtEnd()) return std::nullopt;
  return value;
}

TEST(NetCodec, EachTypeHasItsWireForm) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(Encode(0), (Bytes{0x00}));
  EXPECT_EQ(Encode(-1), (Bytes{0x01}));
  // Signed integers are zigzag coded, then split into groups of 7 bits, low group first: 64
  // becomes 128, which needs two bytes, while -1 becomes 1.
  EXPECT_EQ(Encode(64), (Bytes{0x80, 0x01}));
  EXPECT_EQ(Encode(std::numeric_limits<int>::min()).size(), 5u);
  EXPECT_EQ(Encode(std::uint64_t{300}), (Bytes{0xAC, 0x02}));
  EXPECT_EQ(Encode(true), (Bytes{0x01}));
  EXPECT_EQ(Encode(1.0f), (Bytes{0x00, 0x00, 0x80, 0x3F}));
  EXPECT_EQ(Encode(Vector3(1.0f, 2.0f, 3.0f)).size(), 12u);
  EXPECT_EQ(Encode(Gear::High), (Bytes{0x01, 0x00, 0x00, 0x00})) << "enumerations are not packed";
  // A presence flag, the count of UTF-16 units as 32 bits, then two bytes per unit, so é takes one
  // unit.
  EXPECT_EQ(Encode(std::string("hé")), (Bytes{0x01, 0x02, 0x00, 0x00, 0x00, 'h', 0x00, 0xE9, 0x00}));
  const Badge badge{"Ann", -4, Gear::High};
  // The name takes a 4-byte count and three 2-byte units with no presence flag, then come Level
  // and Kind.
  EXPECT_EQ(Encode(badge).size(), 4u + 6u + 4u + 4u) << "records keep their fields' fixed widths";
  EXPECT_EQ(Decode<Badge>(Encode(badge)), badge);
}

TEST(NetCodec, RejectsWhatItsTypeCannotHold) {
  ByteWriter nan;
  nan.Float(std::numeric_limits<float>::quiet_NaN());
  ByteWriter infinite;
  infinite.Float(std::numeric_limits<float>::infinity());
  ByteWriter wide;
  // One more than the largest int, yet well within 64 bits.
  wide.PackedSigned(std::int64_t{1} << 31);
  ByteWriter longText;
  longText.Bool(true);
  longText.UInt32(1000);
  EXPECT_FALSE(Decode<float>(nan.Data()));
  EXPECT_FALSE(Decode<float>(infinite.Data()));
  // The first four bytes are positive infinity, low byte first.
  EXPECT_FALSE(Decode<Vector3>({0, 0, 0x80, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Decode<int>(wide.Data()));
  EXPECT_TRUE(Decode<std::int64_t>(wide.Data()));
  EXPECT_FALSE(Decode<std::uint8_t>(Encode(std::uint64_t{256})));
  EXPECT_FALSE(Decode<Gear>({0x02, 0, 0, 0}));
  EXPECT_FALSE(Decode<bool>({0x02}));
  EXPECT_FALSE(Decode<std::string>(longText.Data()));
  EXPECT_EQ(Decode<std::string>({0x00}), std::string()) << "an absent string reads as empty";
  EXPECT_FALSE(Decode<Badge>({0x03, 0, 0, 0, 'A', 0}));
  // Both bytes say that another follows, so the number never ends.
  EXPECT_FALSE(Decode<int>({0x80, 0x80}));
}

}  // namespace
}  // namespace Gearvolt
