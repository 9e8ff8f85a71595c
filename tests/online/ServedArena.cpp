/*
 * Builds two or three game worlds in one process, joins them over a memory network and steps them
 * together at a fixed frame rate. Construction loads the balance into the server's world, starts
 * the server and then lets the clients join; Start spawns both robots from the server and opens
 * the match. Run then moves all peers on and names the running one in Current, so that damage
 * events, shared by the whole process, can be credited to it. The touch helpers call Run between
 * input steps, so a gesture takes match time.
 */
#include "ServedArena.h"

#include <stdexcept>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Arenas/PickUps.h"
#include "content/Robots/RobotTemplate.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Data/Database.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {
namespace {

constexpr float Frame = 1.0f / 60.0f;

/// Marks a shot that the tally has counted.
class Counted final : public Component {};

}  // namespace

ServedPeer::ServedPeer(MemoryNetwork& network, std::uint16_t port, bool screen, SharedRobotLinks links)
    : Wire(network), Manager(Scene, Wire) {
  // The screen comes before the template setup, which takes a plain pointer to it; a peer without
  // a screen passes null.
  if (screen) {
    Ui = std::make_unique<UiSystem>(Scene);
    Ui->SetScreen({1280.0f, 720.0f});
  }
  RobotTemplateSetup setup;
  setup.Links = std::move(links);
  setup.Ui = Ui.get();
  RobotTemplate::Register(Manager, setup);
  Manager.SetConnectionData("memory", port);
  SceneObject& floor = Scene.Create("Floor");
  // Half a unit down with a height of 1, the floor has its top at y = 0, the height at which the
  // robots spawn.
  floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
  floor.Add<BoxCollider>({.Size = {60.0f, 1.0f, 60.0f}});
  floor.Add<BuildableGround>();
}

// Throws when the id is unknown here, for instance before the spawn has reached this peer.
SceneObject& ServedPeer::Robot(NetworkObjectId id) const {
  NetworkObject* object = Manager.FindObject(id);
  if (!object) throw std::runtime_error("that robot is not on this peer");
  return object->Object();
}

PlayerHealthHandler& ServedPeer::Health(NetworkObjectId id) const { return *Robot(id).Get<PlayerHealthHandler>(); }

PeerTally::PeerTally() {
  // The event carries no peer, so Current supplies it; a hit raised outside Run is counted under
  // the null key.
  GameplayEvents::OnPlayerTakeDamage.Add(this, 0, [this](int id, int) { ++HitsShown[ServedArena::Current][id]; });
}

// The handler holds `this` and the event outlives the tally, so it must be taken off here.
PeerTally::~PeerTally() { GameplayEvents::OnPlayerTakeDamage.RemoveAll(this); }

void PeerTally::Sample(const ServedPeer& peer) {
  for (Projectile* shot : peer.Scene.FindAll<Projectile>(true)) {
    // A shot lives for many frames; the mark makes it count once. Clear leaves the marks, so a
    // shot already counted does not come back into a cleared tally.
    if (shot->Object().Get<Counted>()) continue;
    shot->Object().Add<Counted>();
    ++Shots[&peer];
  }
}

