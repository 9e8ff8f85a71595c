#pragma once
/// A view into the world: perspective, what it shows, its post-processing, and where it draws.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Graphics/Color.h"
#include "platform/Graphics/PostProcess.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

/// A picture that a camera draws into instead of the screen; the interface shows it through
/// an image texture with the same id.
struct RenderTexture {
  int Width = 256;
  int Height = 256;
  std::uint32_t ImageId = 0;
};

struct ViewRay {
  Vector3 Origin{0.0f};
  Vector3 Direction{0.0f, 0.0f, 1.0f};
  [[nodiscard]] Vector3 At(float distance) const { return Origin + Direction * distance; }
};

class Camera final : public Component {
 public:
  /// Vertical, in degrees.
  float FieldOfView = 40.0f;
  float Near = 0.3f;
  float Far = 250.0f;
  /// Cameras draw in rising order of depth, as it was when they were enabled.
  int Depth = 0;
  /// Layers it shows, one bit a layer.
  std::uint32_t CullingMask = 0xFFFFFFFFu;
  /// Clears to the scene's background colour unless told otherwise.
  bool ClearToBackground = true;
  Color ClearColor = Color::Clear();
  PostProcess Post;
  /// Null draws to the screen.
  std::shared_ptr<RenderTexture> Target;

  [[nodiscard]] Matrix4 View() const;
  [[nodiscard]] Matrix4 Projection(float aspect) const;
  /// A point in the world to the viewport: x and y 0..1 from the bottom left, z the distance.
  [[nodiscard]] Vector3 WorldToViewport(Vector3 world, float aspect) const;
  /// The ray through a viewport point (0..1 from the bottom left).
  [[nodiscard]] ViewRay ViewportPointToRay(Vector2 viewport, float aspect) const;
  /// The ray through a pixel of a screen of `screenSize`, pixels from the top left.
  [[nodiscard]] ViewRay ScreenPointToRay(Vector2 pixel, Vector2 screenSize) const;
  /// Horizontal field of view in degrees at `aspect`.
  [[nodiscard]] float HorizontalFieldOfView(float aspect) const;

  /// The enabled camera that draws to the screen last, or null.
  static Camera* Main();
  /// Every enabled camera, in drawing order.
  static const std::vector<Camera*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Gearvolt
