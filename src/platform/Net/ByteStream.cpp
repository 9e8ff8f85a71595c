/*
 * Writes values as bytes and reads them back in the same order. Integers are built by shifting, so
 * the result does not depend on the host's byte order. The reader moves a cursor through input it
 * does not own, and nearly every read passes through Need. Failure is sticky: callers can read a
 * whole record and check Failed once at the end.
 */
#include "platform/Net/ByteStream.h"

#include <cmath>
#include <cstring>

#include "platform/Core/Utf16.h"

namespace Gearvolt {

void ByteWriter::UInt32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::UInt64(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Float(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  UInt32(bits);
}

void ByteWriter::Vector(Vector3 value) {
  Float(value.x);
  Float(value.y);
  Float(value.z);
}

void ByteWriter::String(const std::string& utf8) {
  const std::vector<std::uint8_t> units = Utf16::EncodeLittleEndian(utf8);
  UInt32(static_cast<std::uint32_t>(units.size() / 2));
  Raw(units);
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  Int32(static_cast<std::int32_t>(bytes.size()));
  Raw(bytes);
}

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC,
// 0x02.
void ByteWriter::PackedUnsigned(std::uint64_t value) {
  while (value >= 0x80) {
    _bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  _bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::PackedSigned(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  // Interleaves the signs so that small negatives stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
  PackedUnsigned((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

bool ByteReader::Need(std::size_t count) {
  // The subtraction cannot wrap, because _at only advances after this check and so never passes
  // the end.
  if (_failed || _bytes.size() - _at < count) {
    _failed = true;
    return false;
  }
  return true;
}

std::uint32_t ByteReader::UInt32() {
  if (!Need(4)) return 0;
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(_bytes[_at++]) << (8 * i);
  return value;
}

std::uint64_t ByteReader::UInt64() {
  if (!Need(8)) return 0;
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(_bytes[_at++]) << (8 * i);
  return value;
}

float ByteReader::Float() {
  const std::uint32_t bits = UInt32();
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value)) {
    _failed = true;
    return 0.0f;
  }
  return _failed ? 0.0f : value;
}

bool ByteReader::Bool() {
  const std::uint8_t value = Byte();
  if (value > 1) _failed = true;
  return value == 1 && !_failed;
}

std::uint8_t ByteReader::Byte() { return Need(1) ? _bytes[_at++] : 0; }

Vector3 ByteReader::Vector() {
  // Separate statements fix the order x, y, z; the order in which function arguments are evaluated
  // is unspecified.
  const float x = Float();
  const float y = Float();
  const float z = Float();
  return _failed ? Vector3(0.0f) : Vector3(x, y, z);
}

std::string ByteReader::String() {
  const std::uint32_t units = UInt32();
  // Dividing the remaining bytes avoids multiplying an unchecked count: with 8 bytes left, 5 units
  // fail because 5 > 4.
  if (_failed || units > Remaining() / 2) {
    _failed = true;
    return {};
  }
  const std::span<const std::uint8_t> raw = Raw(std::size_t{units} * 2);
  return Utf16::DecodeLittleEndian(raw.data(), raw.size()).value_or(std::string());
}

std::vector<std::uint8_t> ByteReader::Bytes() {
  const std::int32_t count = Int32();
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (_failed || count < 0 || static_cast<std::size_t>(count) > Remaining()) {
    _failed = true;
    return {};
  }
  const std::span<const std::uint8_t> raw = Raw(static_cast<std::size_t>(count));
  return {raw.begin(), raw.end()};
}

// Returns a view into the input, not a copy, so it is valid only as long as the input is.
std::span<const std::uint8_t> ByteReader::Raw(std::size_t count) {
  if (!Need(count)) return {};
  const std::span<const std::uint8_t> raw = _bytes.subspan(_at, count);
  _at += count;
  return raw;
}

std::uint64_t ByteReader::PackedUnsigned() {
  std::uint64_t value = 0;
  // Shifts run from 0 to 63 in steps of 7, which allows ten bytes.
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = Byte();
    if (_failed) return 0;
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  _failed = true;  // more than ten bytes
  return 0;
}

std::int64_t ByteReader::PackedSigned() {
  const std::uint64_t bits = PackedUnsigned();
  // Undoes the zigzag: the low bit becomes a mask of all zeros or all ones, so 3 gives 1 ^ ~0 =
  // -2.
  return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

}  // namespace Gearvolt
