#include <gtest/gtest.h>

#include <cmath>

#include "OffscreenContext.h"
#include "SampleProps.h"

namespace Gearvolt {
namespace {

/// Adds a rectangle in pixels as its own batch, shaded as `look` says (flat by default, or
/// textured when a texture is given).
Batch2D& AddQuad(DrawList2D& list, Vector4 rect, std::uint32_t rgba, TextureRef texture = {}, Vertex2D look = {}) {
  const auto base = static_cast<std::uint32_t>(list.Vertices.size());
  if (texture.Source != TextureRef::Kind::None && look.Shading == Shading2D::Flat) look.Shading = Shading2D::Textured;
  for (int corner = 0; corner < 4; ++corner) {
    const Vector2 uv{static_cast<float>(corner & 1), static_cast<float>(corner >> 1)};
    Vertex2D vertex = look;
    vertex.Position = Vector2{rect.x, rect.y} + uv * Vector2{rect.z, rect.w};
    vertex.Uv = uv;
    vertex.Rgba = rgba;
    list.Vertices.push_back(vertex);
  }
  const auto first = static_cast<std::uint32_t>(list.Indices.size());
  list.Indices.insert(list.Indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  Batch2D batch;
  batch.Texture = texture;
  batch.FirstIndex = first;
  batch.IndexCount = 6;
  list.Batches.push_back(batch);
  return list.Batches.back();
}

/// A round glyph whose edge lies 20 texels from the middle, distances spread over 8 texels.
ImageData DiscAtlas() {
  ImageData atlas{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - 32.0f, static_cast<float>(y) + 0.5f - 32.0f);
      const float value = std::clamp(0.5f + (20.0f - d) / 16.0f, 0.0f, 1.0f);
      const int alpha = (y * 64 + x) * 4 + 3;
      atlas.Rgba[static_cast<std::size_t>(alpha)] = static_cast<std::uint8_t>(std::lround(value * 255.0f));
    }
  }
  return atlas;
}

TEST_F(OffscreenTest, DrawsTheInterfaceInOrderClippedWithOutlinedDistanceFieldGlyphs) {
  World world;
  GetRenderer().SetGlyphAtlas(DiscAtlas(), 1);
  DrawList2D list;
  AddQuad(list, {100, 100, 200, 100}, 0xFF4D5EFFu);
  AddQuad(list, {150, 150, 200, 100}, 0x3FA9FF80u);
  AddQuad(list, {400, 100, 200, 200}, 0x3DDC84FFu).Clip = {400, 100, 100, 200};
  Vertex2D outlined;
  outlined.Shading = Shading2D::DistanceField;
  outlined.OutlineRgba = 0x16213EFFu;
  outlined.OutlineWidth = 0.15f;
  AddQuad(list, {700, 100, 256, 256}, 0xFFFFFFFFu, {TextureRef::Kind::GlyphAtlas, 0}, outlined);
  const ImageData image = Draw(world, &list);
  const Pixel background = At(image, 20, 20);
  const Pixel red = At(image, 120, 120);
  const Pixel overlap = At(image, 200, 175);
  EXPECT_GT(red.R, 240);
  EXPECT_LT(red.G, 100);
  EXPECT_GT(overlap.B, red.B + 60);  // blue laid half over red, later batch on top
  EXPECT_GT(overlap.R, 120);
  EXPECT_GT(At(image, 450, 200).G, 200);           // inside the clip
  EXPECT_EQ(At(image, 550, 200).G, background.G);  // clipped away
  const Pixel fill = At(image, 828, 228);
  const Pixel outline = At(image, 828 + 86, 228);
  const Pixel outside = At(image, 828 + 120, 228);
  EXPECT_GT(fill.Brightness(), 740);
  EXPECT_LT(outline.Brightness(), 150);
  EXPECT_EQ(outside.Brightness(), background.Brightness());
  // A blank atlas replaces the disc only once its revision moves on.
  const ImageData blank{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0)};
  GetRenderer().SetGlyphAtlas(blank, 1);
  EXPECT_EQ(At(Draw(world, &list), 828, 228).Brightness(), fill.Brightness());
  GetRenderer().SetGlyphAtlas(blank, 2);
  EXPECT_EQ(At(Draw(world, &list), 828, 228).Brightness(), background.Brightness());
}

TEST_F(OffscreenTest, CamerasDrawIntoTexturesThatTheInterfaceShows) {
  World world;
  SampleProps::Place(world, SampleProps::Crate(), {0, 0, 0});
  // Aimed above the crate, so that the crate sits low in the picture.
  Camera& icon = SampleProps::Look(world, {0, 1.4f, 0}, 30.0f, 4.0f, 35.0f);
  icon.ClearToBackground = false;
  icon.Target = std::make_shared<RenderTexture>(RenderTexture{128, 128, 5});
  const ImageData picture = GetRenderer().RenderToImage(icon, 128, 128);
  const Pixel crate = At(picture, 64, 96);
  EXPECT_EQ(crate.A, 255);
  EXPECT_GT(crate.R, crate.B + 40);
  EXPECT_EQ(At(picture, 64, 16).A, 0);
  EXPECT_EQ(At(picture, 2, 2).A, 0);

  DrawList2D list;
  AddQuad(list, {100, 400, 256, 256}, 0xFFFFFFFFu, {TextureRef::Kind::Image, 5});
  const ImageData screen = Draw(world, &list);
  EXPECT_TRUE(WritePng("icon.png", screen));
  const Pixel shown = At(screen, 100 + 128, 400 + 192);
  EXPECT_GT(shown.R, shown.B + 40);
  // Clear where nothing was drawn, so the screen shows through.
  EXPECT_EQ(At(screen, 100 + 128, 400 + 32).Brightness(), At(screen, 20, 20).Brightness());
}

}  // namespace
}  // namespace Gearvolt
