#pragma once
/// The banner that pops up over every scene with a short message, kept across scene loads.

#include <string>

#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/Authentication.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Pulse.h"

namespace Gearvolt {

class GlobalNotification final : public Component, public Singleton<GlobalNotification> {
 public:
  /// `pulse` may be empty: the message is then only written.
  GlobalNotification(Authentication& signIn, Handle<Label> notificationText, Handle<Pulse> pulse = {});

  void ShowNotification(const std::string& message);

 protected:
  void Awake() override;

 private:
  void OnInitializeGameServices();
  void OnSignedIn(const PlayerAccount& player);

  Authentication& _signIn;
  Handle<Label> _notificationText;
  Handle<Pulse> _pulse;
};

}  // namespace Gearvolt
