#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "OffscreenContext.h"
#include "content/Robots/RobotModel.h"
#include "content/Robots/WeaponRigs.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Baseball.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Combat/Weapons/LightningWeapon.h"
#include "game/Arena/Combat/Weapons/Mortar.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/Database.h"
#include "game/Data/Events/MatchEvents.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"

// The rigged mortar, lightning, bat and glove on a hosting phone: each moves, fires and shows
// what it should, and a frame of each in action goes to the build folder for a look by eye.
namespace Gearvolt {
namespace {

/// A robot's identity as far as its weapon asks.
class Pilot final : public NetworkBehaviour, public IWeaponCarrier {
 public:
  PlayerData Data;
  [[nodiscard]] const PlayerData& Record() const override { return Data; }
  [[nodiscard]] bool IsLocalPlayer() const override { return !Data.IsAI; }
  PowerUpType GetPowerUp() override { return PowerUpType::None; }
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override { return {Get<BoxCollider>()}; }
  void ArmBot(BaseWeapon&, float) override {}
  void PlayHitShake() override {}

 protected:
  void OnNetworkSpawn() override { Get<WeaponHandler>()->InitWeapon(Data.Weapon, Data.UniqueId); }
};

class ArsenalRigsTest : public OffscreenTest {
 protected:
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryNetwork Network;
  MemoryTransport Wire{Network};
  NetworkManager Manager{Scene, Wire};
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  BalancingAssets Assets;

  void SetUp() override {
    OffscreenTest::SetUp();
    Assets.Missile.SetData({100, 1.0f, 2.5f, 3, 1.8f, 60, 90});
    Assets.Lightning.SetData({260, 0.64f, 0.0f, 1, 0.8f, 156, 234});
    Assets.Baseball.SetData({420, 1.0f, 252, 378});
    Assets.Boxer.SetData({230, 1.0f, 138, 207});
    Scene.Create("Database").Add<Database>(*Store, [](int low, int) { return low; }).UseAssets(Assets.References());
    Manager.RegisterTemplate("Robot", [](SceneObject& root) {
      root.Add<NetworkObject>();
      root.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0.0f, 0.9f, 0.0f}});
      root.Add<Pilot>();
      RobotModel::Spawn(root.GetWorld(), &root.GetTransform(), {.Gun = WeaponType::None});
      WeaponRigs::MountAll(root.GetTransform().Find("WeaponSocket")->Object());
      root.Add<WeaponHandler>(WeaponHandlerDesign{});
    });
    Manager.SetConnectionData("memory", 0);
    ASSERT_TRUE(Manager.StartHost());
    SceneObject& ground = Scene.Create("Ground");
    ground.GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    ground.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Box({60.0f, 0.2f, 60.0f})), Material::Make(Color::Hex(0xA9B6C0)))
        .Shadows = ShadowMode::None;
    ground.Add<BoxCollider>({.Size = {60.0f, 0.2f, 60.0f}});
  }

  SceneObject& Robot(WeaponType gun, Vector3 at, float yaw, Paint paint, int id) {
    NetworkObject& robot = Manager.Instantiate("Robot", at, FromEuler({0.0f, yaw, 0.0f}));
    Pilot& pilot = *robot.Object().Get<Pilot>();
    pilot.Data.UniqueId = id;
    pilot.Data.IsAI = id != 0;
    pilot.Data.Weapon = gun;
    pilot.Data.Team = id == 0 ? Teams::TeamA : Teams::TeamB;
    RobotModel::ApplyPaint(robot.Object(), paint);
    robot.Spawn();
    return robot.Object();
  }

  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0f)); ++frame) Scene.Frame(1.0f / 60.0f);
  }

  /// A look down at the line of fire from beside it, or from the match camera's height.
  void Shoot(const std::string& name, bool matchView = false) {
    SceneObject& eye = Scene.Create("Camera");
    const Quaternion rotation = FromEuler({matchView ? 65.0f : 38.0f, matchView ? 0.0f : 35.0f, 0.0f});
    const float distance = matchView ? 19.0f : 10.0f;
    eye.GetTransform().SetPositionAndRotation(Vector3{0.0f, 0.6f, 2.5f} - rotation * Axis::Forward * distance,
                                              rotation);
    eye.Add<Camera>();
    std::filesystem::create_directories(CONTACT_SHEET_DIR);
    EXPECT_TRUE(WritePng(std::string(CONTACT_SHEET_DIR) + "/" + name + ".png", Draw(Scene, nullptr)));
    Scene.Destroy(eye);
  }
};

