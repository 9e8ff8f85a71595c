#pragma once
// A hosting phone's yard with robots that carry every weapon, drawn offscreen: the rigged weapons'
// tests fire in it, and leave a frame of each in action in the build folder for a look by eye.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "OffscreenContext.h"
#include "content/Effects/AmmoBars.h"
#include "content/Robots/RobotModel.h"
#include "content/Robots/WeaponRigs.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Data/Database.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

/// A robot's identity as far as its weapon asks.
class YardPilot final : public NetworkBehaviour, public IWeaponCarrier {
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
    // The identity shows the bars of the local player only.
    if (Bars) Bars->SetActive(IsLocalPlayer());
    Get<WeaponHandler>()->InitWeapon(Data.Weapon, Data.UniqueId);
  }
};

/// How the yard is laid out and seen from beside the line of fire.
struct YardDesign {
  bool AmmoBars = false;     // each robot carries its bars on a plate over it
  bool SolidGround = false;  // the ground stops shells and missiles
  float SidePitch = 42.0f;
  float SideDistance = 11.0f;
  float FocusZ = 3.0f;
};

class WeaponYard : public OffscreenTest {
 protected:
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryNetwork Network;
  MemoryTransport Wire{Network};
  NetworkManager Manager{Scene, Wire};
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  BalancingAssets Assets;
  UiSystem Ui{Scene};

  /// Hosts the yard over `Assets`, which the test fills first.
  void Open(const YardDesign& design) {
    _design = design;
    Scene.Create("Database").Add<Database>(*Store, [](int low, int) { return low; }).UseAssets(Assets.References());
    Ui.SetScreen(Size());
    Manager.RegisterTemplate("Robot", [this](SceneObject& root) { Build(root); });
    Manager.SetConnectionData("memory", 0);
    ASSERT_TRUE(Manager.StartHost());
    SceneObject& ground = Scene.Create("Ground");
    ground.GetTransform().SetLocalPosition({0.0f, -0.1f, 0.0f});
    ground.Add<MeshRenderer>(MeshAsset::Of(MeshKit::Box({60.0f, 0.2f, 60.0f})), Material::Make(Color::Hex(0xA9B6C0)))
        .Shadows = ShadowMode::None;
    if (design.SolidGround) ground.Add<BoxCollider>({.Size = {60.0f, 0.2f, 60.0f}});
  }

  SceneObject& Robot(WeaponType gun, Vector3 at, float yaw, Paint paint, int id) {
    NetworkObject& robot = Manager.Instantiate("Robot", at, FromEuler({0.0f, yaw, 0.0f}));
    YardPilot& pilot = *robot.Object().Get<YardPilot>();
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
    const Quaternion rotation = FromEuler({matchView ? 65.0f : _design.SidePitch, matchView ? 0.0f : 35.0f, 0.0f});
    const float distance = matchView ? 19.0f : _design.SideDistance;
    eye.GetTransform().SetPositionAndRotation(Vector3{0.0f, 0.6f, _design.FocusZ} - rotation * Axis::Forward * distance,
                                              rotation);
    eye.Add<Camera>();
    std::filesystem::create_directories(CONTACT_SHEET_DIR);
    EXPECT_TRUE(WritePng(std::string(CONTACT_SHEET_DIR) + "/" + name + ".png", Draw(Scene, &Ui.DrawList())));
    Scene.Destroy(eye);
  }

 private:
  void Build(SceneObject& root) {
    root.Add<NetworkObject>();
    root.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0.0f, 0.9f, 0.0f}});
    YardPilot& pilot = root.Add<YardPilot>();
    RobotModel::Spawn(root.GetWorld(), &root.GetTransform(), {.Gun = WeaponType::None});
    WeaponRigs::MountAll(root.GetTransform().Find("WeaponSocket")->Object());
    if (_design.AmmoBars) {
      pilot.Bars = AmmoBars::AddHandler(root, &Plate(root)).Bars;
    } else {
      root.Add<WeaponHandler>(WeaponHandlerDesign{});
    }
  }

  /// The plate above a robot where its bars sit, kept over it on screen.
  SceneObject& Plate(SceneObject& root) {
    SceneObject& plate = Scene.Create("Plate", &root.GetTransform());
    plate.GetTransform().SetLocalPosition({0.0f, 2.4f, 0.0f});
    plate.Add<RectTransform>().Size = {140.0f, 40.0f};
    Canvas& canvas = plate.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Project = [](Vector3 at) -> std::optional<Vector3> {
      const Camera* camera = Camera::Main();
      if (!camera) return std::nullopt;
      const Vector3 view = camera->WorldToViewport(at, Size().x / Size().y);
      return Vector3(view.x * Size().x, (1.0f - view.y) * Size().y, view.z);
    };
    return plate;
  }

  YardDesign _design;
};

}  // namespace Gearvolt
