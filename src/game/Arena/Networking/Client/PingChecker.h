#pragma once
/// Measures the round trip to the server every two seconds while a match runs, and shows it in
/// milliseconds: green when quick, yellow when slow, red when laggy. A host measures its own
/// loop-back.

#include <cstdint>

#include "platform/Net/Rpc.h"
#include "platform/Scene/Stopwatch.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct PingCheckerDesign {
  Handle<Label> _pingValueTxt;
};

class PingChecker final : public NetworkBehaviour, public Designed<PingCheckerDesign> {
 public:
  static constexpr float Interval = 2.0f;

  ServerRpc<std::uint64_t> PingServerRpc{this, "PingServerRpc", &PingChecker::OnPingServer, RpcSender::Anyone};
  ClientRpc<std::uint64_t> PingClientRpc{this, "PingClientRpc", &PingChecker::OnPingClient};

  /// The label's colour for a round trip of `milliseconds`.
  [[nodiscard]] static Color ColourOf(int milliseconds);

 protected:
  void Awake() override;

 private:
  void OnGameStarted();
  void OnGameOver();
  Routine PingLoop();
  void OnPingServer(std::uint64_t senderId);
  void OnPingClient(std::uint64_t senderId);
  void ShowLabel(bool shown);

  Stopwatch _stopwatch{World::Current()};  // re-bound to this world in Awake
  RoutineHandle _loop;
};

}  // namespace Gearvolt
