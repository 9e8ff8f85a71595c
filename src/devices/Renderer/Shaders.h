#pragma once
/// The GLSL ES 3.00 sources of every pass.

namespace Gearvolt {

/// A static class.
class Shaders {
 public:
  Shaders() = delete;

  static const char* const MeshVertex;
  static const char* const MeshFragment;
  static const char* const DepthVertex;
  static const char* const DepthFragment;
  static const char* const BlobVertex;
  static const char* const BlobFragment;
  static const char* const BillboardVertex;
  static const char* const BillboardFragment;
  static const char* const FullScreenVertex;
  static const char* const BrightFragment;
  static const char* const BlurFragment;
  static const char* const CompositeFragment;
  static const char* const CanvasVertex;
  static const char* const CanvasFragment;
};

}  // namespace Gearvolt
