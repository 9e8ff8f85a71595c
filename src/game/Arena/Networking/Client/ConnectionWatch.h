#pragma once
/// Watches this peer's connection to a match server. When the server refuses it, or the
/// connection is lost before game over, it says so and returns to the menu; a host, and a client
/// whose match has ended, are left alone.

#include <functional>
#include <string>

#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct ConnectionWatchDesign {
  /// Shown with the message; the label may sit inside it.
  Handle<SceneObject> _messagePanel;
  Handle<Label> _messageTxt;
  float _returnDelay = 3.0f;
  /// Leaves the match for the menu.
  std::function<void()> ReturnToMenu;
};

class ConnectionWatch final : public Component, public Designed<ConnectionWatchDesign> {
 public:
  /// What the player reads: the server's reason for refusing, or that the link broke.
  [[nodiscard]] static std::string MessageFor(const std::string& refusal);
  [[nodiscard]] bool IsReturning() const { return _isReturning; }

 protected:
  void Start() override;

 private:
  void OnDisconnected(ClientId client);
  void Show(bool shown);
  Routine ShowAndReturn(std::string message);

  bool _isReturning = false;
};

}  // namespace Gearvolt
