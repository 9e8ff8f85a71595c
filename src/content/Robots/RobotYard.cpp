/*
 * Builds a small scene and runs a scripted fight in it. YardHost sets up physics, transport and
 * session, registers the robot template and spawns the cast; its Update then moves the bots, deals
 * the next hit when due and respawns the fallen. A death event merely queues the robot's record,
 * and a later Update brings it back. The camera follows whichever robot the links last handed it.
 */
#include "content/Robots/RobotYard.h"

#include <memory>

#include "content/Effects/RobotWreck.h"
#include "content/Robots/RobotTemplate.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// Looks down at the followed robot at 65 degrees, about 22 m across.
class YardCamera final : public Component {
 public:
  // May be empty, before a robot is handed over or after the followed one is gone; the camera then
  // stays where it is.
  Handle<SceneObject> Target;

 protected:
  // Runs after the frame's updates, so it follows where the robot has moved to and not where it
  // was.
  void LateUpdate() override {
    SceneObject* target = Target.Get();
    if (!target) return;
    const Quaternion look = FromEuler({65.0f, 0.0f, 0.0f});
    // Backs off 16 along the view line, which at 65 degrees puts the camera about 14.5 above the
    // robot and 6.8 behind it.
    const Vector3 goal = target->GetTransform().Position() - look * Axis::Forward * 16.0f;
    // Closes the same share of the gap per second at any frame rate: about 12% in one frame at 60
    // a second, and 23% at 30, which equals two of the shorter steps.
    const float follow = 1.0f - std::exp(-8.0f * GetWorld().Time().DeltaTime);
    GetTransform().SetPositionAndRotation(glm::mix(GetTransform().Position(), goal, follow), look);
  }
};

PlayerData Entry(int id, const char* name, UpperBodyType head, LowerBodyType body, WeaponType gun, Paint paint,
                 Teams team) {
  PlayerData record;
  record.UniqueId = id;
  // Ids from 1000 up are bots, and id 0 is your own robot. Circle, Alive and Hurt rely on this
  // split.
  record.IsAI = id >= 1000;
  // Adds a tag that has four digits for any id from 0 up: id 1001 gives "Bolt#2001" and id 0 gives
  // "You#1000".
  record.DisplayName = std::string(name) + "#" + std::to_string(1000 + id % 9000);
  record.Upperbody = head;
  record.Lowerbody = body;
  record.Weapon = gun;
  record.Equipment = EquipmentType::Shield;
  record.Paint = paint;
  record.Team = team;
  record.GameMode = GameMode::TeamDeathmatch;
  return record;
}

/// The session and the yard's script: it keeps the rivals moving, hurts them, and brings the
/// dead back.
class YardHost final : public Component {
 public:
  explicit YardHost(const UiSystem* ui) : _ui(ui) {}

 protected:
  void Awake() override;
  void Update() override;
  // The manager was built on the wire, so it has to go first, and the wire before the network it
  // joins. Physics goes last, after the session that uses it.
  void OnDestroy() override {
    _manager.reset();
    _wire.reset();
    _physics.reset();
  }

 private:
  void Spawn(const PlayerData& record, Vector3 at);
  void Circle(float seconds);
  void Hurt();
  void OnPlayerDead(int dead, int killer);
  // The living robots' health handlers; your own robot is among them only if asked for.
  std::vector<IDamageable*> Alive(bool withOwn) const;

  const UiSystem* _ui;
  std::unique_ptr<PhysicsWorld> _physics;
  // Declared before the wire that refers to it, so that it is made earlier and destroyed later.
  MemoryNetwork _network;
  std::unique_ptr<MemoryTransport> _wire;
  std::unique_ptr<NetworkManager> _manager;
  std::vector<PlayerData> _cast;
  // Robots waiting to come back, each with the clock time at which it is due.
  std::vector<std::pair<float, PlayerData>> _returning;
  float _nextHit = 1.5f;
  float _clock = 0.0f;
  // Counts the hits dealt; it picks both the next victim and the kind of hit.
  int _beat = 0;
};

