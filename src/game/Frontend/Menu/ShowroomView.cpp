/*
 * Dresses the showroom robot whenever the loadout event arrives, one part kind after another and
 * the paint last, and lets one object switch others on and off with itself.
 */
#include "game/Frontend/Menu/ShowroomView.h"

#include "game/Data/Events/HangarEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

template <class Marker, class Type, class Getter>
void ShowOnly(const SceneObject& root, Type shown, Getter typeOf) {
  // Each marker found is switched on or off, so a part hidden by one loadout can return with the
  // next only if the search reaches inactive objects too.
  for (Marker* part : root.GetAllInChildren<Marker>(true)) part->Object().SetActive((part->*typeOf)() == shown);
}

}  // namespace

void ShowroomView::Awake() { Listen(HangarEvents::OnInitializeData, &ShowroomView::ShowLoadout); }

void ShowroomView::ShowLoadout(Data_Items loadout) {
  ShowOnly<LowerBody>(Object(), loadout.LowerBody, &LowerBody::GetLowerBodyType);
  ShowOnly<UpperBody>(Object(), loadout.UpperBody, &UpperBody::GetUpperBodyType);
  ShowOnly<Weapon>(Object(), loadout.WeaponType, &Weapon::GetWeaponType);
  ShowOnly<Equipment>(Object(), loadout.EquipmentType, &Equipment::GetEquipmentType);
  if (auto* skin = Get<CustomizeSkinManager>()) skin->ApplyPaint(loadout.Paint);
}

void ShownTogether::Show(bool shown) {
  for (const Handle<SceneObject>& other : _others) {
    if (SceneObject* object = other.Get()) object->SetActive(shown);
  }
}

}  // namespace Gearvolt
