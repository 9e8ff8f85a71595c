#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "OffscreenContext.h"
#include "content/Effects/AimGuide.h"
#include "content/Effects/AmmoBars.h"
#include "content/Robots/RobotModel.h"
#include "content/Robots/WeaponRigs.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/Database.h"
#include "game/Data/Events/MatchEvents.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Slider.h"
#include "platform/Ui/UiSystem.h"

// The rigged cannon and minigun on a hosting phone: they fire what they show, and a frame of each
// in mid-fire goes to the build folder for a look by eye.
namespace Gearvolt {
namespace {

/// A robot's identity as far as its weapon asks.
class Pilot final : public NetworkBehaviour, public IWeaponCarrier {
 public:
  PlayerData Data;
  SceneObject* Bars = nullptr;
  [[nodiscard]] const PlayerData& Record() const override { return Data; }
  [[nodiscard]] bool IsLocalPlayer() const override { return !Data.IsAI; }
  PowerUpType GetPowerUp() override { return PowerUpType::None; }
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override { return {Get<BoxCollider>()}; }
  void ArmBot(BaseWeapon&, float) override {}
  void PlayHitShake() override {}

 protected:
  void OnNetworkSpawn() override {
    if (Bars) Bars->SetActive(IsLocalPlayer());
    Get<WeaponHandler>()->InitWeapon(Data.Weapon, Data.UniqueId);
  }
};

/// A hosting phone's yard with robots that carry every weapon.
class WeaponRigsTest : public OffscreenTest {
 protected:
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryNetwork Network;
  MemoryTransport Wire{Network};
  NetworkManager Manager{Scene, Wire};
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  BalancingAssets Assets;
  UiSystem Ui{Scene};

  /// The plate above a robot where its bars sit, kept over it on screen.
  SceneObject& Plate(SceneObject& root) {
    SceneObject& plate = Scene.Create("Plate", &root.GetTransform());
    plate.GetTransform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    plate.Add<RectTransform>().Size = {140.0f, 40.0f};
    Canvas& canvas = plate.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Project = [this](Vector3 at) -> std::optional<Vector3> {
      const Camera* camera = Camera::Main();
      if (!camera) return std::nullopt;
      const Vector3 view = camera->WorldToViewport(at, Size().x / Size().y);
      return Vector3(view.x * Size().x, (1.0f - view.y) * Size().y, view.z);
    };
    return plate;
  }

  void SetUp() override {
    OffscreenTest::SetUp();
    Assets.Cannon.SetData({280, 0.9f, 2.0f, 3, 1.5f, 168, 252});
    Assets.Minigun.SetData({40, 0.6f, 6, 0.1f, 4, 1.2f, 24, 36});
    Scene.Create("Database").Add<Database>(*Store, [](int low, int) { return low; }).UseAssets(Assets.References());
    Ui.SetScreen(Size());
    Manager.RegisterTemplate("Robot", [this](SceneObject& root) {
      root.Add<NetworkObject>();
      root.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0.0f, 0.9f, 0.0f}});
      root.Add<Pilot>();
      RobotModel::Spawn(root.GetWorld(), &root.GetTransform(), {.Gun = WeaponType::None});
      WeaponRigs::MountAll(root.GetTransform().Find("WeaponSocket")->Object());
      SceneObject* bars = AmmoBars::AddHandler(root, &Plate(root)).Bars;
      // The identity shows the bars of the local player only.
      root.Get<Pilot>()->Bars = bars;
    });
    Manager.SetConnectionData("memory", 0);
    ASSERT_TRUE(Manager.StartHost());
    SceneObject& ground = Scene.Create("Ground");
    ground.GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    ground.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Box({60.0f, 0.2f, 60.0f})), Material::Make(Color::Hex(0xA9B6C0)))
        .Shadows = ShadowMode::None;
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
    const Quaternion rotation = FromEuler({matchView ? 65.0f : 42.0f, matchView ? 0.0f : 35.0f, 0.0f});
    const float distance = matchView ? 19.0f : 11.0f;
    eye.GetTransform().SetPositionAndRotation(Vector3{0.0f, 0.6f, 3.0f} - rotation * Axis::Forward * distance,
                                              rotation);
    eye.Add<Camera>();
    std::filesystem::create_directories(CONTACT_SHEET_DIR);
    EXPECT_TRUE(WritePng(std::string(CONTACT_SHEET_DIR) + "/" + name + ".png", Draw(Scene, &Ui.DrawList())));
    Scene.Destroy(eye);
  }
};