// The order matters: the links and the template have to be in place before the session starts, and
// the session has to run before a robot can be spawned. The listener is set before the first robot
// appears, so no death goes unseen.
void YardHost::Awake() {
  _physics = std::make_unique<PhysicsWorld>(GetWorld());
  _wire = std::make_unique<MemoryTransport>(_network);
  _manager = std::make_unique<NetworkManager>(GetWorld(), *_wire);
  auto links = std::make_shared<RobotLinks>();
  links->Mode = [] { return GameMode::TeamDeathmatch; };
  links->LocalPlayerTeam = [] { return Teams::TeamA; };
  // The same numbers for each lower body, whatever its type, so the cast differs in looks and
  // weapon but not in these.
  links->LowerBody = [](LowerBodyType, int) { return LowerBodyStats{1200, 25.0f, 5.0f}; };
  links->AlivePlayers = [this] { return Alive(false); };
  // Looks the camera up by name at each call, so a robot that returns after its death can be
  // followed anew.
  links->FollowWithCamera = [this](Transform& target) {
    if (SceneObject* eye = GetWorld().Find("YardCamera")) eye->Get<YardCamera>()->Target = &target.Object();
  };
  RobotTemplateSetup setup;
  setup.Links = links;
  setup.Ui = _ui;
  RobotTemplate::Register(*_manager, setup);
  _manager->StartHost();
  Listen(GameplayEvents::OnPlayerDead, &YardHost::OnPlayerDead);
  _cast = {Entry(0, "You", UpperBodyType::Cyclops, LowerBodyType::Armored, WeaponType::Minigun, Paint::BeyazYesil,
                 Teams::TeamA),
           Entry(1001, "Bolt", UpperBodyType::BoxHead, LowerBodyType::Mars, WeaponType::Cannon, Paint::MaviMor,
                 Teams::TeamA),
           Entry(1002, "Rust", UpperBodyType::Chicken, LowerBodyType::BigFoot, WeaponType::MultipleMissiles,
                 Paint::KirmiziTurkuaz, Teams::TeamB),
           Entry(1003, "Sprocket", UpperBodyType::CyberCat, LowerBodyType::Triangle, WeaponType::Lightning,
                 Paint::TuruncuSari, Teams::TeamB),
           Entry(1004, "Gizmo", UpperBodyType::Cyclops, LowerBodyType::Tachi, WeaponType::Boxer, Paint::PembeMor,
                 Teams::TeamB)};
  for (std::size_t i = 0; i < _cast.size(); ++i) {
    const float angle = static_cast<float>(i) * 72.0f;
    // Your robot stands in the middle. The other four stand 5 away from it, at 72, 144, 216 and
    // 288 degrees.
    Spawn(_cast[i], i == 0 ? Vector3(0.0f) : FromEuler({0.0f, angle, 0.0f}) * Vector3{0.0f, 0.0f, 5.0f});
  }
}

void YardHost::Spawn(const PlayerData& record, Vector3 at) {
  NetworkObject& robot = _manager->Instantiate(RobotTemplate::Name, at, FromEuler({0.0f, 180.0f, 0.0f}));
  // The record goes in before Spawn, because the robot's parts are built from it at spawn. The
  // host owns each robot here, your own included.
  robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
  robot.Spawn(ServerClientId);
}

std::vector<IDamageable*> YardHost::Alive(bool withOwn) const {
  std::vector<IDamageable*> alive;
  // The links can ask while there is no manager, before Awake has made it or after OnDestroy has
  // dropped it; nobody is alive then.
  if (!_manager) return alive;
  for (const auto& [id, object] : _manager->SpawnedObjects()) {
    auto* health = object->Object().Get<PlayerHealthHandler>();
    if (health && !health->IsDead() && (withOwn || health->UniqueId() != 0)) alive.push_back(health);
  }
  return alive;
}

