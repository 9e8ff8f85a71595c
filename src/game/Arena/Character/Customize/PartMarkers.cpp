/*
 * Switches a weapon object on, then announces its type with the robot's id.
 */
#include "game/Arena/Character/Customize/PartMarkers.h"

#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void Weapon::Initialize(int uniqueId) {
  Object().SetActive(true);
  GameplayEvents::OnSetLocalWeapon.Raise(_type, uniqueId);
}

}  // namespace Gearvolt
