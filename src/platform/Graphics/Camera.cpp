/*
 * Maps between the world, the viewport and screen pixels, and keeps the list of enabled cameras.
 * Both directions use the same Projection * View product, so a ray and a projected point agree
 * when given the same aspect (width over height). OnEnable and OnDisable maintain the list that
 * All and Main read.
 */
#include "platform/Graphics/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Graphics/EnabledList.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {

Matrix4 Camera::View() const {
  const Transform& transform = GetTransform();
  const Vector3 eye = transform.Position();
  return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

Matrix4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far);
}

Vector3 Camera::WorldToViewport(Vector3 world, float aspect) const {
  const Vector4 clip = Projection(aspect) * View() * Vector4(world, 1.0f);
  const Vector3 ndc = Vector3(clip) / clip.w;
  // clip.w is the depth along the camera's forward, not the straight-line distance. It is negative
  // for a point behind the camera, whose x and y are then mirrored, so check z before using them.
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, clip.w};
}

ViewRay Camera::ViewportPointToRay(Vector2 viewport, float aspect) const {
  const Matrix4 inverse = glm::inverse(Projection(aspect) * View());
  const Vector2 ndc = viewport * 2.0f - 1.0f;
  // In this projection -1 is the near plane and 1 the far one, so the ray starts on the near
  // plane, not at the eye.
  const Vector4 nearPoint = inverse * Vector4(ndc, -1.0f, 1.0f);
  const Vector4 farPoint = inverse * Vector4(ndc, 1.0f, 1.0f);
  const Vector3 from = Vector3(nearPoint) / nearPoint.w;
  const Vector3 to = Vector3(farPoint) / farPoint.w;
  return {from, glm::normalize(to - from)};
}

ViewRay Camera::ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const {
  // Pixel rows grow downwards and the viewport upwards: pixel (480, 270) of 1920 x 1080 becomes
  // (0.25, 0.75).
  const Vector2 viewport{pixel.x / screenSize.x, 1.0f - pixel.y / screenSize.y};
  return ViewportPointToRay(viewport, screenSize.x / screenSize.y);
}

float Camera::HorizontalFieldOfView(float aspect) const {
  // The aspect scales the tangent of the half angle, not the angle: 40 degrees at 16:9 gives about
  // 65.8, not 71.
  return glm::degrees(2.0f * std::atan(std::tan(glm::radians(FieldOfView) * 0.5f) * aspect));
}

Camera* Camera::Main() {
  const auto& all = All();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (!(*it)->Target) return *it;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::All() { return EnabledList<Camera>::Items(); }

void Camera::OnEnable() {
  EnabledList<Camera>::Add(this);
  // Depth is compared only here, so a later change to it has no effect on the order until some
  // camera is enabled.
  EnabledList<Camera>::Sort([](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
}

void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

}  // namespace Gearvolt
