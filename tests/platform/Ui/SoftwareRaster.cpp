/*
 * Turns a DrawList2D into an RGBA image on the CPU, so that tests can look at pixels without a
 * graphics device. Render fills the background, then walks the batches and their index triples in
 * order. Triangle finds the covered pixel centres within the clip and interpolates colour and
 * texture coordinates, with glyphs shaded from the shared atlas's distance values. Target blends
 * each result over what is already there, so draw order decides what is on top. Save writes the
 * image as a PNG, and At reads a pixel back in the packed form that colours use throughout.
 */
#include "SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Ui/GlyphAtlas.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Gearvolt {
namespace {

// Red is in the highest byte and alpha in the lowest, whatever the machine's byte order.
Vector4 Unpack(std::uint32_t rgba) {
  return {static_cast<float>(rgba >> 24 & 0xFF) / 255.0f, static_cast<float>(rgba >> 16 & 0xFF) / 255.0f,
          static_cast<float>(rgba >> 8 & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

float Smooth(float lo, float hi, float x) {
  // The lower bound on the width keeps equal limits from dividing by zero; the curve then acts as
  // a hard step.
  const float t = std::clamp((x - lo) / std::max(hi - lo, 1e-6f), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Reads the atlas's alpha channel with bilinear filtering. Texel centres lie at half positions,
// hence the 0.5 taken off: in an atlas 4 texels wide, u 0.5 gives x 1.5, an even mix of texels 1
// and 2. Neighbours beyond the border repeat the border texel.
float SampleDistance(Vector2 uv) {
  const ImageData& atlas = GlyphAtlas::Shared().Image();
  const float x = uv.x * static_cast<float>(atlas.Width) - 0.5f, y = uv.y * static_cast<float>(atlas.Height) - 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  auto texel = [&](int tx, int ty) {
    tx = std::clamp(tx, 0, atlas.Width - 1);
    ty = std::clamp(ty, 0, atlas.Height - 1);
    return static_cast<float>(atlas.Rgba[(static_cast<std::size_t>(ty) * atlas.Width + tx) * 4 + 3]) / 255.0f;
  };
  const float top = texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx;
  const float bottom = texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

// Holds a reference, so the image must outlive it. Blend expects coordinates inside the image;
// Triangle's bounds see to that.
struct Target {
  ImageData& Image;
  void Blend(int x, int y, Vector4 color) {
    if (color.a <= 0.0f) return;
    std::uint8_t* p = &Image.Rgba[(static_cast<std::size_t>(y) * Image.Width + x) * 4];
    for (int c = 0; c < 3; ++c) {
      const float dst = static_cast<float>(p[c]) / 255.0f;
      // Colour is not premultiplied, so it is weighted by its alpha here. Adding 0.5 rounds to
      // nearest: white at alpha 0.5 over black gives 128.
      p[c] =
          static_cast<std::uint8_t>(std::clamp(color[c] * color.a + dst * (1 - color.a), 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    p[3] = 255;
  }
};

// A distance of 0.5 is the glyph's outline and larger values are inside it. The fill fades across
// that level and the rim across a lower one, so the rim reaches further out and shows the outline
// colour where the fill has faded.
Vector4 ShadeGlyph(const Vertex2D& look, Vector4 color, Vector2 uv, float texelsPerPixel) {
  const float d = SampleDistance(uv);
  // Half of what the distance changes over one pixel, which keeps the soft edge about a pixel wide
  // at any text size. With a padding of 8 a texel is worth 16 of 255 steps, so at one texel per
  // pixel the edge is about 0.03.
  const float edge = std::max(
      texelsPerPixel * (GlyphAtlas::Padding > 0 ? 128.0f / GlyphAtlas::Padding : 16.0f) / 255.0f * 0.5f, 0.01f);
  const float fill = Smooth(0.5f - edge, 0.5f + edge, d);
  if (look.OutlineWidth <= 0.0f) return {color.r, color.g, color.b, color.a * fill};
  const Vector4 outline = Unpack(look.OutlineRgba);
  const float rim = Smooth(0.5f - look.OutlineWidth - edge, 0.5f - look.OutlineWidth + edge, d);
  const Vector4 mixed = glm::mix(outline, color, fill);
  return {mixed.r, mixed.g, mixed.b, rim * glm::mix(outline.a, color.a, fill)};
}

/// Twice the signed area of (a, b, p): the same sign as the triangle's area for inside points.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
  // The two products nearly cancel close to an edge, so they are taken in double; Covers relies on
  // the sign and on an exact zero.
  const double e = (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
                   (static_cast<double>(b.y) - a.y) * (static_cast<double>(p.x) - a.x);
  return static_cast<float>(e);
}

/// A pixel centre exactly on a shared edge belongs to one triangle only: the top-left rule.
bool Covers(float e, Vector2 a, Vector2 b, float area) {
  // Comparing signs through the product accepts triangles of either winding.
  if (e * area > 0.0f) return true;
  if (e != 0.0f) return false;
  // Flipping the direction by the sign of the area makes all triangles wind alike. Two neighbours
  // then run along their common edge in opposite directions, and the test below accepts just one
  // of them, so a translucent shape is not blended twice along its seam.
  const Vector2 d = area > 0 ? b - a : a - b;
  return (d.y == 0.0f && d.x < 0.0f) || d.y > 0.0f;
}

void Triangle(Target& target, const Batch2D& batch, const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
  const Vector2 p0 = a.Position, p1 = b.Position, p2 = c.Position;
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  // A triangle with no area covers nothing, and the weights below divide by the area.
  if (std::abs(area) < 1e-8f) return;
  // Clip holds x, y, width and height, so the far sides are sums, cut to the image so that no
  // pixel outside it is written.
  const float clipX1 = std::min(batch.Clip.x + batch.Clip.z, static_cast<float>(target.Image.Width));
  const float clipY1 = std::min(batch.Clip.y + batch.Clip.w, static_cast<float>(target.Image.Height));
  const int x0 =
      std::max(static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))), std::max(0, static_cast<int>(batch.Clip.x)));
  const int y0 =
      std::max(static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))), std::max(0, static_cast<int>(batch.Clip.y)));
  // The upper bounds are exclusive, and rounding up keeps a partly covered last column or row
  // among the candidates.
  const int x1 = std::min(static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))), static_cast<int>(clipX1));
  const int y1 = std::min(static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))), static_cast<int>(clipY1));
  const Vector4 ca = Unpack(a.Rgba), cb = Unpack(b.Rgba), cc = Unpack(c.Rgba);
  // Texels per pixel along x, for the glyph edge width.
  const float dudx = std::abs(((b.Uv.x - a.Uv.x) * (p2.y - p0.y) - (c.Uv.x - a.Uv.x) * (p1.y - p0.y)) / area);
  const float dvdx = std::abs(((b.Uv.y - a.Uv.y) * (p2.y - p0.y) - (c.Uv.y - a.Uv.y) * (p1.y - p0.y)) / area);
  const float texels = std::max(dudx, dvdx) * static_cast<float>(GlyphAtlas::Shared().Image().Width);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float e0 = Edge(p1, p2, p), e1 = Edge(p2, p0, p), e2 = Edge(p0, p1, p);
      if (!Covers(e0, p1, p2, area) || !Covers(e1, p2, p0, area) || !Covers(e2, p0, p1, area)) continue;
      // Each weight comes from the edge opposite its corner, so it is 1 at that corner and 0 along
      // the edge, and the three add up to 1.
      const float w0 = e0 / area, w1 = e1 / area, w2 = e2 / area;
      Vector4 color = ca * w0 + cb * w1 + cc * w2;
      // The shading kind and outline come from the first vertex alone, so the three corners of a
      // triangle are expected to agree on them.
      if (a.Shading == Shading2D::DistanceField) {
        color = ShadeGlyph(a, color, a.Uv * w0 + b.Uv * w1 + c.Uv * w2, texels);
      } else if (a.Shading == Shading2D::Textured && batch.Texture.Source == TextureRef::Kind::Image) {
        color *= Vector4(0.8f, 0.3f, 0.8f, 1.0f);  // images come from the renderer; a stand-in tint here
      }
      target.Blend(x, y, color);
    }
  }
}

}  // namespace

