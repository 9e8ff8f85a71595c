/*
 * Picks a Write and Read pair at compile time from the value's type, so both ends must use the
 * same type for a value. The pairs add range checks, a presence byte or a record visit on top of
 * ByteWriter and ByteReader. Bad input is reported through the reader's failed state, not through
 * the returned value.
 */
#pragma once
/// How one value of a remote-call argument or replicated variable travels, chosen by its type:
/// integers packed (and range-checked on arrival), floats 4 bytes and finite, 3-vectors 12
/// bytes, booleans 1 byte, enumerations 4 bytes and in range, strings as a presence byte and
/// the text, byte arrays counted, and records through their NetworkSerialize.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Net/ByteStream.h"

namespace Gearvolt {

// True when NetworkSerialize can be called on a non-const T with a BufferSerializer; otherwise the
// substitution fails and this false default is chosen.
template <class T, class = void>
struct HasNetworkSerialize : std::false_type {};
template <class T>
struct HasNetworkSerialize<
    T, std::void_t<decltype(std::declval<T&>().NetworkSerialize(std::declval<BufferSerializer&>()))>> : std::true_type {
};

// Has no body, so using a type that matches none of the specializations is a compile error.
template <class T, class = void>
struct NetCodec;

template <class T>
struct NetCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(ByteWriter& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
      writer.PackedSigned(value);
    } else {
      writer.PackedUnsigned(value);
    }
  }
  static T Read(ByteReader& reader) {
    if constexpr (std::is_signed_v<T>) {
      const std::int64_t value = reader.PackedSigned();
      // Compared at 64 bits before narrowing: 200 read as an int8_t exceeds 127 and fails, where a
      // bare cast would give -56.
      if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) reader.Fail();
      return reader.Failed() ? T{} : static_cast<T>(value);
    } else {
      const std::uint64_t value = reader.PackedUnsigned();
      if (value > std::numeric_limits<T>::max()) reader.Fail();
      return reader.Failed() ? T{} : static_cast<T>(value);
    }
  }
};

template <>
struct NetCodec<bool> {
  static void Write(ByteWriter& writer, bool value) { writer.Bool(value); }
  static bool Read(ByteReader& reader) { return reader.Bool(); }
};

template <>
struct NetCodec<float> {
  static void Write(ByteWriter& writer, float value) { writer.Float(value); }
  static float Read(ByteReader& reader) { return reader.Float(); }
};

template <>
struct NetCodec<Vector3> {
  static void Write(ByteWriter& writer, Vector3 value) { writer.Vector(value); }
  static Vector3 Read(ByteReader& reader) { return reader.Vector(); }
};

// Enumerations travel as 32-bit integers whatever their underlying type is.
template <class E>
struct NetCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Write(ByteWriter& writer, E value) { writer.Int32(static_cast<std::int32_t>(value)); }
  static E Read(ByteReader& reader) { return reader.Enum<E>(); }
};

template <>
struct NetCodec<std::string> {
  static void Write(ByteWriter& writer, const std::string& value) {
    // Writing marks the text as present each time; a reader that meets a zero byte takes no text
    // and returns an empty string.
    writer.Bool(true);
    writer.String(value);
  }
  static std::string Read(ByteReader& reader) { return reader.Bool() ? reader.String() : std::string(); }
};

template <>
struct NetCodec<std::vector<std::uint8_t>> {
  static void Write(ByteWriter& writer, const std::vector<std::uint8_t>& value) { writer.Bytes(value); }
  static std::vector<std::uint8_t> Read(ByteReader& reader) { return reader.Bytes(); }
};

template <class T>
struct NetCodec<T, std::enable_if_t<HasNetworkSerialize<T>::value>> {
  static void Write(ByteWriter& writer, const T& value) {
    // NetworkSerialize takes its fields by mutable reference because it also reads, so writing a
    // const value needs a copy.
    T copy = value;
    BufferSerializer serializer(writer);
    copy.NetworkSerialize(serializer);
  }
  static T Read(ByteReader& reader) {
    T value{};
    BufferSerializer serializer(reader);
    value.NetworkSerialize(serializer);
    // A record that failed partway is replaced by a default one, so half-read fields do not get
    // out.
    return reader.Failed() ? T{} : value;
  }
};

/// Whether two values compare equal, for types that can; others always differ.
template <class T>
bool NetEqual(const T& a, const T& b) {
  // The requires test turns a missing == into the false branch instead of a compile error. A float
  // NaN also differs from itself here.
  if constexpr (requires { a == b; }) {
    return a == b;
  } else {
    return false;
  }
}

}  // namespace Gearvolt