void YardHost::Update() {
  const float seconds = GetWorld().Time().DeltaTime;
  _clock += seconds;
  Circle(seconds);
  if (_clock >= _nextHit) {
    // Counts from now and not from the missed time, so one long frame causes a single hit and not
    // a burst.
    _nextHit = _clock + 0.9f;
    Hurt();
  }
  // Erasing hands back the next entry, so the loop steps forward by hand just for robots that are
  // not yet due.
  for (auto at = _returning.begin(); at != _returning.end();) {
    if (at->first > _clock) {
      ++at;
      continue;
    }
    // The running clock spreads the returns round the yard: at 10 s the angle is 470, which is 110
    // degrees.
    const float angle = _clock * 47.0f;
    Spawn(at->second, FromEuler({0.0f, angle, 0.0f}) * Vector3{0.0f, 0.0f, 6.0f});
    at = _returning.erase(at);
  }
}

void YardHost::Circle(float seconds) {
  for (IDamageable* robot : Alive(false)) {
    Transform& body = *robot->TargetTransform();
    if (robot->UniqueId() < 1000) continue;
    // Each rival orbits the yard's middle, some one way and some the other.
    const float direction = robot->UniqueId() % 2 == 0 ? 1.0f : -1.0f;
    const Vector3 at = body.Position();
    // The remainder gives each bot a ring of its own, so their paths never cross: ids 1001 to 1004
    // get 4.9, 6.2, 7.5 and 3.6.
    const float radius = 3.6f + static_cast<float>(robot->UniqueId() % 4) * 1.3f;
    // The angle is read back from where the robot stands, so no orbit state is kept and a returned
    // robot carries on from its spawn point. At 24 degrees a second a lap takes 15 s.
    const float angle = Yaw(at) + direction * 24.0f * seconds;
    const Vector3 next = FromEuler({0.0f, angle, 0.0f}) * Vector3{0.0f, 0.0f, radius};
    // A quarter turn from the radius, to the side it is moving towards, makes the robot face along
    // its circle.
    body.SetPositionAndRotation(next, FromEuler({0.0f, angle + direction * 90.0f, 0.0f}));
    auto* sync = body.Object().Get<NetworkMovementSync>();
    if (sync && !body.Object().Get<PlayerHealthHandler>()->IsFrosted() && _clock < 0.5f + seconds) {
      sync->OnAction(DriveKit::MovementState::Walk);
    }
  }
}

void YardHost::Hurt() {
  std::vector<IDamageable*> rivals = Alive(false);
  if (rivals.empty()) return;
  // Alive puts nothing but PlayerHealthHandler pointers in the list, so the cast holds. With four
  // alive, beats 0 to 3 take them in turn and beat 4 starts again at the first.
  auto* victim = dynamic_cast<PlayerHealthHandler*>(rivals[static_cast<std::size_t>(_beat) % rivals.size()]);
  // The beat moves on only after its old value has chosen both victim and hit. Six beats of 0.9 s
  // make a round of about 5.4 s.
  switch (_beat++ % 6) {
    case 0:
      victim->TakeDamage(350, 0);
      break;
    case 1:
      victim->Frost(0);
      break;
    case 2:
      victim->Burn(0);
      break;
    case 3:
      victim->TakeDamage(500, 1002);
      break;
    case 4:
      // The list above leaves out your own robot, so this beat asks for a fresh one that includes
      // it; if it is dead, nothing happens.
      for (IDamageable* own : Alive(true)) {
        if (own->UniqueId() == 0) own->TakeDamage(240, 1002);
      }
      break;
    default:
      victim->TakeDamage(1600, 0);
      break;
  }
}

// Spawning waits for Update, so no robot is built while the death is still being handled. A death
// at 4 s brings the robot back in the first update from 6.5 s on.
void YardHost::OnPlayerDead(int dead, int /*killer*/) {
  for (const PlayerData& record : _cast) {
    if (record.UniqueId == dead) _returning.emplace_back(_clock + 2.5f, record);
  }
}

