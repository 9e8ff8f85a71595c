#pragma once
/// The roots of the interface. A screen canvas scales its 1280x720 reference layout to the real
/// screen, matching whichever of width or height keeps all of it visible, so 4:3 to 21:9 work
/// without bars; it lays out inside the safe area. A world canvas floats at its object's 3D
/// position, facing the camera, placed by a projection that the game hands it.

#include <functional>
#include <optional>

#include "platform/Scene/Component.h"
#include "platform/Ui/Rect.h"

namespace Gearvolt {

class UiSystem;

enum class CanvasMode : std::uint8_t { Screen, World };

class Canvas final : public Component {
 public:
  /// Screen pixel and distance of a world point, or nothing when the camera cannot see it.
  using Projection = std::function<std::optional<Vector3>(Vector3 world)>;

  CanvasMode Mode = CanvasMode::Screen;
  Vector2 ReferenceSize{1280.0f, 720.0f};
  /// Higher draws later, over lower; world canvases always draw under screen canvases.
  int SortOrder = 0;
  /// World canvases: where the camera puts a world point; the root's pivot lands there.
  Projection Project;
  /// World canvases: multiplies the screen canvases' unit scale.
  float WorldScale = 1.0f;

  /// A projection through a camera's view-projection matrix (clip space -1..1, Y up) onto a
  /// screen of `screen()` pixels; both are read at every placement. Depth is the clip w.
  static Projection ThroughMatrix(std::function<Matrix4()> viewProjection, std::function<Vector2()> screen);
  /// Where the main camera shows a world point on `ui`'s screen, in pixels from the top left.
  static Projection ThroughMainCamera(const UiSystem& ui);

  /// World canvases: the distance of the last placement, for sorting far to near.
  [[nodiscard]] float Depth() const { return _depth; }
  [[nodiscard]] bool Visible() const { return _visible; }

 protected:
  void Awake() override;

 private:
  friend class UiSystem;
  float _depth = 0.0f;
  bool _visible = true;
};

/// Fades, disables or lets touches through a whole branch of the interface.
class CanvasGroup final : public Component {
 public:
  float Alpha = 1.0f;
  bool Interactable = true;
  bool BlocksTouches = true;
};

}  // namespace Gearvolt
