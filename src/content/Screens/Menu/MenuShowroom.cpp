/*
 * Builds the robot that stands on the menu's podium, together with what paints, dresses, places
 * and turns it. BuildShowroom spawns one complete robot per lower body type under a single root
 * and leaves just the default one active, so changing a part means switching objects on and off.
 * Marker components tell which type each part object is; AddHangarStage gathers them afterwards,
 * so it has to run after the spawning loop. Touches reach the robot through the turntable, which
 * asks the camera for a ray. The podium is found by name, so the stage must be built first.
 */
#include "content/Robots/RobotModel.h"
#include "content/Screens/Menu/MenuParts.h"
#include "game/Arena/Character/Customize/SkinChangePart.h"
#include "game/Frontend/Menu/CharacterHangarPositionChanger.h"
#include "game/Frontend/Menu/ObjectRotater.h"
#include "game/Frontend/Menu/ShowroomView.h"
#include "game/Frontend/Widgets/HideDuringMatch.h"
#include "game/Progression/Customize/CustomizeViewManager.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

// Must equal the height of the podium's profile in MenuStage.cpp, where the outline ends at 0.46.
// Otherwise the robot floats or sinks.
constexpr float PodiumTop = 0.46f;
// The camera looks along yaw 180, so the robot starts 25 degrees off that line.
constexpr float StartYaw = 155.0f;

/// Tags every part hung at a socket of `body` with its type: they hang in the order of the types.
template <class Marker, class Type>
void MarkParts(SceneObject& body, const char* socket) {
  Transform* at = body.GetTransform().Find(socket);
  // A body without this socket is left untagged.
  if (!at) return;
  int index = 0;
  // The type is the child's position: the third child gets the value 2. The order in which the
  // model hangs its parts must therefore match the enum, and a part inserted in the middle shifts
  // the tags of those after it.
  for (Transform* part : at->Children()) part->Object().Add<Marker>(static_cast<Type>(index++));
}

/// The robot idles: its head and weapon bob gently, a little out of step.
void Idle(SceneObject& body) {
  const std::pair<const char*, float> sockets[] = {{RobotPoints::HeadSocket, 0.0f}, {RobotPoints::WeaponSocket, 0.35f}};
  for (const auto& [name, delay] : sockets) {
    Transform* socket = body.GetTransform().Find(name);
    if (!socket) continue;
    // The target is 0.03 above where the socket is now, so the rest pose must be set before this
    // call. Up takes 0.9 seconds and down another 0.9, and -1 repeats it without end.
    Tweens::MoveLocal(*socket, socket->LocalPosition() + Axis::Up * 0.03f, 0.9f)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .SetLoops(-1, LoopType::Yoyo);
  }
}

/// Every painted renderer follows the robot's skin manager.
void Paintable(SceneObject& robot) {
  for (PaintSlotTag* tag : robot.GetAllInChildren<PaintSlotTag>(true)) {
    // Fixed slots keep the material they were spawned with.
    if (tag->Slot == PaintSlot::Fixed) continue;
    std::vector<std::shared_ptr<Material>> looks;
    looks.reserve(RobotPaints::Count);
    for (int paint = 0; paint < RobotPaints::Count; ++paint) {
      // Filled in the order of the Paint values, so position i holds the material of paint i for
      // this slot.
      looks.push_back(RobotPaints::MaterialOf(static_cast<Paint>(paint), tag->Slot));
    }
    auto* renderer = tag->Object().Get<MeshRenderer>();
    tag->Object().Add<SkinChangePart>(std::vector<Handle<MeshRenderer>>{renderer}, std::move(looks));
  }
}

// The emitter is a child of the root, 0.9 above the robot's feet, so it goes along when the hangar
// moves the robot.
ParticleSystem& Burst(World& world, SceneObject& root, const char* name, const ParticleDesign& design) {
  SceneObject& object = world.Create(name, &root.GetTransform());
  object.GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
  object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  return object.Add<ParticleSystem>(design);
}

