/*
 * Runs a dummy's health from its first display to its death: a hit lowers the health, refreshes
 * the bar and label, and at zero leads to Die, which plays the blast, tells listeners and destroys
 * the object.
 */
#include "game/Arena/Features/Testing/PlayerModalController.h"

#include <algorithm>

#include "game/Data/Events/GameplayEvents.h"
#include "platform/Core/Log.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void PlayerModalController::Unsupported(const char* member) {
  Log::Error("The test dummy does not implement {}", member);
}

Teams PlayerModalController::Team() const {
  Unsupported("Team");
  return Teams::TeamN;
}

void PlayerModalController::Awake() {
  if (Slider* bar = _healthSlider.Get()) {
    // The bar's full length is the health the dummy starts with, not MaxHealth.
    bar->Max = static_cast<float>(_health);
    bar->SetValueWithoutNotify(static_cast<float>(_health));
  }
  if (Label* text = _healthTxt.Get()) text->Text = std::to_string(_health);
}

void PlayerModalController::Start() {
  // The dummy's scene runs the server's side of damage without a match.
  NetworkManager* manager = Manager();
  if (manager && !manager->IsListening()) manager->StartServer();
}

void PlayerModalController::TakeDamage(int damage, int) {
  if (_dead) return;
  // A hit of 1200 on 1000 health gives 0, not -200, so the test for death below can compare with
  // zero.
  _health = std::clamp(_health - damage, 0, MaxHealth);
  Show();
  if (_health == 0) Die();
}

void PlayerModalController::Show() {
  if (Slider* bar = _healthSlider.Get()) bar->SetValueWithoutNotify(static_cast<float>(_health));
  if (Label* text = _healthTxt.Get()) text->Text = std::to_string(_health);
}

void PlayerModalController::Die() {
  if (_dead) return;
  // Set before the blast and the event, so damage or a second Die coming from either is ignored.
  _dead = true;
  if (Explode) Explode(GetTransform().Position() + Vector3{0.0f, 0.1f, 0.0f});
  GameplayEvents::OnSomeoneDead.Raise(this);
  GetWorld().Destroy(Object());
}

}  // namespace Gearvolt