ServedArena::ServedArena(bool hostedByAlice) {
  // Reads Started at each call, so the peers sharing these links see the match begin as soon as
  // Start sets it.
  Links->IsGameStarted = [this] { return Started; };
  Server = std::make_unique<ServedPeer>(Network, 0, hostedByAlice, Links);
  LoadBalance();
  // This flag is static and would carry over from an earlier arena in the same process.
  PlayerManager::IsLocalPlayerUltiInitialized = false;
  if (!(hostedByAlice ? Server->Manager.StartHost() : Server->Manager.StartServer())) {
    throw std::runtime_error("the server does not start");
  }
  if (hostedByAlice) {
    Alice = Server.get();
  } else {
    // The server was given port 0, so clients ask it for the port it listens on, once it has
    // started.
    _alice = std::make_unique<ServedPeer>(Network, Server->Manager.ListenPort(), true, Links);
    Alice = _alice.get();
    if (!Alice->Manager.StartClient()) throw std::runtime_error("Alice does not join");
  }
  Bob = std::make_unique<ServedPeer>(Network, Server->Manager.ListenPort(), false, Links);
  if (!Bob->Manager.StartClient()) throw std::runtime_error("Bob does not join");
  // Twelve frames for the joins to complete, before the client ids are read. Those ids also serve
  // as the players' unique ids.
  Run(0.2f);
  AliceId = static_cast<int>(Alice->Manager.LocalClientId());
  BobId = static_cast<int>(Bob->Manager.LocalClientId());
}

// Members would otherwise go in reverse order, the store and services before the server, whose
// world holds components built on them. Resetting the peers here ends them first, clients before
// server.
ServedArena::~ServedArena() {
  Bob.reset();
  _alice.reset();
  Server.reset();
}

std::vector<ServedPeer*> ServedArena::Peers() const {
  std::vector<ServedPeer*> peers{Server.get()};
  if (_alice) peers.push_back(_alice.get());
  peers.push_back(Bob.get());
  return peers;
}

void ServedArena::LoadBalance() {
  World& world = Server->Scene;
  auto opened = EmbeddedServices::Open({.ConfigDir = GEARVOLT_SHIPPED_CONFIG_DIR}, *_store, world);
  if (!opened) throw std::runtime_error(opened.Error());
  _services = std::move(opened.Value());
  _data = &world.Create("DataHub").Add<Database>(
      *_store, [&world](int from, int below) { return world.Chance().Range(from, below); });
  _data->UseAssets(_assets.References());
  auto& loader = world.Create("Configuration")
                     .Add<RemoteConfigManager>(_services->Configuration(), _services->Offers(), _assets.References(),
                                               RemoteConfigTargets{});
  Pending<> offers = _services->Offers().FetchAndActivate();
  // Steps the server's world directly, because Run would also reach for Bob, who does not exist
  // yet. Each wait is limited to 300 frames, 5 seconds of game time; only the configuration's
  // result is checked.
  for (int i = 0; i < 300 && !offers.Done(); ++i) world.Frame(Frame);
  Pending<> loaded = loader.InitializeRemoteConfig();
  for (int i = 0; i < 300 && !loaded.Done(); ++i) world.Frame(Frame);
  if (!loaded.Done() || !loaded.Result()) throw std::runtime_error("the shipped balance did not load");
  // The ultis charge in a second, so that a test need not wait out the real cool-downs.
  Data_Ulties& ultis = _data->Ulties;
  for (float* cooldown : {&ultis.Data_Ulti_Cannon.UltiCooldown, &ultis.Data_Ulti_Baseball.UltiCooldown,
                          &ultis.Data_Ulti_Boxer.UltiCooldown, &ultis.Data_Ulti_Rocket.UltiCooldown,
                          &ultis.Data_Ulti_Tesla.UltiCooldown, &ultis.Data_Ulti_Minigun.UltiCooldown}) {
    *cooldown = 1.0f;
  }
}

NetworkObjectId ServedArena::Spawn(int uniqueId, WeaponType weapon, EquipmentType item, Vector3 at) {
  PlayerData record;
  record.UniqueId = uniqueId;
  record.DisplayName = (uniqueId == AliceId ? "Alice" : "Bob") + std::string("#1234");
  record.Weapon = weapon;
  record.Equipment = item;
  record.Upperbody = UpperBodyType::Chicken;
  record.Lowerbody = LowerBodyType::Armored;
  // Alice is on the second team, so that nothing of hers passes for hers by a default.
  record.Team = uniqueId == AliceId ? Teams::TeamB : Teams::TeamA;
  record.HeadLevel = record.WeaponLevel = record.LowerBodyLevel = 1;
  NetworkObject& robot = Server->Manager.Instantiate(RobotTemplate::Name, at);
  // The record goes in before the network spawn, so the robot already has its player when it is
  // spawned for its owner.
  robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
  robot.Spawn(static_cast<ClientId>(uniqueId));
  return robot.Id();
}

