/*
 * Keeps GL copies of meshes, textures and interface images, looked up by id, along with one buffer
 * that holds the instances to draw. Meshes are uploaded once per id, while textures are uploaded
 * again when their revision changes. For instanced drawing, UploadInstances fills the shared
 * buffer first; then, with a mesh's vertex array bound, BindInstances points its per-instance
 * slots at the right part. The destructor deletes what the cache made itself and leaves linked
 * images alone.
 */
#include "devices/Renderer/GpuCache.h"

#include <cstddef>

namespace Gearvolt {
namespace {

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }  // NOLINT: GL takes offsets as pointers

// Records the vertex layout in the bound vertex array, reading from the bound array buffer, so
// both must be bound first.
void DescribeVertices() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(PositionSlot);
  glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, Position)));
  glEnableVertexAttribArray(NormalSlot);
  glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, Normal)));
  glEnableVertexAttribArray(UvSlot);
  glVertexAttribPointer(UvSlot, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, Uv)));
  glEnableVertexAttribArray(ColorSlot);
  // Normalised bytes reach the shader as 0 to 1, so 255 arrives as 1.0.
  glVertexAttribPointer(ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(MeshVertex, Rgba)));
  glEnableVertexAttribArray(GlowSlot);
  glVertexAttribPointer(GlowSlot, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, Glow)));
  // Slots 5 to 9 advance once per instance instead of once per vertex. They get their pointers
  // later, in BindInstances.
  for (GLuint slot = ModelSlot; slot <= TintSlot; ++slot) {
    glEnableVertexAttribArray(slot);
    glVertexAttribDivisor(slot, 1);
  }
}

}  // namespace

// Leaves the new texture bound to the active unit, replacing what was bound there.
GLuint UploadTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool smooth) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  // The default minifying filter expects mipmaps, so a texture without them needs nearest set here
  // to be complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  return id;
}

GpuCache::GpuCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  _white = UploadTexture(1, 1, white, true, false);
  const std::uint8_t black[4] = {0, 0, 0, 0};
  _black = UploadTexture(1, 1, black, true, false);
  glGenBuffers(1, &_instances);
}

GpuCache::~GpuCache() {
  for (auto& [id, mesh] : _meshes) {
    glDeleteVertexArrays(1, &mesh.Vao);
    glDeleteBuffers(1, &mesh.Vertices);
    glDeleteBuffers(1, &mesh.Indices);
  }
  for (auto& [id, copy] : _textures) glDeleteTextures(1, &copy.Id);
  // _images also holds textures that were only linked, so deletion goes through the list of owned
  // ones.
  for (GLuint image : _ownedImages) glDeleteTextures(1, &image);
  glDeleteTextures(1, &_white);
  glDeleteTextures(1, &_black);
  if (_glyphAtlas) glDeleteTextures(1, &_glyphAtlas);
  glDeleteBuffers(1, &_instances);
}

// The id alone decides whether an upload is needed. The returned reference survives later
// insertions, since an unordered_map does not move its elements.
const GpuMesh& GpuCache::Mesh(const MeshAsset& asset) {
  auto found = _meshes.find(asset.Id());
  if (found != _meshes.end()) return found->second;
  const Gearvolt::Mesh& mesh = asset.Get();
  GpuMesh gpu;
  gpu.IndexCount = static_cast<GLsizei>(mesh.Indices.size());
  glGenVertexArrays(1, &gpu.Vao);
  glBindVertexArray(gpu.Vao);
  glGenBuffers(1, &gpu.Vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(MeshVertex)),
               mesh.Vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.Indices);
  // The index buffer binding is part of the vertex array, so it is made while that array is bound
  // and the array is unbound afterwards.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
               mesh.Indices.data(), GL_STATIC_DRAW);
  DescribeVertices();
  glBindVertexArray(0);
  return _meshes.emplace(asset.Id(), gpu).first->second;
}

void GpuCache::UploadInstances(const std::vector<DrawInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance));
  // Grows to twice the need so that small increases do not reallocate: 1000 bytes allocate 2000, a
  // later 1500 fits, and 2400 allocates 4800. The buffer never shrinks.
  if (bytes > _instanceCapacity) {
    _instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

// GLES 3.0 has no base instance for draws, so the starting instance is built into the attribute
// offsets. This alters the bound vertex array and must be repeated for each batch that starts
// elsewhere.
void GpuCache::BindInstances(std::uint32_t first) {
  constexpr auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
  const std::size_t base = first * sizeof(DrawInstance);
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  // A matrix attribute takes one slot per column; column 2, for example, feeds slot 7.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(ModelSlot + column, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(DrawInstance, Model) + column * sizeof(Vector4)));
  }
  glVertexAttribPointer(TintSlot, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(DrawInstance, Tint)));
}

GLuint GpuCache::Texture(const Gearvolt::Texture* texture) {
  if (!texture) return _white;
  TextureCopy& copy = _textures[texture->Id()];
  // A matching revision reuses the copy. Otherwise the old texture is deleted, so an id returned
  // earlier must not be kept across a change of pixels.
  if (copy.Revision == texture->Revision()) return copy.Id;
  if (copy.Id) glDeleteTextures(1, &copy.Id);
  copy.Id =
      UploadTexture(texture->Width(), texture->Height(), texture->Pixels().data(), texture->Repeat, texture->Smooth);
  copy.Revision = texture->Revision();
  return copy.Id;
}

GLuint GpuCache::Image(std::uint32_t id) const {
  auto found = _images.find(id);
  return found == _images.end() ? _white : found->second;
}

// The new texture joins the owned list before the old one is looked up. If the old one is owned,
// it is deleted and the last entry fills its place; if it was linked, it is not in the list and
// stays alive.
void GpuCache::SetImage(std::uint32_t id, const ImageData& image) {
  const GLuint texture = UploadTexture(image.Width, image.Height, image.Rgba.data(), false, true);
  _ownedImages.push_back(texture);
  auto found = _images.find(id);
  if (found != _images.end()) {
    for (GLuint& owned : _ownedImages) {
      if (owned == found->second) {
        glDeleteTextures(1, &owned);
        owned = _ownedImages.back();
        _ownedImages.pop_back();
        break;
      }
    }
  }
  _images[id] = texture;
}

// Stores the id without taking ownership, so the texture must outlive its use through this cache.
void GpuCache::LinkImage(std::uint32_t id, GLuint texture) { _images[id] = texture; }

void GpuCache::SetGlyphAtlas(const ImageData& atlas) {
  if (_glyphAtlas) glDeleteTextures(1, &_glyphAtlas);
  _glyphAtlas = UploadTexture(atlas.Width, atlas.Height, atlas.Rgba.data(), false, true);
}

}  // namespace Gearvolt
