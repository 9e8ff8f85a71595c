#pragma once
/// A replicated value held by a NetworkBehaviour. Only a peer with write permission changes it;
/// the change callback runs inside the assignment on the writer and on arrival elsewhere, and
/// the value travels with the object when it spawns.

#include <string>
#include <utility>

#include "platform/Core/Event.h"
#include "platform/Net/NetCodec.h"
#include "platform/Net/NetworkBehaviour.h"

namespace Gearvolt {

enum class NetworkPermission : std::uint8_t { Everyone, Server, Owner };

class NetworkVariableBase {
 public:
  NetworkVariableBase(NetworkBehaviour& behaviour, std::string name, NetworkPermission read, NetworkPermission write);
  NetworkVariableBase(const NetworkVariableBase&) = delete;
  NetworkVariableBase& operator=(const NetworkVariableBase&) = delete;
  virtual ~NetworkVariableBase() = default;

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] NetworkPermission ReadPermission() const { return _read; }
  [[nodiscard]] NetworkPermission WritePermission() const { return _write; }
  [[nodiscard]] NetworkBehaviour& Behaviour() const { return _behaviour; }
  [[nodiscard]] int Index() const { return _index; }
  /// Whether this peer may change the value now.
  [[nodiscard]] bool CanWrite() const;
  /// Whether `client` may see the value.
  [[nodiscard]] bool CanRead(ClientId client) const;

  virtual void Write(ByteWriter& writer) const = 0;
  /// Takes a value that arrived; false, and no change, when it is malformed or has bytes left.
  virtual bool Read(ByteReader& reader, bool raiseChange) = 0;
  /// Whether a value that arrived would be taken, without taking it.
  [[nodiscard]] virtual bool Check(ByteReader& reader) const = 0;

 protected:
  /// Checks permission before a change; logs and refuses when this peer may not write.
  bool BeginWrite() const;
  /// Tells the other peers of the new value.
  void Written();

 private:
  NetworkBehaviour& _behaviour;
  std::string _name;
  NetworkPermission _read;
  NetworkPermission _write;
  int _index;
};

template <class T>
class NetworkVariable final : public NetworkVariableBase {
 public:
  NetworkVariable(NetworkBehaviour* behaviour, std::string name, T initial = T{},
                  NetworkPermission read = NetworkPermission::Everyone,
                  NetworkPermission write = NetworkPermission::Server)
      : NetworkVariableBase(*behaviour, std::move(name), read, write), _value(std::move(initial)) {}

  /// (previous, current), on every peer that sees the change.
  Event<T, T> OnValueChanged;

  [[nodiscard]] const T& Value() const { return _value; }
  /// Changes the value where this peer may write; an equal value changes nothing.
  void SetValue(const T& value) {
    if (NetEqual(_value, value) || !BeginWrite()) return;
    T previous = std::exchange(_value, value);
    Written();
    OnValueChanged.Raise(previous, _value);
  }
  NetworkVariable& operator=(const T& value) {
    SetValue(value);
    return *this;
  }
  operator const T&() const { return _value; }  // NOLINT(google-explicit-constructor)

  void Write(ByteWriter& writer) const override { NetCodec<T>::Write(writer, _value); }
  [[nodiscard]] bool Check(ByteReader& reader) const override {
    static_cast<void>(NetCodec<T>::Read(reader));
    return !reader.Failed() && reader.AtEnd();
  }
  bool Read(ByteReader& reader, bool raiseChange) override {
    T value = NetCodec<T>::Read(reader);
    if (reader.Failed() || !reader.AtEnd()) return false;
    T previous = std::exchange(_value, std::move(value));
    if (raiseChange && !NetEqual(previous, _value)) OnValueChanged.Raise(previous, _value);
    return true;
  }

 private:
  T _value;
};

}  // namespace Gearvolt
