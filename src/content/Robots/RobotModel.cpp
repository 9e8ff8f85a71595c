#include "content/Robots/RobotModel.h"

namespace Gearvolt {
namespace {

constexpr float ShadowRadius = 0.8f;

Transform& Socket(SceneObject& body, const char* name) { return *body.GetTransform().Find(name); }

}  // namespace

SceneObject& RobotModel::Spawn(World& world, Transform* parent, const RobotLook& look) {
  SceneObject& root = world.Create("Robot", parent);
  SceneObject& body = RobotParts::LowerBody(look.Body).Spawn(world, &root.GetTransform(), look.Scheme);
  // The whole robot darkens the ground once, from its lower body.
  auto& shadow = *body.GetTransform().Find("Main")->Object().Get<MeshRenderer>();
  shadow.Shadows = ShadowMode::Cast;
  shadow.BlobRadius = ShadowRadius;
  RobotParts::Head(look.Head).Spawn(world, &Socket(body, RobotPoints::HeadSocket), look.Scheme);
  if (look.Gun != WeaponType::None) {
    RobotParts::Weapon(look.Gun).Spawn(world, &Socket(body, RobotPoints::WeaponSocket), look.Scheme);
  }
  if (look.Backpack != EquipmentType::None) {
    RobotParts::Backpack(look.Backpack).Spawn(world, &Socket(body, RobotPoints::BackpackSocket), look.Scheme);
  }
  return root;
}

void RobotModel::ApplyPaint(SceneObject& root, Paint paint) {
  for (PaintSlotTag* tag : root.GetAllInChildren<PaintSlotTag>(true)) {
    if (tag->Slot == PaintSlot::Fixed) continue;
    if (auto* renderer = tag->Object().Get<MeshRenderer>()) {
      renderer->SetSharedMaterial(RobotPaints::MaterialOf(paint, tag->Slot));
    }
  }
}

SceneObject* RobotModel::PartAt(SceneObject& root, const char* socket) {
  if (root.GetTransform().ChildCount() == 0) return nullptr;
  Transform* at = root.GetTransform().Child(0)->Find(socket);
  if (at == nullptr || at->ChildCount() == 0) return nullptr;
  return &at->Child(0)->Object();
}

}  // namespace Gearvolt
