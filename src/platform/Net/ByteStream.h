#pragma once
/// The networking layer's byte encoding, and the serializer through which a record visits its
/// fields once for both directions.
///
/// Fixed widths are little-endian: a 32-bit integer or enumeration takes 4 bytes, a float 4, a
/// boolean 1. A string is an unsigned 32-bit count of UTF-16 code units, then the units. A byte
/// array is a signed 32-bit count, then the bytes. Packed integers are LEB128, signed ones
/// zigzag-mapped first.

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Core/Enum.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class ByteWriter {
 public:
  void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
  void UInt32(std::uint32_t value);
  void UInt64(std::uint64_t value);
  void Float(float value);
  void Bool(bool value) { _bytes.push_back(value ? 1 : 0); }
  void Byte(std::uint8_t value) { _bytes.push_back(value); }
  void Vector(Vector3 value);
  /// UTF-8 text as a count of UTF-16 units and the units.
  void String(const std::string& utf8);
  void Bytes(std::span<const std::uint8_t> bytes);
  /// Raw bytes, no count.
  void Raw(std::span<const std::uint8_t> bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }
  void PackedUnsigned(std::uint64_t value);
  void PackedSigned(std::int64_t value);

  [[nodiscard]] const std::vector<std::uint8_t>& Data() const { return _bytes; }
  [[nodiscard]] std::vector<std::uint8_t> Take() { return std::move(_bytes); }
  [[nodiscard]] std::size_t Size() const { return _bytes.size(); }
  void Clear() { _bytes.clear(); }

 private:
  std::vector<std::uint8_t> _bytes;
};

/// Reads what a ByteWriter wrote. Any read past the end, count beyond the remaining bytes,
/// non-finite float or out-of-range enumeration marks the reader failed; values read after
/// that are zero. Nothing it reads can make it allocate more than the input's size.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }
  std::uint32_t UInt32();
  std::uint64_t UInt64();
  float Float();
  bool Bool();
  std::uint8_t Byte();
  Vector3 Vector();
  std::string String();
  std::vector<std::uint8_t> Bytes();
  std::span<const std::uint8_t> Raw(std::size_t count);
  std::uint64_t PackedUnsigned();
  std::int64_t PackedSigned();

  template <class E>
  E Enum() {
    const std::int32_t number = Int32();
    if (!IsEnumValue<E>(number)) {
      Fail();
      return E{};
    }
    return static_cast<E>(number);
  }

  [[nodiscard]] bool Failed() const { return _failed; }
  [[nodiscard]] std::size_t Remaining() const { return _failed ? 0 : _bytes.size() - _at; }
  [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }
  void Fail() { _failed = true; }

 private:
  bool Need(std::size_t count);

  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
  bool _failed = false;
};

/// Either a reader or a writer: a record's NetworkSerialize visits its fields in wire order and
/// each is read or written in place.
class BufferSerializer {
 public:
  explicit BufferSerializer(ByteWriter& writer) : _writer(&writer) {}
  explicit BufferSerializer(ByteReader& reader) : _reader(&reader) {}

  [[nodiscard]] bool IsReader() const { return _reader != nullptr; }
  [[nodiscard]] bool IsWriter() const { return _writer != nullptr; }
  [[nodiscard]] bool Failed() const { return _reader && _reader->Failed(); }

  void Serialize(std::int32_t& value) { _writer ? _writer->Int32(value) : void(value = _reader->Int32()); }
  void Serialize(float& value) { _writer ? _writer->Float(value) : void(value = _reader->Float()); }
  void Serialize(bool& value) { _writer ? _writer->Bool(value) : void(value = _reader->Bool()); }
  void Serialize(Vector3& value) { _writer ? _writer->Vector(value) : void(value = _reader->Vector()); }
  void Serialize(std::string& value) { _writer ? _writer->String(value) : void(value = _reader->String()); }
  void Serialize(std::vector<std::uint8_t>& value) { _writer ? _writer->Bytes(value) : void(value = _reader->Bytes()); }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void Serialize(E& value) {
    _writer ? _writer->Int32(static_cast<std::int32_t>(value)) : void(value = _reader->Enum<E>());
  }

 private:
  ByteWriter* _writer = nullptr;
  ByteReader* _reader = nullptr;
};

}  // namespace Gearvolt
