#pragma once
/// The messages that peers exchange and the limits they are held to. A packet is a run of
/// messages, each a kind byte, a packed length and that many bytes of body.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Net/ByteStream.h"

namespace Gearvolt {

/// A client's number as the server gives it; the server itself, and a host's own client, are 0.
using ClientId = std::uint64_t;
inline constexpr ClientId ServerClientId = 0;

/// A spawned object's number, the same on every peer.
using NetworkObjectId = std::uint64_t;

enum class MessageKind : std::uint8_t {
  Hello = 1,    // client: magic, protocol version, connection payload
  Welcome,      // server: the client's id
  Refuse,       // server: the reason; the connection then ends
  SceneLoad,    // server: load this additive scene
  SceneLoaded,  // client: that scene is loaded
  Spawn,        // server: an object with its owner, pose and variables
  Despawn,      // server: an object is gone
  Ownership,    // server: an object's new owner
  Call,         // a remote call: object, behaviour, call, arguments
  Variable,     // a replicated variable's new value
  Pose,         // a transform, unreliable
  Count,
};

/// Limits that keep a peer's resources bounded whatever arrives.
struct NetworkLimits {
  std::size_t MaxPacketSize = 64 * 1024;
  std::size_t MaxPayloadSize = 4 * 1024;  // connection payload
  std::size_t MaxNameSize = 256;          // scene and template names, refusal reasons
  double HelloTimeout = 5.0;              // seconds a new connection has to say hello
  double PacketsPerSecond = 300.0;        // per connection, with bursts of twice that
  double BytesPerSecond = 512.0 * 1024.0;
  int MaxViolations = 32;  // malformed or forbidden messages before the connection ends
  int MaxClients = 32;
  std::size_t MaxQueuedBytes = 4 * 1024 * 1024;  // unsent data per peer before it is dropped
};

/// Counts of one direction's traffic, headers of the transport left out.
struct TrafficTally {
  static constexpr std::size_t Kinds = static_cast<std::size_t>(MessageKind::Count);
  std::uint64_t Packets = 0;
  std::uint64_t Bytes = 0;
  std::array<std::uint64_t, Kinds> Messages{};
  /// Each message's bytes, its kind and length included.
  std::array<std::uint64_t, Kinds> MessageBytes{};

  /// Counts a packet and the messages in it.
  void Count(std::span<const std::uint8_t> packet);
};

struct NetworkTraffic {
  TrafficTally Sent;
  TrafficTally Received;
};

/// Identifies the handshake, so that stray datagrams are not taken for a client.
inline constexpr std::uint32_t ProtocolMagic = 0x4E56'4547;  // "GEVN" little-endian

/// Gathers messages for one peer until the send stage turns them into a packet.
class MessageWriter {
 public:
  /// Starts a message; its body follows through Body(), then End() closes it.
  ByteWriter& Begin(MessageKind kind);
  void End();
  /// Drops the message begun last.
  void Discard() { _body.Clear(); }
  [[nodiscard]] bool Empty() const { return _packet.Size() == 0; }
  [[nodiscard]] std::size_t Size() const { return _packet.Size(); }
  [[nodiscard]] std::vector<std::uint8_t> Take();
  /// Appends finished messages from another writer.
  void Append(std::span<const std::uint8_t> messages) { _packet.Raw(messages); }
  ByteWriter& Body() { return _body; }

 private:
  ByteWriter _packet;
  ByteWriter _body;
  MessageKind _kind = MessageKind::Hello;
};

/// One message as read from a packet.
struct MessageView {
  MessageKind Kind;
  std::span<const std::uint8_t> Body;
};

/// Walks a packet's messages. Stops, failed, at a length that runs past the packet.
class PacketReader {
 public:
  explicit PacketReader(std::span<const std::uint8_t> packet) : _reader(packet) {}
  bool Next(MessageView& message);
  [[nodiscard]] bool Failed() const { return _reader.Failed(); }

 private:
  ByteReader _reader;
};

}  // namespace Gearvolt
