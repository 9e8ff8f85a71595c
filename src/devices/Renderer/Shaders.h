#pragma once
/// The GLSL ES 3.00 sources of every pass. FINISHED variants write colour already toned and in
/// display gamma, for pictures drawn without a separate finishing pass.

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
  /// Light a vertex on Low; TEXTURED multiplies the material's textures in.
  static const char* const VertexLitVertex;
  static const char* const VertexLitFragment;
  /// Stretches a smaller picture over the output.
  static const char* const UpscaleFragment;
  static const char* const CanvasVertex;
  static const char* const CanvasFragment;
};

}  // namespace Gearvolt
