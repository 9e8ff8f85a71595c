/*
 * Assembles a robot as a small tree: a root, the lower body as its first child, and the other
 * parts on the body's named sockets. PartAt and RobotTemplate::Dress rely on that first child. One
 * builder hangs only the chosen parts, the other hangs all and hides the rest; repainting swaps
 * materials on the finished tree without rebuilding it.
 */
#include "content/Robots/RobotModel.h"

namespace Gearvolt {
namespace {

constexpr float ShadowRadius = 0.8f;

// The body must have the socket; a missing one is not tested for.
Transform& Socket(SceneObject& body, const char* name) { return *body.GetTransform().Find(name); }

/// Every part of one kind at a socket, only `shown` active.
template <class Type>
void HangAll(World& world, Transform& socket, Type shown, Paint paint, const PartModel& (*model)(Type)) {
  // Counts up to None, so None has to follow the real types and these have to run from 0 without
  // gaps. If None is shown, no part matches and all stay inactive.
  for (int i = 0; i < static_cast<int>(Type::None); ++i) {
    const auto type = static_cast<Type>(i);
    model(type).Spawn(world, &socket, paint).SetActive(type == shown);
  }
}

}  // namespace

SceneObject& RobotModel::Spawn(World& world, Transform* parent, const RobotLook& look) {
  SceneObject& root = world.Create("Robot", parent);
  SceneObject& body = SpawnBody(world, root, look);
  RobotParts::Head(look.Head).Spawn(world, &Socket(body, RobotPoints::HeadSocket), look.Scheme);
  // None must not reach the lookup: RobotParts answers a value outside its table with the first
  // entry, here the minigun.
  if (look.Gun != WeaponType::None) {
    RobotParts::Weapon(look.Gun).Spawn(world, &Socket(body, RobotPoints::WeaponSocket), look.Scheme);
  }
  if (look.Backpack != EquipmentType::None) {
    RobotParts::Backpack(look.Backpack).Spawn(world, &Socket(body, RobotPoints::BackpackSocket), look.Scheme);
  }
  return root;
}

SceneObject& RobotModel::SpawnEveryPart(World& world, Transform* parent, const RobotLook& look) {
  SceneObject& root = world.Create("Robot", parent);
  SceneObject& body = SpawnBody(world, root, look);
  HangAll<UpperBodyType>(world, Socket(body, RobotPoints::HeadSocket), look.Head, look.Scheme, &RobotParts::Head);
  HangAll<WeaponType>(world, Socket(body, RobotPoints::WeaponSocket), look.Gun, look.Scheme, &RobotParts::Weapon);
  HangAll<EquipmentType>(world, Socket(body, RobotPoints::BackpackSocket), look.Backpack, look.Scheme,
                         &RobotParts::Backpack);
  return root;
}

SceneObject& RobotModel::SpawnBody(World& world, SceneObject& root, const RobotLook& look) {
  SceneObject& body = RobotParts::LowerBody(look.Body).Spawn(world, &root.GetTransform(), look.Scheme);
  // The whole robot darkens the ground once, from its lower body.
  auto& shadow = *body.GetTransform().Find("Main")->Object().Get<MeshRenderer>();
  // Needs a child named "Main" with a MeshRenderer on the lower body.
  shadow.Shadows = ShadowMode::Cast;
  shadow.BlobRadius = ShadowRadius;
  return body;
}

void RobotModel::ApplyPaint(SceneObject& root, Paint paint) {
  for (PaintSlotTag* tag : root.GetAllInChildren<PaintSlotTag>(true)) {
    if (tag->Slot == PaintSlot::Fixed) continue;
    if (auto* renderer = tag->Object().Get<MeshRenderer>()) {
      // Replaces the reference instead of recolouring the material, which other robots in the same
      // paint share.
      renderer->SetSharedMaterial(RobotPaints::MaterialOf(paint, tag->Slot));
    }
  }
}

SceneObject* RobotModel::PartAt(SceneObject& root, const char* socket) {
  if (root.GetTransform().ChildCount() == 0) return nullptr;
  Transform* at = root.GetTransform().Child(0)->Find(socket);
  if (at == nullptr) return nullptr;
  for (Transform* part : at->Children()) {
    // HangAll leaves at most one part active per socket, so the first active one is the answer.
    if (part->Object().ActiveSelf()) return &part->Object();
  }
  return nullptr;
}

}  // namespace Gearvolt