TEST_F(ArsenalRigsTest, TheMortarsMarkerLeadsASalvoThatBurstsOnTheFloor) {
  Robot(WeaponType::MultipleMissiles, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 6.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  InputEvents::OnShootFingerDown.Raise();
  Run(0.1f);
  SceneObject* marker = Scene.Find("MortarMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveInHierarchy());
  marker->GetTransform().SetLocalPosition({0.0f, 0.0f, 6.0f});
  Shoot("weapon_mortar_aim");
  InputEvents::OnShootFingerUp.Raise();
  EXPECT_FALSE(marker->ActiveInHierarchy());
  Run(0.45f);
  EXPECT_EQ(Scene.FindAll<Projectile>().size(), 3u);
  Shoot("weapon_mortar_salvo");
  Shoot("weapon_mortar_match", true);
  Run(0.6f);
  EXPECT_NE(Scene.Find("Hit"), nullptr);
  Shoot("weapon_mortar_blast");
  Run(6.0f);
  EXPECT_TRUE(Scene.FindAll<Projectile>(true).empty());
  EXPECT_EQ(Scene.Find("Hit"), nullptr);
}

TEST_F(ArsenalRigsTest, TheLightningChargesAndThrowsTwoBoltsThatFade) {
  SceneObject& shooter = Robot(WeaponType::Lightning, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 5.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  InputEvents::OnShootFingerDown.Raise();
  Run(0.3f);
  EXPECT_TRUE(shooter.GetInChildren<LightningWeapon>()->IsHolding());
  Shoot("weapon_lightning_charge");
  InputEvents::OnShootFingerUp.Raise();
  Run(0.05f);
  EXPECT_NE(Scene.Find("Bolt"), nullptr);
  Shoot("weapon_lightning_bolts");
  Shoot("weapon_lightning_match", true);
  Run(0.5f);
  EXPECT_EQ(Scene.Find("Bolt"), nullptr);
}

TEST_F(ArsenalRigsTest, TheBatWindsUpSwingsThroughAndComesHome) {
  SceneObject& shooter = Robot(WeaponType::Baseball, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 2.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Baseball& bat = *shooter.GetInChildren<Baseball>();
  InputEvents::OnShootFingerDown.Raise();
  Run(0.3f);
  const float windUp = bat.GetTransform().LocalEulerAngles().y;
  EXPECT_GT(windUp, 40.0f);
  Shoot("weapon_bat_windup");
  InputEvents::OnShootFingerUp.Raise();
  Run(0.2f);
  EXPECT_TRUE(bat.IsSwinging());
  EXPECT_NE(Scene.Find("HitFX"), nullptr);
  Shoot("weapon_bat_swing");
  Shoot("weapon_bat_match", true);
  Run(1.2f);
  EXPECT_FALSE(bat.IsSwinging());
}

TEST_F(ArsenalRigsTest, TheGlovesPunchOutOnTheirPistons) {
  SceneObject& shooter = Robot(WeaponType::Boxer, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 2.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Transform& glove = *shooter.GetTransform().Find("Glove.Right");
  const float rest = glove.LocalPosition().z;
  InputEvents::OnShootFingerUp.Raise();
  Run(0.1f);
  EXPECT_GT(glove.LocalPosition().z, rest + 0.3f);
  EXPECT_NE(Scene.Find("HitFX"), nullptr);
  Shoot("weapon_glove_punch");
  Shoot("weapon_glove_match", true);
  Run(0.6f);
  EXPECT_FALSE(shooter.GetInChildren<Boxer>()->IsPunching());
  EXPECT_NEAR(glove.LocalPosition().z, rest, 0.05f);
}

}  // namespace
}  // namespace Gearvolt
