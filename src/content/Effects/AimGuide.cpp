#include "content/Effects/AimGuide.h"

#include "game/Arena/Combat/Weapons/FireControl.h"
#include "game/Data/Events/InputEvents.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr float FloorLift = 0.06f;
/// Below this the thumb has not chosen a way, and the line follows the gun.
constexpr float AimDeadZone = 0.15f;

}  // namespace

void AimGuide::Awake() {
  SceneObject& line = GetWorld().Create("AimLine", &GetTransform());
  _line = &line.Add<LineRenderer>();
  _line->Style.StartWidth = 0.34f;
  _line->Style.EndWidth = 0.12f;
  _line->Style.StartColor = Color::Hex(0xFFB000, 0.8f);
  _line->Style.EndColor = Color::Hex(0xFFC933, 0.1f);
  _line->Style.Brightness = 1.2f;
  // Laid over a bright floor, so it keeps its colour rather than adding up to white.
  _line->GetMaterial().Blend = BlendMode::Transparent;
  _line->SetPositionCount(2);
  _line->SetEnabled(false);
}

void AimGuide::Arm() {
  if (_armed) return;
  _armed = true;
  Listen(InputEvents::OnShootFingerDown, &AimGuide::OnDown);
  Listen(InputEvents::OnShootFingerUp, &AimGuide::OnUp);
  Listen(InputEvents::OnShootAutoaimShoot, &AimGuide::OnUp);
  Listen(FireControl::AimChanged, &AimGuide::OnAim);
}

Vector3 AimGuide::Direction() const {
  Vector3 ahead = GetTransform().Forward();
  if (glm::length(_aim) > AimDeadZone) {
    // The stick is read against the camera's heading: up the screen is away from the camera.
    const Camera* camera = Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0.0f;
    ahead = AngleAxis(yaw, Axis::Up) * Vector3{_aim.x, 0.0f, _aim.y};
  }
  ahead.y = 0.0f;
  return glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : Axis::Forward;
}

void AimGuide::LateUpdate() {
  if (_line->Enabled() != _held) _line->SetEnabled(_held);
  if (!_held) return;
  Vector3 from = GetTransform().Position();
  from.y = FloorLift;
  _line->SetPosition(0, from);
  _line->SetPosition(1, from + Direction() * _reach);
}

OnScreenStick& AimControls::AddAimStick(SceneObject& canvas) {
  OnScreenStick& stick = UiBuild::Add<OnScreenStick>(canvas, "AimStick");
  stick.Mode = StickMode::Fixed;
  stick.Radius = 110.0f;
  stick.DeadZone = 0.18f;
  stick.Ring = Color::Hex(0x16213E, 0.6f);
  stick.Rim = Color::Hex(0xFFC933, 0.8f);
  stick.Knob = Color::Hex(0xFFC933, 0.95f);
  stick.IdleAlpha = 0.75f;
  stick.Box().Anchor({1.0f, 1.0f}).Place({-60.0f, -40.0f}, {320.0f, 320.0f});
  stick.Object().Add<FireControl>();
  return stick;
}

}  // namespace Gearvolt
