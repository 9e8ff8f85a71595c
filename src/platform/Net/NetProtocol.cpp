/*
 * Frames messages into packets and walks them back out. The writer gathers each body apart from
 * the packet, because its length goes ahead of it. The reader hands out views into the packet's
 * own bytes, and the tally runs the same reader to count them.
 */
#include "platform/Net/NetProtocol.h"

namespace Gearvolt {

ByteWriter& MessageWriter::Begin(MessageKind kind) {
  _kind = kind;
  _body.Clear();
  return _body;
}

void MessageWriter::End() {
  _packet.Byte(static_cast<std::uint8_t>(_kind));
  _packet.PackedUnsigned(_body.Size());
  _packet.Raw(_body.Data());
  _body.Clear();
}

std::vector<std::uint8_t> MessageWriter::Take() {
  std::vector<std::uint8_t> packet = _packet.Take();
  _packet.Clear();
  return packet;
}

void TrafficTally::Count(std::span<const std::uint8_t> packet) {
  ++Packets;
  Bytes += packet.size();
  PacketReader reader(packet);
  MessageView message{};
  const std::uint8_t* start = packet.data();
  while (reader.Next(message)) {
    const auto kind = static_cast<std::size_t>(message.Kind);
    if (kind >= Kinds) continue;
    ++Messages[kind];
    const std::uint8_t* end = message.Body.data() + message.Body.size();
    MessageBytes[kind] += static_cast<std::uint64_t>(end - start);
    start = end;
  }
}

bool PacketReader::Next(MessageView& message) {
  if (_reader.Failed() || _reader.AtEnd()) return false;
  message.Kind = static_cast<MessageKind>(_reader.Byte());
  const std::uint64_t length = _reader.PackedUnsigned();
  // The length is checked before the cast and the read. With 4 bytes left, a length of 10 fails
  // the reader, so Failed() tells a broken packet from one that simply ended.
  if (_reader.Failed() || length > _reader.Remaining()) {
    _reader.Fail();
    return false;
  }
  message.Body = _reader.Raw(static_cast<std::size_t>(length));
  return !_reader.Failed();
}

}  // namespace Gearvolt
