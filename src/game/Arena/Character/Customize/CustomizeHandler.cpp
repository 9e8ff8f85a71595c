/*
 * Switches marked part objects on or off by comparing their type with the record's, one list for
 * each kind of part.
 */
#include "game/Arena/Character/Customize/CustomizeHandler.h"

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

template <class Marker, class Type, class Getter>
void ShowOnly(const std::vector<Handle<Marker>>& markers, Type shown, Getter typeOf) {
  for (const Handle<Marker>& marker : markers) {
    // Empty handles are skipped; if no marker has the shown type, the whole list ends up hidden.
    if (Marker* part = marker.Get()) part->Object().SetActive((part->*typeOf)() == shown);
  }
}

}  // namespace

void CustomizeHandler::UpdateCharacterView(const PlayerData& data) {
  ShowOnly(_upperBodies, data.Upperbody, &UpperBody::GetUpperBodyType);
  ShowOnly(_lowerBodies, data.Lowerbody, &LowerBody::GetLowerBodyType);
  ShowOnly(_weapons, data.Weapon, &Weapon::GetWeaponType);
}

}  // namespace Gearvolt
