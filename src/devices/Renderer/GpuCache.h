#pragma once
/// The GPU's copies of meshes and textures, made the first time each is drawn.

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Graphics/DrawList2D.h"
#include "platform/Graphics/Mesh.h"
#include "platform/Graphics/RenderList.h"
#include "platform/Graphics/Texture.h"

namespace Gearvolt {

struct GpuMesh {
  GLuint Vao = 0;
  GLuint Vertices = 0;
  GLuint Indices = 0;
  GLsizei IndexCount = 0;
};

/// Vertex attribute slots shared by the mesh shaders.
enum AttributeSlot : GLuint {
  PositionSlot = 0,
  NormalSlot = 1,
  UvSlot = 2,
  ColorSlot = 3,
  GlowSlot = 4,
  ModelSlot = 5,  // four columns: 5 to 8
  TintSlot = 9,
};

class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// The buffers of a mesh, built and uploaded on first use.
  const GpuMesh& Mesh(const MeshAsset& mesh);
  /// Uploads this frame's instances; batches then point into them.
  void UploadInstances(const std::vector<DrawInstance>& instances);
  /// Binds the instance attributes of the mesh just bound to instances from `first` on.
  void BindInstances(std::uint32_t first);

  /// A texture, uploaded again when its pixels were applied; white for none.
  GLuint Texture(const Gearvolt::Texture* texture);
  [[nodiscard]] GLuint White() const { return _white; }
  [[nodiscard]] GLuint Black() const { return _black; }
  /// An image of the interface by id, or white when there is none.
  [[nodiscard]] GLuint Image(std::uint32_t id) const;
  void SetImage(std::uint32_t id, const ImageData& image);
  /// Points an image id at a texture the renderer draws into.
  void LinkImage(std::uint32_t id, GLuint texture);
  void SetGlyphAtlas(const ImageData& atlas);
  [[nodiscard]] GLuint GlyphAtlas() const { return _glyphAtlas ? _glyphAtlas : _white; }

 private:
  struct TextureCopy {
    GLuint Id = 0;
    std::uint64_t Revision = 0;
  };

  std::unordered_map<std::uint64_t, GpuMesh> _meshes;
  std::unordered_map<std::uint64_t, TextureCopy> _textures;
  std::unordered_map<std::uint32_t, GLuint> _images;
  std::vector<GLuint> _ownedImages;
  GLuint _instances = 0;
  GLsizeiptr _instanceCapacity = 0;
  GLuint _white = 0;
  GLuint _black = 0;
  GLuint _glyphAtlas = 0;
};

/// A texture of `width` by `height` from RGBA bytes, rows from the top.
GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool smooth);

}  // namespace Gearvolt