SceneObject& Crate(World& world, Vector3 at, Vector3 size, Color color) {
  // Size and colour are captured by value, so the recipe still works if the mesh is built after
  // Crate has returned.
  auto mesh = MeshAsset::Make([size, color] {
    ModelBuilder builder;
    builder.Add(MeshKit::RoundedBox(size, 0.06f), color, {.Position = {0.0f, size.y * 0.5f, 0.0f}});
    // A darker band round the middle. For a crate of 1.6 it measures 1.64 by 0.48 by 1.64, so it
    // stands out by 0.02 on each side and does not flicker against the wall.
    builder.Add(MeshKit::RoundedBox(size + Vector3{0.04f, -size.y * 0.7f, 0.04f}, 0.03f),
                Color::Lerp(color, Color::Black(), 0.2f), {.Position = {0.0f, size.y * 0.5f, 0.0f}});
    return std::move(builder).Build();
  });
  SceneObject& crate = world.Create("Crate");
  crate.GetTransform().SetPosition(at);
  crate.Add<MeshRenderer>(mesh, Material::Make(Color::White()));
  crate.Add<BoxCollider>(BoxColliderDesign{.Size = size, .Center = {0.0f, size.y * 0.5f, 0.0f}});
  return crate;
}

void Ground(World& world) {
  auto floor = MeshAsset::Make([] {
    ModelBuilder builder;
    // A slab 0.4 thick and centred at -0.2, so its top lies at 0, where the robots stand; the
    // collider below has the same shape.
    builder.Add(MeshKit::Box({120.0f, 0.4f, 120.0f}), Color::Hex(0xA7B0B6), {.Position = {0.0f, -0.2f, 0.0f}});
    for (float x = -56.0f; x <= 56.0f; x += 4.0f) {
      builder.Add(MeshKit::Box({0.06f, 0.01f, 120.0f}), Color::Hex(0x949DA4), {.Position = {x, 0.0f, 0.0f}});
      builder.Add(MeshKit::Box({120.0f, 0.01f, 0.06f}), Color::Hex(0x949DA4), {.Position = {0.0f, 0.0f, x}});
    }
    for (float x = -3.0f; x <= 3.0f; x += 1.5f) {
      // Slightly thicker than the grid lines, so the stripes rise 0.001 above them where they
      // cross.
      builder.Add(MeshKit::Box({0.5f, 0.012f, 2.2f}), Color::Hex(0xE2BE4E),
                  {.Position = {x, 0.0f, -9.0f}, .Rotation = {0.0f, 35.0f, 0.0f}});
    }
    return std::move(builder).Build();
  });
  SceneObject& ground = world.Create("Ground");
  ground.Add<MeshRenderer>(floor, Material::Make(Color::White())).Shadows = ShadowMode::None;
  ground.Add<BoxCollider>(BoxColliderDesign{.Size = {120.0f, 0.4f, 120.0f}, .Center = {0.0f, -0.2f, 0.0f}});
  Crate(world, {9.5f, 0.0f, 4.0f}, {1.6f, 1.6f, 1.6f}, Color::Hex(0xE09A48));
  Crate(world, {-9.5f, 0.0f, -3.0f}, {1.4f, 1.4f, 1.4f}, Color::Hex(0xE09A48));
  Crate(world, {2.0f, 0.0f, 11.0f}, {6.0f, 2.6f, 2.4f}, Color::Hex(0x4F7FB8));
  Crate(world, {-5.5f, 0.0f, 9.5f}, {1.2f, 1.2f, 1.2f}, Color::Hex(0xC8553D));
}

}  // namespace

void RobotYard::Register(World& world, const UiSystem* ui) {
  // The interface is captured as a bare pointer, so it has to live for as long as the scene can be
  // loaded.
  world.Scenes().Register(SceneName, [ui](World& into) { Build(into, ui); });
}

void RobotYard::Build(World& world, const UiSystem* ui) {
  SceneObject& light = world.Create("Light");
  Lighting& sun = light.Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{0.5f, -1.0f, 0.35f});
  // Fog begins at 30, well past the 16 between camera and robot, so the followed robot stays
  // clear.
  sun.FogStart = 30.0f;
  sun.FogEnd = 80.0f;
  SceneObject& eye = world.Create("YardCamera");
  eye.GetTransform().SetRotation(FromEuler({65.0f, 0.0f, 0.0f}));
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 45.0f;
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 8.0f;
  eye.Add<YardCamera>();
  Ground(world);
  RobotWreck::AddTo(world);
  // Comes last, since the host's links look for the camera by name and its robots need the ground
  // to stand on.
  world.Create("YardHost").Add<YardHost>(ui);
}

}  // namespace Gearvolt
