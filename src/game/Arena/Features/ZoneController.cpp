/*
 * Closes one segment when the shrink signal carries its id. On a spawned server the signal only
 * sets the replicated flag, whose change starts the delayed close; otherwise the signal starts
 * that delay directly.
 */
#include "game/Arena/Features/ZoneController.h"

#include "game/Data/Events/GameplayEvents.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {

void ZoneController::OnEnable() { ListenWhileEnabled(GameplayEvents::OnZoneShrink, &ZoneController::SetActiveZone); }

void ZoneController::OnNetworkSpawn() {
  // The flag is read before listening, so a segment already released closes here without the
  // delay, and only later changes go through it.
  if (IsZoneReleased.Value()) Close();
  Listen(IsZoneReleased.OnValueChanged, &ZoneController::OnReleasedChanged);
}

void ZoneController::SetActiveZone(int zoneIndex) {
  if (zoneIndex != _zoneId) return;
  if (IsServer() && IsSpawned()) {
    IsZoneReleased = true;  // its change closes the segment here and on every client
    return;
  }
  StartRoutine(CloseLater());
}

Routine ZoneController::CloseLater() {
  co_await Seconds(_closeDelay);
  Close();
}

void ZoneController::OnReleasedChanged(bool, bool current) {
  if (current) StartRoutine(CloseLater());
}

void ZoneController::Close() {
  // The walls' objects are shown first, then their colliders switched on; empty handles are
  // skipped in both passes.
  PlayZoneSmokeEffect();
  for (const Handle<BoxCollider>& wall : _colliders) {
    if (BoxCollider* collider = wall.Get()) collider->SetEnabled(true);
  }
}

void ZoneController::PlayZoneSmokeEffect() {
  for (const Handle<BoxCollider>& wall : _colliders) {
    if (BoxCollider* collider = wall.Get()) collider->Object().SetActive(true);
  }
}

}  // namespace Gearvolt
