/*
 * Enters each canvas in its world's roster and builds projections that turn a world point into a
 * pixel and a depth, or nothing when it is not in front of the camera.
 */
#include "platform/Ui/Canvas.h"

#include "platform/Graphics/Camera.h"
#include "platform/Ui/CanvasRoster.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

void Canvas::Awake() { CanvasRoster::Of(GetWorld()).Join(*this); }

Canvas::Projection Canvas::ThroughMatrix(std::function<Matrix4()> viewProjection, std::function<Vector2()> screen) {
  return
      [viewProjection = std::move(viewProjection), screen = std::move(screen)](Vector3 at) -> std::optional<Vector3> {
        const Vector4 clip = viewProjection() * Vector4(at, 1.0f);
        if (clip.w <= 1e-4f) return std::nullopt;  // behind the camera
        const Vector2 ndc = Vector2(clip) / clip.w;
        const Vector2 size = screen();
        // Y flips here: on a 1280x720 screen, ndc (0, 0.5) lands on pixel (640, 180).
        return Vector3((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, clip.w);
      };
}

Canvas::Projection Canvas::ThroughMainCamera(const UiSystem& ui) {
  // Holds `ui` by reference, so it must outlive the projection; the main camera is looked up
  // afresh each call.
  return [&ui](Vector3 at) -> std::optional<Vector3> {
    Camera* camera = Camera::Main();
    const Vector2 size = ui.ScreenSize();
    if (!camera || size.y <= 0.0f) return std::nullopt;
    const Vector3 view = camera->WorldToViewport(at, size.x / size.y);
    if (view.z <= 0.0f) return std::nullopt;
    return Vector3(view.x * size.x, (1.0f - view.y) * size.y, view.z);
  };
}

}  // namespace Gearvolt