ImageData SoftwareRaster::Render(const DrawList2D& list, std::uint32_t background) {
  ImageData image;
  image.Width = static_cast<int>(list.ScreenSize.x);
  image.Height = static_cast<int>(list.ScreenSize.y);
  image.Rgba.resize(static_cast<std::size_t>(image.Width) * image.Height * 4);
  for (std::size_t i = 0; i < image.Rgba.size(); i += 4) {
    // The shift runs 24, 16, 8, 0, so 0x000000FF is stored as 0, 0, 0, 255.
    for (int c = 0; c < 4; ++c) image.Rgba[i + c] = static_cast<std::uint8_t>(background >> (24 - 8 * c) & 0xFF);
  }
  Target target{image};
  for (const Batch2D& batch : list.Batches) {
    // A trailing group of fewer than three indices is left out.
    for (std::uint32_t i = batch.FirstIndex; i + 2 < batch.FirstIndex + batch.IndexCount + 0; i += 3) {
      Triangle(target, batch, list.Vertices[list.Indices[i]], list.Vertices[list.Indices[i + 1]],
               list.Vertices[list.Indices[i + 2]]);
    }
  }
  return image;
}

std::string SoftwareRaster::Save(const ImageData& image, const std::string& name) {
  const std::filesystem::path folder = UI_SHOT_DIR;
  std::error_code error;
  // The error code overload does not throw for a failed call; a folder that cannot be made shows
  // up as a failed write instead.
  std::filesystem::create_directories(folder, error);
  const std::string path = (folder / name).string();
  const int ok = stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4);
  // An empty path is how the caller learns that the write failed.
  return ok ? path : std::string();
}

std::uint32_t SoftwareRaster::At(const ImageData& image, int x, int y) {
  // The coordinates must lie inside the image. Bytes are packed red first, which lets tests
  // compare the result with colour literals.
  const std::uint8_t* p = &image.Rgba[(static_cast<std::size_t>(y) * image.Width + x) * 4];
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace Gearvolt