void AddSkin(World& world, SceneObject& root) {
  // With no steady rate and no start on its own, the cloud is a single burst of 36 particles when
  // played, below the limit of 48.
  ParticleDesign cloud{._maxParticles = 48,
                       ._duration = 0.6f,
                       ._looping = false,
                       ._playOnAwake = false,
                       ._rateOverTime = 0.0f,
                       ._bursts = {{0.0f, 36}},
                       ._lifetime = {0.6f, 1.1f},
                       ._speed = {1.5f, 3.5f},
                       ._size = {0.35f, 0.7f},
                       ._endSize = 1.6f,
                       ._drag = 2.5f,
                       ._shape = EmitterShape::Sphere,
                       ._radius = 0.6f};
  cloud._blend = BlendMode::Transparent;
  ParticleSystem& puff = Burst(world, root, "PaintCloud", cloud);
  // Copied after the cloud is complete, so the sparks share its shape, speed, lifetime and drag; a
  // change to those values above changes both effects.
  ParticleDesign sparks = cloud;
  sparks._bursts = {{0.0f, 24}};
  sparks._size = {0.06f, 0.12f};
  sparks._blend = BlendMode::Additive;
  sparks._brightness = 2.0f;
  ParticleSystem& shine = Burst(world, root, "PaintSparks", sparks);
  // Both systems have the same type, so the compiler would not notice a swap: the sparks go first,
  // the cloud second.
  root.Add<CustomizeSkinManager>(
      shine, puff,
      PaintCloudColors{Color::Hex(0xC9CED6), Color::Hex(0x3DDC84), Color::Hex(0xFF4D5E), Color::Hex(0x3FA9FF),
                       Color::Hex(0xFF7AC8), Color::Hex(0xFFC933), Color::Hex(0xFF8A2B)});
}

/// Every part object of the robot, for the loadout's view and the hangar stage.
template <class Marker, class Type>
std::vector<std::pair<Type, Handle<SceneObject>>> PartsOf(SceneObject& root, Type (Marker::*typeOf)() const) {
  // A type can occur many times, because MarkParts counts from 0 again on each body. With three
  // bodies, one weapon type would give three entries. Just one body is active when this runs, so
  // the search must reach inactive objects too.
  std::vector<std::pair<Type, Handle<SceneObject>>> parts;
  for (Marker* marker : root.GetAllInChildren<Marker>(true)) parts.emplace_back((marker->*typeOf)(), marker->Object());
  return parts;
}

template <class Marker>
std::vector<Handle<Marker>> MarkersOf(SceneObject& root) {
  std::vector<Handle<Marker>> markers;
  for (Marker* marker : root.GetAllInChildren<Marker>(true)) markers.emplace_back(marker);
  return markers;
}

/// Keeps the podium under the robot, which the hangar moves aside to make room for its cards.
class PodiumUnderRobot final : public Component {
 public:
  PodiumUnderRobot(Handle<SceneObject> robot, float top) : _robot(robot), _top(top) {}

 protected:
  // Runs after the frame's ordinary updates, so the podium uses the robot's newest position. With
  // the robot at {-1.3, 0.46, 0.4} the podium goes to {-1.3, 0, 0.4}. If the robot is gone, the
  // podium stays where it was.
  void LateUpdate() override {
    if (!_robot) return;
    GetTransform().SetPosition(_robot->GetTransform().Position() - Axis::Up * _top);
  }

 private:
  Handle<SceneObject> _robot;
  float _top;
};

