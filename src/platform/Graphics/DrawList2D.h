#pragma once
/// Flat 2D geometry in screen pixels (origin top left, Y down), as the interface fills it each
/// frame and the renderer draws it after the 3D scene, in order.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Graphics/Texture.h"

namespace Gearvolt {

/// Which texture a batch samples: none (plain colour), the glyph atlas, an image by id, or a
/// texture in memory.
struct TextureRef {
  /// Image: a picture the renderer made, by its id; Pixels: a texture in memory, by its place in
  /// the draw list's `Textures`.
  enum class Kind : std::uint8_t { None, GlyphAtlas, Image, Pixels };
  Kind Source = Kind::None;
  std::uint32_t Id = 0;
  bool operator==(const TextureRef&) const = default;
};

/// How a vertex's triangles are shaded, so that flat shapes, pictures and glyphs share batches.
enum class Shading2D : std::uint8_t {
  Flat,           // plain colour: the batch's texture is not read
  Textured,       // colour times the batch's texture
  DistanceField,  // glyph atlas holding signed distances: crisp edges and an outline
};

struct Vertex2D {
  Vector2 Position;               // pixels
  Vector2 Uv;                     // 0..1 in the texture
  std::uint32_t Rgba;             // straight alpha, 0xRRGGBBAA
  std::uint32_t OutlineRgba = 0;  // DistanceField only
  float OutlineWidth = 0.0f;      // DistanceField only, in distance units 0..0.5
  Shading2D Shading = Shading2D::Flat;
};

/// A run of triangles that share texture and clipping; a batch of flat shapes alone has none.
struct Batch2D {
  TextureRef Texture;
  Vector4 Clip{0.0f, 0.0f, 1e9f, 1e9f};  // x, y, width, height in pixels
  std::uint32_t FirstIndex = 0;
  std::uint32_t IndexCount = 0;
};

struct DrawList2D {
  std::vector<Vertex2D> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<Batch2D> Batches;
  /// The textures in memory that this frame's batches show, held until the next frame's.
  std::vector<std::shared_ptr<const Texture>> Textures;
  Vector2 ScreenSize{1280.0f, 720.0f};

  void Clear() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    Textures.clear();
  }
};

/// The pixels of an image that the interface or a render-to-texture pass produced.
struct ImageData {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;  // Width * Height * 4, rows from the top
};

}  // namespace Gearvolt
