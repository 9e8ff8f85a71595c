/*
 * Writes messages to a label and an optional pulse, and announces the sign-in itself. It
 * subscribes in two stages: the services event first, and from its handler the sign-in event.
 */
#include "game/Frontend/Startup/GlobalNotification.h"

#include "game/Data/Events/AuthenticationEvents.h"

namespace Gearvolt {

GlobalNotification::GlobalNotification(Authentication& signIn, Handle<Label> notificationText, Handle<Pulse> pulse)
    : _signIn(signIn), _notificationText(notificationText), _pulse(pulse) {}

void GlobalNotification::Awake() {
  // An instance that is not kept returns before subscribing, so it does not announce the sign-in
  // as well.
  if (!KeepOnlyInstance()) return;
  ListenWhileEnabled(AuthenticationEvents::OnInitializeGameServices, &GlobalNotification::OnInitializeGameServices);
}

void GlobalNotification::ShowNotification(const std::string& message) {
  if (Label* text = _notificationText.Get()) text->Text = message;
  if (Pulse* pulse = _pulse.Get()) pulse->Show(message);
}

void GlobalNotification::OnInitializeGameServices() {
  ListenWhileEnabled(_signIn.SignedIn, &GlobalNotification::OnSignedIn);
}

void GlobalNotification::OnSignedIn(const PlayerAccount& /*player*/) { ShowNotification("Signed In"); }

}  // namespace Gearvolt