/// The hangar's view of the loadout on this robot, and the stage that places it by lower body.
void AddHangarStage(World& world, SceneObject& root) {
  HangarPositionDesign stage;
  // None serves as the count, so it must remain the last enumerator. The loop in BuildShowroom
  // relies on the same rule.
  for (int body = 0; body < static_cast<int>(LowerBodyType::None); ++body) {
    // The first place is the one where BuildShowroom puts the root; the second lies 1.3 units to
    // the side and is the same for every body.
    stage.LowerbodyPositionDatas.push_back(
        {static_cast<LowerBodyType>(body), {0.0f, PodiumTop, 0.0f}, {-1.3f, PodiumTop, 0.4f}});
  }
  auto& changer =
      world.Create("HangarStage")
          .Add<CharacterHangarPositionChanger>(stage, HangarPositionParts{._character = root,
                                                                          ._lowerbodies = MarkersOf<LowerBody>(root),
                                                                          ._upperbodies = MarkersOf<UpperBody>(root),
                                                                          ._weapons = MarkersOf<Weapon>(root),
                                                                          ._lowerbodyEquipSFX = nullptr,
                                                                          ._weaponEquipSFX = nullptr,
                                                                          ._equipParticle = nullptr,
                                                                          .EquipShake = nullptr});
  // The stage is a separate object from the robot that owns the view, so the callback keeps a
  // handle and skips the call once the stage is gone.
  Handle<CharacterHangarPositionChanger> place = changer;
  CustomizeViewDesign view;
  view.customizeObjects = {
      PartsOf<Weapon>(root, &Weapon::GetWeaponType), PartsOf<UpperBody>(root, &UpperBody::GetUpperBodyType),
      PartsOf<LowerBody>(root, &LowerBody::GetLowerBodyType), PartsOf<Equipment>(root, &Equipment::GetEquipmentType)};
  view._isLobbyObject = true;
  view.OnLowerbodyChanged = [place](LowerBodyType type) {
    if (place) place->OnLowerbodyChanged(type);
  };
  root.Add<CustomizeViewManager>(std::move(view));
}

}  // namespace

SceneObject& MenuParts::BuildShowroom(World& world, Camera& camera, TouchSurface& touches,
                                      const GameServices& services) {
  SceneObject& root = world.Create("ShowroomRobot");
  root.Add<HideDuringMatch>();  // it stands where the arena's middle is
  root.GetTransform().SetPositionAndRotation({0.0f, PodiumTop, 0.0f}, FromEuler({0.0f, StartYaw, 0.0f}));
  AddSkin(world, root);
  for (int body = 0; body < static_cast<int>(LowerBodyType::None); ++body) {
    const auto type = static_cast<LowerBodyType>(body);
    SceneObject& robot = RobotModel::SpawnEveryPart(world, &root.GetTransform(), RobotLook{.Body = type});
    robot.Add<LowerBody>(type);
    MarkParts<UpperBody, UpperBodyType>(robot, RobotPoints::HeadSocket);
    MarkParts<Weapon, WeaponType>(robot, RobotPoints::WeaponSocket);
    MarkParts<Equipment, EquipmentType>(robot, RobotPoints::BackpackSocket);
    Paintable(robot);
    Idle(robot);
    // Switched off last, when the body has its markers, paint and idle motion, so a body that is
    // shown later needs no further setup.
    robot.SetActive(type == RobotLook{}.Body);
  }
  root.Add<ShowroomView>();
  AddHangarStage(world, root);
  // Without an object of this name the robot still works, but no podium follows it.
  if (Handle<SceneObject> podium = MenuParts::Named(world, "Podium")) podium->Add<PodiumUnderRobot>(&root, PodiumTop);
  auto& pick = root.Add<RotatableObject>();
  pick.PickRadius = 1.15f;
  pick.PickHeight = 0.9f;

  const UiSystem* ui = services.Ui;
  Handle<Camera> eye = camera;
  world.Create("Turntable")
      .Add<ObjectRotater>(ObjectRotaterDesign{},
                          ObjectRotaterLinks{root, touches, [ui, eye](Vector2 pixel) {
                                               // The ray needs the size of the screen that the
                                               // pixel was measured on; 1280 by 720 stands in when
                                               // there is no interface system. If the camera is
                                               // gone, an empty ray is returned.
                                               const Vector2 screen = ui ? ui->ScreenSize() : Vector2{1280, 720};
                                               return eye ? eye->ScreenPointToRay(pixel, screen) : ViewRay{};
                                             }});
  return root;
}

}  // namespace Gearvolt
