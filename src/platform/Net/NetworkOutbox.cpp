/*
 * Collects outgoing messages in two writers for each connection, reliable and unreliable, and
 * turns them into packets when a send is due. Messages are written between Begin and End, or
 * through Queue, and wait until SendQueued or SendNow takes them. Begin and End must be given the
 * same delivery, since that picks the writer.
 */
#include <algorithm>

#include "platform/Net/NetworkManager.h"

namespace Gearvolt {

ByteWriter& NetworkManager::Begin(Connection& connection, MessageKind kind, Delivery delivery) {
  return (delivery == Delivery::Reliable ? connection.Reliable : connection.Unreliable).Begin(kind);
}

void NetworkManager::End(Connection& connection, Delivery delivery) {
  MessageWriter& writer = delivery == Delivery::Reliable ? connection.Reliable : connection.Unreliable;
  if (connection.Closing) {
    writer.Discard();
    return;
  }
  // The body must leave 16 bytes of the packet free: with a limit of 1200, a body of 1184 passes
  // and one of 1185 is dropped.
  if (writer.Body().Size() + 16 > _limits.MaxPacketSize) {
    Log::Error("Network: a message of {} bytes is too large to send", writer.Body().Size());
    writer.Discard();
    return;
  }
  writer.End();
  if (connection.Reliable.Size() + connection.Unreliable.Size() > _limits.MaxQueuedBytes) {
    EndConnection(connection, "too much unsent data");
  }
}

void NetworkManager::Queue(Connection& connection, MessageKind kind, const ByteWriter& body, Delivery delivery) {
  Begin(connection, kind, delivery).Raw(body.Data());
  End(connection, delivery);
}

void NetworkManager::SendQueued() {
  if (_role == Role::None) return;
  const double interval = _transport.SendInterval();
  // An interval of zero or less sends packets on each call, and poses then keep their own
  // PoseInterval. Otherwise both share one clock, so fresh poses leave in the packet about to go.
  const bool packets = interval <= 0.0 || Due(_nextSend, interval);
  SendPoses(interval > 0.0 ? packets : Due(_nextPoses, PoseInterval));
  if (packets) SendNow();
}

bool NetworkManager::Due(double& next, double interval) const {
  const double now = Now();
  if (now + 1e-4 < next) return false;
  // With an interval of 0.05 and next at 1.00, a call at 1.02 sets 1.05, which keeps the rhythm; a
  // call at 1.30 sets 1.35.
  next += interval;
  if (next < now) next = now + interval;  // after a long frame, no burst of catching up
  return true;
}

void NetworkManager::SendNow() {
  if (_role == Role::None) return;
  for (auto& [peer, connection] : _connections) {
    if (!connection.Closing) SendPacket(connection);
  }
  _transport.Flush();
}

void NetworkManager::SendPacket(Connection& connection) {
  std::vector<std::uint8_t> reliable = connection.Reliable.Take();
  std::vector<std::uint8_t> unreliable = connection.Unreliable.Take();
  if (reliable.empty()) {
    if (!unreliable.empty()) SendSplit(connection.Peer, unreliable, Delivery::Unreliable);
    return;
  }
  // One packet a peer: unreliable messages ride along with reliable ones when they fit.
  if (reliable.size() + unreliable.size() <= _limits.MaxPacketSize) {
    // Reliable messages come first, so a spawn is read before a pose queued for the same object.
    reliable.insert(reliable.end(), unreliable.begin(), unreliable.end());
    unreliable.clear();
  }
  SendSplit(connection.Peer, reliable, Delivery::Reliable);
  if (!unreliable.empty()) SendSplit(connection.Peer, unreliable, Delivery::Unreliable);
}

void NetworkManager::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) {
  _traffic.Sent.Count(packet);
  _transport.Send(peer, packet, delivery);
}

void NetworkManager::SendSplit(PeerId peer, std::span<const std::uint8_t> messages, Delivery delivery) {
  if (messages.size() <= _limits.MaxPacketSize) {
    Send(peer, messages, delivery);
    return;
  }
  // More than one packet's worth in one frame: cut at message boundaries.
  PacketReader reader(messages);
  MessageView message{};
  std::size_t start = 0;
  std::size_t at = 0;
  while (reader.Next(message)) {
    const std::size_t end = static_cast<std::size_t>(message.Body.data() + message.Body.size() - messages.data());
    // With a limit of 1200 and messages ending at 500, 1100 and 1500, the third would overrun, so
    // 0 to 1100 is sent and the rest goes after the loop.
    if (end - start > _limits.MaxPacketSize) {
      Send(peer, messages.subspan(start, at - start), delivery);
      start = at;
    }
    at = end;
  }
  if (at > start) Send(peer, messages.subspan(start, at - start), delivery);
}

}  // namespace Gearvolt
