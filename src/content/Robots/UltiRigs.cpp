#include "content/Robots/UltiRigs.h"

#include "content/Effects/UltiControl.h"
#include "content/Effects/UltiTurret.h"
#include "content/Robots/UltiRigParts.h"
#include "game/Arena/Combat/Ultis/UltiManager.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Physics/PhysicsWorld.h"

namespace Gearvolt {
namespace {

SceneObject* Find(const SceneObject& parent, const char* name) {
  Transform* found = parent.GetTransform().Find(name);
  return found ? &found->Object() : nullptr;
}

/// Shots fly through detection spheres and each other: named once per world, the first time a
/// robot is built, on layers that nothing else uses.
int Layer(LayerTable& layers, const char* name, int otherwise) {
  if (const int found = layers.IndexOf(name); found >= 0) return found;
  layers.SetName(otherwise, name);
  return otherwise;
}

int SetUpShotLayers(World& world) {
  PhysicsWorld* physics = PhysicsWorld::Of(world);
  if (!physics) return 0;
  LayerTable& layers = physics->Layers();
  const int shots = Layer(layers, "Projectile", 12);
  const int detectors = Layer(layers, "Detector", 13);
  layers.SetCollides(shots, detectors, false);
  layers.SetCollides(shots, shots, false);
  return detectors;
}

void PutOnLayer(SceneObject* object, int layer) {
  if (object) object->Layer = layer;
}

/// Puts the robot's detection spheres on the layer shots fly through, once the whole robot is
/// built (the bot's eyes come after the ultis).
class DetectorLayers final : public Component {
 public:
  explicit DetectorLayers(int layer) : _layer(layer) {}

 protected:
  void Awake() override {
    for (const char* name : {"BotEyes", "SpinHitBox"}) PutOnLayer(Find(Object(), name), _layer);
  }

 private:
  int _layer;
};

/// Every peer that builds robots can build their turrets.
void RegisterTurret(World& world, const UiSystem* ui) {
  if (NetworkManager* manager = NetworkManager::For(world)) {
    manager->RegisterTemplate(UltiTurret::TemplateName, [ui](SceneObject& root) { UltiTurret::Build(root, ui); });
  }
}

}  // namespace

void UltiRigs::Mount(SceneObject& robotRoot, const UiSystem* ui) {
  SceneObject* mount = Find(robotRoot, "WeaponMount");
  if (!mount) return;
  SceneObject* controls = ui ? Find(robotRoot, "Controls") : nullptr;
  SceneObject& ultis = robotRoot.GetWorld().Create("Ultis", &mount->GetTransform());
  UltiRigParts::RigCannon(ultis, *mount);
  UltiRigParts::RigBaseball(ultis, *mount, controls);
  UltiRigParts::RigBoxer(ultis, *mount);
  UltiRigParts::RigRocket(ultis);
  UltiRigParts::RigTesla(ultis, *mount);
  UltiRigParts::RigTurret(ultis);
  RegisterTurret(robotRoot.GetWorld(), ui);
  robotRoot.Add<DetectorLayers>(SetUpShotLayers(robotRoot.GetWorld()));
  robotRoot.Add<UltiManager>(controls ? UltiControl::Build(*controls, robotRoot) : UltiManagerDesign{});
}

}  // namespace Gearvolt
