#pragma once
/// Remote calls, declared once as members of a NetworkBehaviour with their argument types, their
/// handler and who may send them. Calling the member sends; the handler runs where it arrives.
///
///   ServerRpc<MovementState> MovementStateChangeServerRpc{this, "MovementStateChangeServerRpc",
///       &NetworkMovementSync::OnMovementStateChange, RpcSender::Anyone};
///   ClientRpc<int, int> TakeDamageClientRpc{this, "TakeDamageClientRpc", &Health::OnTakeDamage};
///
/// Calls are reliable and ordered. On a host a call to itself runs inside the send, after the
/// messages to remote peers are queued; a server that is no client never delivers to itself.

#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/Net/NetCodec.h"
#include "platform/Net/NetworkBehaviour.h"

namespace Gearvolt {

/// Who may send a server call.
enum class RpcSender : std::uint8_t { Owner, Anyone };

class RpcBase {
 public:
  RpcBase(NetworkBehaviour& behaviour, std::string name, bool toServer, RpcSender sender);
  RpcBase(const RpcBase&) = delete;
  RpcBase& operator=(const RpcBase&) = delete;
  virtual ~RpcBase() = default;

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] bool ToServer() const { return _toServer; }
  [[nodiscard]] RpcSender Sender() const { return _sender; }
  [[nodiscard]] int Index() const { return _index; }
  [[nodiscard]] NetworkBehaviour& Behaviour() const { return _behaviour; }

  /// Decodes the arguments and runs the handler; false, without running it, when they are
  /// malformed, out of range or followed by stray bytes.
  virtual bool Invoke(ByteReader& arguments) = 0;
  /// Whether `arguments` would be taken, without running the handler.
  virtual bool Decodes(ByteReader& arguments) const = 0;

 protected:
  /// Sends encoded arguments: to the server, or to `targets` (every client when null).
  void Send(const ByteWriter& arguments, const std::vector<ClientId>* targets);

 private:
  NetworkBehaviour& _behaviour;
  std::string _name;
  bool _toServer;
  RpcSender _sender;
  int _index;
};

template <class... Args>
class RpcOf : public RpcBase {
 public:
  template <class T>
  RpcOf(T* behaviour, std::string name, void (T::*handler)(Args...), bool toServer, RpcSender sender)
      : RpcBase(*behaviour, std::move(name), toServer, sender),
        _handler([behaviour, handler](Args... args) { (behaviour->*handler)(std::move(args)...); }) {}

  bool Invoke(ByteReader& arguments) override {
    std::tuple<std::decay_t<Args>...> values{NetCodec<std::decay_t<Args>>::Read(arguments)...};
    if (arguments.Failed() || !arguments.AtEnd()) return false;
    std::apply(_handler, std::move(values));
    return true;
  }

  bool Decodes(ByteReader& arguments) const override {
    [[maybe_unused]] std::tuple<std::decay_t<Args>...> values{NetCodec<std::decay_t<Args>>::Read(arguments)...};
    return !arguments.Failed() && arguments.AtEnd();
  }

 protected:
  void Encode(ByteWriter& writer, const std::decay_t<Args>&... args) {
    (NetCodec<std::decay_t<Args>>::Write(writer, args), ...);
  }

 private:
  std::function<void(Args...)> _handler;
};

/// A call from a client (or the host) to the server's copy of the behaviour.
template <class... Args>
class ServerRpc final : public RpcOf<Args...> {
 public:
  template <class T>
  ServerRpc(T* behaviour, std::string name, void (T::*handler)(Args...), RpcSender sender = RpcSender::Owner)
      : RpcOf<Args...>(behaviour, std::move(name), handler, true, sender) {}

  void operator()(const std::decay_t<Args>&... args) {
    ByteWriter writer;
    this->Encode(writer, args...);
    this->Send(writer, nullptr);
  }
};

/// A call from the server to the clients' copies of the behaviour.
template <class... Args>
class ClientRpc final : public RpcOf<Args...> {
 public:
  template <class T>
  ClientRpc(T* behaviour, std::string name, void (T::*handler)(Args...))
      : RpcOf<Args...>(behaviour, std::move(name), handler, false, RpcSender::Owner) {}

  /// To every client.
  void operator()(const std::decay_t<Args>&... args) {
    ByteWriter writer;
    this->Encode(writer, args...);
    this->Send(writer, nullptr);
  }
  /// To the chosen clients only.
  void To(const std::vector<ClientId>& clients, const std::decay_t<Args>&... args) {
    ByteWriter writer;
    this->Encode(writer, args...);
    this->Send(writer, &clients);
  }
};

}  // namespace Gearvolt
