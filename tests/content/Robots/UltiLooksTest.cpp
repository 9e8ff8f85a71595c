/*
 * Plays the ultis on a host, which is server and client at once, by touching the on-screen control
 * as a player would, and saves a picture of each at a chosen moment. The fixture builds the
 * database, robot template, floor and camera, then a table of looks gives the weapon, the push on
 * the stick and the timing. For each look the robots of the one before are despawned, new ones
 * spawned and time is run before the touch. Pictures include the interface; apart from checks that
 * the host starts, the control is found and the file is written, judging them is left to the eye.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "OffscreenContext.h"
#include "content/Robots/RobotTemplate.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Data/Database.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Input/InputDoor.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

// Each ulti in action on a hosting phone, seen through the match camera, written to the build
// folder for a look by eye; and the ulti control as the player sees it.
namespace Gearvolt {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class UltiLooksTest : public OffscreenTest {
 protected:
  // Later members are built from earlier ones: Wire from Network, Manager from Scene and Wire.
  // Keep this order.
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryNetwork Network;
  MemoryTransport Wire{Network};
  NetworkManager Manager{Scene, Wire};
  UiSystem Ui{Scene};
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();

  void SetUp() override {
    OffscreenTest::SetUp();
    // The interface takes the size of the picture, so its controls are drawn where the touches
    // land.
    Ui.SetScreen(Size());
    // The function passed in answers with its first argument each time, so the numbers it supplies
    // do not change between runs.
    Database& data = Scene.Create("Database").Add<Database>(*Store, [](int low, int) { return low; });
    data.Ulties.Data_Ulti_Cannon = {.Damage = 300, .ExplosionRadius = 4.0f, .UltiCooldown = 1.0f};
    data.Ulties.Data_Ulti_Baseball = {90, 0.5f, 3.0f, 720.0f, 1.0f};
    data.Ulties.Data_Ulti_Boxer = {40, 3.0f, 0.3f, 0.4f, 1.0f};
    data.Ulties.Data_Ulti_Rocket = {550, 4.5f, 12.0f, 1.0f};
    data.Ulties.Data_Ulti_Tesla = {70, 3.0f, 0.25f, 1.0f};
    data.Ulties.Data_Ulti_Minigun = {600, 30, 2, 10, 0.05f, 3.0f, 0.3f, 1.0f};
    // A static flag that outlives the fixture, so it is cleared here and again before each look's
    // robots are spawned.
    PlayerManager::IsLocalPlayerUltiInitialized = false;
    RobotTemplateSetup setup;
    setup.Links = std::make_shared<RobotLinks>();
    setup.Ui = &Ui;
    RobotTemplate::Register(Manager, setup);
    Manager.SetConnectionData("memory", 0);
    // A fatal failure during set-up makes gtest skip the test body, so nothing runs without a
    // host.
    ASSERT_TRUE(Manager.StartHost());
    SceneObject& floor = Scene.Create("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.1f, 0.0f});
    // The collider has the size of the drawn slab, and both have their top at y = 0, so robots
    // stand on what is seen.
    floor.Add<BoxCollider>({.Size = {60.0f, 0.2f, 60.0f}});
    floor.Add<BuildableGround>();
    floor.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Box({60.0f, 0.2f, 60.0f})), Material::Make(Color::Hex(0xA9B6C0)))
        .Shadows = ShadowMode::None;
    SceneObject& eye = Scene.Create("Camera");
    const Quaternion down = FromEuler({65.0f, 0.0f, 0.0f});
    // Looks at a point 2.5 ahead of the player from 19 away. At 65 degrees that puts the eye about
    // 17.2 up and 5.5 behind the player.
    eye.GetTransform().SetPositionAndRotation(Vector3{0.0f, 0.0f, 2.5f} - down * Axis::Forward * 19.0f, down);
    eye.Add<Camera>();
  }

  void Run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.05 seconds is 3 frames, even if the float
    // division gives a hair less than 3. Zero or negative seconds run nothing.
    for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) Scene.Frame(Frame);
  }

  void Spawn(int id, WeaponType weapon, Vector3 at, float yaw) {
    PlayerData record;
    record.UniqueId = id;
    // Id 0 is the player under test, on a team and in a paint of its own. The ids from 1000 up are
    // bots on the other team.
    record.IsAI = id >= 1000;
    record.Weapon = weapon;
    record.Team = id == 0 ? Teams::TeamA : Teams::TeamB;
    record.Paint = id == 0 ? Paint::BeyazYesil : Paint::KirmiziTurkuaz;
    NetworkObject& robot = Manager.Instantiate(RobotTemplate::Name, at, FromEuler({0.0f, yaw, 0.0f}));
    robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
    robot.Spawn(ServerClientId);
  }

  /// Presses the ulti control, pushes its stick by `push` screen pixels, and lets go.
  void Touch(Vector2 push, float held) {
    const std::optional<Vector2> at = Ui.TapPoint("UltiControl");
    // A fatal check leaves this helper only; the calling test carries on and still takes its
    // picture.
    ASSERT_TRUE(at.has_value());
    Ui.Input().Push(InputEvent::Down(2, *at));
    Run(0.05f);
    // The stick is pushed in two steps with frames between, like a finger sliding. A push of zero
    // makes the whole gesture a plain press and release.
    for (float step : {0.5f, 1.0f}) {
      Ui.Input().Push(InputEvent::Move(2, *at + push * step));
      Run(0.05f);
    }
    Run(held);
    Ui.Input().Push(InputEvent::Up(2, *at + push));
    // One frame so that the release is taken in before the caller starts its own wait.
    Run(Frame);
  }

  void Shoot(const std::string& name) {
    std::filesystem::create_directories(CONTACT_SHEET_DIR);
    // The interface's draw list is passed along, so the ulti control appears over the scene.
    EXPECT_TRUE(WritePng(std::string(CONTACT_SHEET_DIR) + "/" + name + ".png", Draw(Scene, &Ui.DrawList())));
  }
};

struct Look {
  const char* Name;
  WeaponType Weapon;
  Vector2 Push;
  /// Seconds held on the control, then after the release until the picture.
  float Held;
  // A negative value is a mark and not a time: the picture is then taken while the finger is still
  // down, showing the aim.
  float After;
};

TEST_F(UltiLooksTest, EachUltiInAction) {
  // The three cannon rows repeat the same press and differ only in the wait, which catches one
  // ulti at 0.4, 0.6 and 0.75 seconds after release.
  const Look looks[] = {{"ulti_cannon_windup", WeaponType::Cannon, {0, 0}, 0.0f, 0.4f},
                        {"ulti_cannon_flight", WeaponType::Cannon, {0, 0}, 0.0f, 0.6f},
                        {"ulti_cannon", WeaponType::Cannon, {0, 0}, 0.0f, 0.75f},
                        {"ulti_baseball", WeaponType::Baseball, {0, 0}, 0.0f, 0.6f},
                        {"ulti_boxer", WeaponType::Boxer, {0, 0}, 0.0f, 0.8f},
                        {"ulti_rocket_aim", WeaponType::MultipleMissiles, {-30, -50}, 0.3f, -1.0f},
                        {"ulti_rocket", WeaponType::MultipleMissiles, {-30, -50}, 0.1f, 0.45f},
                        {"ulti_tesla", WeaponType::Lightning, {0, 0}, 0.0f, 0.6f},
                        {"ulti_turret_aim", WeaponType::Minigun, {-40, -40}, 0.3f, -1.0f},
                        {"ulti_turret", WeaponType::Minigun, {-40, -40}, 0.1f, 1.2f}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.Name);
    std::vector<NetworkObject*> spawned;  // despawning takes each out of the map being read
    for (const auto& [id, object] : Manager.SpawnedObjects()) spawned.push_back(object);
    for (NetworkObject* object : spawned) object->Despawn();
    Run(0.1f);
    PlayerManager::IsLocalPlayerUltiInitialized = false;
    Spawn(0, look.Weapon, {0.0f, 0.0f, 0.0f}, 0.0f);
    Spawn(1001, WeaponType::Cannon, {-0.3f, 0.0f, 5.0f}, 180.0f);
    Spawn(1002, WeaponType::Minigun, {2.5f, 0.0f, 4.0f}, 200.0f);
    // Two seconds for the new robots to settle before the control is touched.
    Run(2.0f);
    // Repeats the gesture of Touch without its release, since the aim must still be up when the
    // picture is taken.
    if (look.After < 0.0f) {
      const std::optional<Vector2> at = Ui.TapPoint("UltiControl");
      ASSERT_TRUE(at.has_value());
      Ui.Input().Push(InputEvent::Down(2, *at));
      Run(0.05f);
      Ui.Input().Push(InputEvent::Move(2, *at + look.Push * 0.5f));
      Run(0.05f);
      Ui.Input().Push(InputEvent::Move(2, *at + look.Push));
      Run(look.Held);
      Ui.Input().Push(InputEvent::Move(2, *at + look.Push + Vector2{0.0f, -1.0f}));
      Run(0.1f);
      Shoot(look.Name);
      // Ends the touch with a cancel instead of a release, so no finger is left down when the next
      // look begins.
      Ui.Input().Push(InputEvent::Cancel(2));
      Run(0.1f);
      continue;
    }
    Touch(look.Push, look.Held);
    Run(look.After);
    Shoot(look.Name);
  }
}

}  // namespace
}  // namespace Gearvolt
