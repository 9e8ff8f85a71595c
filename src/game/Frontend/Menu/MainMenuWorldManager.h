#pragma once
/// The menu's little world in its two views: the menu, with the camera on its rig, and the
/// hangar, with the camera put in place and the podium grown; plus a rig that looks from one
/// pair of targets to another every five seconds.

#include "platform/Graphics/CameraRig.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct MainMenuWorldDesign {
  float _moveDuration = 0.4f;
  Vector3 _punch{0.06f, 0.06f, 0.0f};
  float _punchDuration = 0.4f;
  int _punchVibrato = 6;
  float _punchElasticity = 0.6f;
  Vector3 _cameraHangarPosition{-0.109f, -1.0f, -2.529f};
  /// The hangar camera's turn, in degrees; the robot faces it from there.
  Vector3 _cameraHangarAngles{0.0f};
};

struct MainMenuWorldParts {
  Handle<SceneObject> _podiumTransform{};
  Handle<SceneObject> _mainMenuBG{};
  Handle<SceneObject> _hangarBG{};
  Handle<SceneObject> _camera{};
  /// The menu camera's rig: its virtual camera and the brain that drives the camera from it.
  Handle<CameraRig> _virtualCamera{};
};

class MainMenuWorldManager final : public Component, public Designed<MainMenuWorldDesign> {
 public:
  MainMenuWorldManager(const MainMenuWorldDesign& design, MainMenuWorldParts parts);

  void OnMainMenuStateBegin();
  void OnHangarStateBegin();

 protected:
  void Awake() override;

 private:
  void Punch(const Handle<SceneObject>& backdrop);

  MainMenuWorldParts _parts;
  Vector3 _podiumDefaultPosition{0.0f};
  Vector3 _mainMenuScale{1.0f};
};

struct CameraSwitcherParts {
  Handle<CameraRig> camera1{};
  Handle<SceneObject> _target1Look{}, _target1Follow{}, _target2Look{}, _target2Follor{};
};

class CameraSwitcher final : public Component {
 public:
  explicit CameraSwitcher(CameraSwitcherParts parts) : _parts(std::move(parts)) {}

 protected:
  void Start() override { StartRoutine(Alternate()); }

 private:
  Routine Alternate();
  void Aim(const Handle<SceneObject>& follow, const Handle<SceneObject>& look);

  CameraSwitcherParts _parts;
};

}  // namespace Gearvolt
