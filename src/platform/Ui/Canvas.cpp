#include "platform/Ui/Canvas.h"

namespace Gearvolt {

Canvas::Projection Canvas::ThroughMatrix(std::function<Matrix4()> viewProjection, std::function<Vector2()> screen) {
  return
      [viewProjection = std::move(viewProjection), screen = std::move(screen)](Vector3 at) -> std::optional<Vector3> {
        const Vector4 clip = viewProjection() * Vector4(at, 1.0f);
        if (clip.w <= 1e-4f) return std::nullopt;  // behind the camera
        const Vector2 ndc = Vector2(clip) / clip.w;
        const Vector2 size = screen();
        return Vector3((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, clip.w);
      };
}

}  // namespace Gearvolt