void ServedArena::Start(WeaponType weapon, EquipmentType item, Vector3 bobAt) {
  AliceRobot = Spawn(AliceId, weapon, item, Vector3(0.0f));
  BobRobot = Spawn(BobId, WeaponType::None, EquipmentType::None, bobAt);
  Run(0.3f);
  // Set before the event is raised, so that a handler asking the links finds the game started.
  Started = true;
  NetworkIdentity::OnGameStartCountdownEnd.Raise();
  Run(2.0f);
}

void ServedArena::Run(float seconds) {
  // Adding a half rounds to the nearest frame: 0.05 seconds is 3 frames even if the division gives
  // slightly less than 3.
  for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
    for (ServedPeer* peer : Peers()) {
      Current = peer;
      peer->Scene.Frame(Frame);
      Tally.Sample(*peer);
    }
  }
  Current = nullptr;
}

void ServedArena::Drag(const char* widget, float x, float z, float hold, float pixels) {
  InputDoor& input = Alice->Ui->Input();
  const std::optional<Vector2> at = Alice->Ui->TapPoint(widget);
  ASSERT_TRUE(at.has_value()) << widget << " is not on Alice's screen";
  const float length = std::hypot(x, z);
  // World +Z is up on the screen, where y falls: (0, 1) with 70 pixels moves the touch by (0,
  // -70). A zero direction skips the division and stays on the spot, which makes a tap.
  const Vector2 to = length > 0.0f ? *at + Vector2{pixels * x / length, -pixels * z / length} : *at;
  input.Push(InputEvent::Down(2, *at));
  Run(0.05f);
  // The stick moves out in three stages with frames between them, so the control sees a drag and
  // not one jump.
  for (float step : {0.3f, 0.7f, 1.0f}) {
    input.Push(InputEvent::Move(2, *at + (to - *at) * step));
    Run(0.05f);
  }
  Run(hold);
  input.Push(InputEvent::Up(2, to));
  Run(0.05f);
}

void ServedArena::PlacePickUp(PowerUpType type, Vector3 at) {
  NetworkObject* placed = nullptr;
  for (ServedPeer* peer : Peers()) {
    SceneObject& pickUp = PickUps::Build(peer->Scene.Create("Yard"), "PickUp", at, type);
    if (peer == Server.get()) placed = pickUp.Get<NetworkObject>();
  }
  Run(0.05f);
  // Only the server's copy is spawned, after every peer has built its own and run three frames
  // with it.
  placed->Spawn();
  Run(0.1f);
}

void ServedArena::Tap(const char* widget) { Drag(widget, 0.0f, 0.0f, 0.05f); }

// Only the direction counts, and it must not be (0, 0), since its length divides. Aim(1.4, 0.6)
// has length 1.52 and moves the touch about 64 pixels right and 28 up.
void ServedArena::Aim(float x, float z) {
  InputDoor& input = Alice->Ui->Input();
  const std::optional<Vector2> at = Alice->Ui->TapPoint("AimStick");
  ASSERT_TRUE(at.has_value());
  const float length = std::hypot(x, z);
  input.Push(InputEvent::Down(2, *at));
  Run(0.05f);
  input.Push(InputEvent::Move(2, *at + Vector2{70.0f * x / length, -70.0f * z / length}));
  Run(0.8f);
  input.Push(InputEvent::Cancel(2));
  Run(0.6f);  // the heading reaches the server
}

int ServedArena::HealthOn(const ServedPeer& peer, NetworkObjectId robot) const { return peer.Health(robot).Health(); }

}  // namespace Gearvolt