TEST_F(WeaponRigsTest, TheCannonKicksAndItsBallsBurstOnTheTarget) {
  SceneObject& shooter = Robot(WeaponType::Cannon, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Minigun, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Cannon& cannon = *shooter.GetInChildren<Cannon>();
  const Vector3 rest = cannon.GetTransform().LocalPosition();
  InputEvents::OnShootFingerUp.Raise();
  Run(0.05f);
  EXPECT_LT(cannon.GetTransform().LocalPosition().z, rest.z - 0.05f);  // kicked back
  EXPECT_EQ(Scene.FindAll<Projectile>().size(), 2u);
  Shoot("weapon_cannon_muzzle");
  Run(0.08f);
  Shoot("weapon_cannon_fire");
  Shoot("weapon_cannon_match", true);
  Run(0.18f);
  Shoot("weapon_cannon_blast");
  EXPECT_NE(Scene.Find("Hit"), nullptr);
  Run(5.5f);
  EXPECT_TRUE(Scene.FindAll<Projectile>(true).empty());
  EXPECT_EQ(Scene.Find("Hit"), nullptr);
}

TEST_F(WeaponRigsTest, TheAimStickDrawsTheLineAndItsReleaseFires) {
  SceneObject& canvas = Scene.Create("Controls");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  OnScreenStick& stick = AimControls::AddAimStick(canvas);
  SceneObject& shooter = Robot(WeaponType::Minigun, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  const Vector2 centre = stick.Box().ScreenRect().Center();
  Ui.Input().Push(InputEvent::Down(1, centre));
  Ui.Input().Push(InputEvent::Move(1, centre + Vector2(-40.0f, -90.0f)));
  Run(0.2f);
  const SceneObject* line = Scene.Find("AimLine");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->Get<LineRenderer>()->Enabled());
  EXPECT_TRUE(shooter.GetInChildren<Minigun>()->IsAttacking());
  Shoot("weapon_aim");
  Ui.Input().Push(InputEvent::Up(1, centre + Vector2(-40.0f, -90.0f)));
  Run(0.3f);
  EXPECT_FALSE(line->Get<LineRenderer>()->Enabled());
  EXPECT_FALSE(Scene.FindAll<Projectile>(true).empty());
  // The bar shows the charge spent.
  EXPECT_LT(Scene.Find("AmmoBar")->Get<Slider>()->Value(), 4.0f);
  Shoot("weapon_aim_fired");
}

TEST_F(WeaponRigsTest, TheMinigunSpinsRattlesAndFlingsShells) {
  SceneObject& shooter = Robot(WeaponType::Minigun, {0.0f, 0.0f, 0.0f}, 0.0f, Paint::BeyazYesil, 0);
  Robot(WeaponType::Cannon, {0.0f, 0.0f, 7.0f}, 180.0f, Paint::KirmiziTurkuaz, 1001);
  Run(0.5f);
  Transform& barrels = *shooter.GetTransform().Find("Barrels.Right");
  InputEvents::OnShootFingerDown.Raise();
  const Quaternion before = barrels.LocalRotation();
  Run(0.1f);
  EXPECT_LT(std::abs(glm::dot(before, barrels.LocalRotation())), 0.99f);  // spinning up
  InputEvents::OnShootFingerUp.Raise();
  Run(0.3f);
  EXPECT_EQ(Scene.FindAll<Projectile>(true).size(), 4u);
  EXPECT_NE(Scene.Find("Shell"), nullptr);
  Shoot("weapon_minigun_burst");
  Shoot("weapon_minigun_match", true);
  Run(3.0f);
  EXPECT_EQ(Scene.Find("Shell"), nullptr);
}

}  // namespace
}  // namespace Gearvolt
