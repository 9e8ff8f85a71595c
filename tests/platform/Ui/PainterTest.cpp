/*
 * Draws single shapes through a Painter into a DrawList2D and judges them by pixels from the
 * software rasteriser, or by the list's batches and vertices. The pixel tests paint in white on
 * opaque black, so a pixel's red byte shows how strongly the shape covers it. The batching test
 * skips rasterising and inspects how draw calls were grouped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SoftwareRaster.h"
#include "platform/Ui/Painter.h"

namespace Gearvolt {
namespace {

constexpr std::uint32_t Black = 0x000000FF, White = 0xFFFFFFFF;

// The list gets its size before drawing because Render takes the image's dimensions from it, and
// the draw callback runs to its end before anything is rasterised.
ImageData Paint(const std::function<void(Painter&)>& draw, Vector2 size = {200, 200}) {
  DrawList2D list;
  list.ScreenSize = size;
  Painter painter(list);
  draw(painter);
  return SoftwareRaster::Render(list, Black);
}

/// Pixels on row `y` that are neither background nor full colour: the soft edge.
int SoftPixels(const ImageData& image, int y) {
  int soft = 0;
  for (int x = 0; x < image.Width; ++x) {
    const std::uint32_t c = SoftwareRaster::At(image, x, y);
    // The comparison adds 1 for a blended pixel and 0 for a pure one.
    soft += c != Black && c != White;
  }
  return soft;
}

TEST(Painter, RoundedRectanglesKeepAOnePixelEdgeAtAnyScale) {
  for (float scale : {1.0f, 4.0f}) {
    const Rect rect{10 * scale, 10 * scale, 30 * scale, 20 * scale};
    const ImageData image = Paint([&](Painter& p) { p.RoundedRect(rect, 6 * scale, Color::Hex(0xFFFFFF)); },
                                  Vector2(50 * scale, 40 * scale));
    // The middle row is clear of the rounded corners and crosses just the left and right sides. At
    // scale 4 the box is four times larger, yet the same limit on soft pixels holds.
    const int middle = static_cast<int>(rect.Center().y);
    EXPECT_EQ(SoftwareRaster::At(image, static_cast<int>(rect.Center().x), middle), White);
    EXPECT_LE(SoftPixels(image, middle), 4) << scale;  // two edges, at most two pixels each
    // The very corner of the box lies outside the rounding.
    EXPECT_EQ(SoftwareRaster::At(image, static_cast<int>(rect.X), static_cast<int>(rect.Y)), Black) << scale;
  }
}

TEST(Painter, AShadowFadesOutAroundItsRectangle) {
  const Rect rect{60, 60, 80, 80};
  const ImageData image = Paint([&](Painter& p) { p.Shadow(rect, 10, Color::Hex(0xFFFFFF), 20); });
  const auto level = [&](int x) { return SoftwareRaster::At(image, x, 100) >> 24; };
  EXPECT_EQ(level(100), 255u);  // under the middle
  // The rectangle's left side is at 60, so these samples lie 2, 10 and 18 pixels outside it, and
  // the last one below lies 50 pixels out.
  EXPECT_GT(level(58), level(50));
  EXPECT_GT(level(50), level(42));
  EXPECT_EQ(level(10), 0u);  // well beyond the blur
}

TEST(Painter, ARadialFillCoversItsShareClockwiseFromTwelve) {
  // The arc runs from 0 to 90 degrees, and (140, 60) is about 57 pixels from the centre, well
  // within the radius of 80.
  const ImageData quarter = Paint([](Painter& p) { p.Arc({100, 100}, 0, 80, 0, 90, Color::Hex(0xFFFFFF)); });
  EXPECT_EQ(SoftwareRaster::At(quarter, 140, 60), White);   // up and right
  EXPECT_EQ(SoftwareRaster::At(quarter, 60, 60), Black);    // up and left
  EXPECT_EQ(SoftwareRaster::At(quarter, 140, 140), Black);  // down and right
  const ImageData ring = Paint([](Painter& p) { p.Arc({100, 100}, 60, 80, 0, 360, Color::Hex(0xFFFFFF)); });
  EXPECT_EQ(SoftwareRaster::At(ring, 100, 100), Black);
  // 70 pixels from the centre falls between the radii 60 and 80.
  EXPECT_EQ(SoftwareRaster::At(ring, 170, 100), White);
}

TEST(Painter, FlatShapesJoinAnyBatchAndOnlyAnotherTextureOrClipBreaksOne) {
  DrawList2D list;
  Painter painter(list);
  painter.RoundedRect({0, 0, 10, 10}, 2, Color{});
  painter.Glyph({0, 0, 5, 5}, {0, 0, 1, 1}, Color{}, Color::Hex(0x16213E), 0.1f);
  painter.RoundedRect({20, 0, 10, 10}, 2, Color{});
  painter.Glyph({5, 0, 5, 5}, {0, 0, 1, 1}, Color{}, Color{}, 0.0f);
  // The four calls above share one batch: flat shapes need no texture, and outline settings travel
  // in the vertices. The image opens the second batch, the flat shape after it joins that one, and
  // the glyph drawn under a new clip opens the third.
  painter.Image({0, 20, 10, 10}, {TextureRef::Kind::Image, 3}, {0, 0, 1, 1}, Color{});
  painter.RoundedRect({40, 0, 10, 10}, 2, Color{});
  painter.SetClip({0, 0, 50, 50});
  painter.Glyph({9, 0, 5, 5}, {0, 0, 1, 1}, Color{}, Color{}, 0.1f);
  ASSERT_EQ(list.Batches.size(), 3u);
  EXPECT_EQ(list.Batches[0].Texture, (TextureRef{TextureRef::Kind::GlyphAtlas, 0}));
  EXPECT_EQ(list.Batches[1].Texture, (TextureRef{TextureRef::Kind::Image, 3}));
  EXPECT_EQ(list.Batches[2].Clip, Vector4(0, 0, 50, 50));
  std::uint32_t total = 0;
  // The counts must add up to the whole index list, or some indices would be left undrawn or drawn
  // twice.
  for (const Batch2D& batch : list.Batches) total += batch.IndexCount;
  EXPECT_EQ(total, list.Indices.size());
  // Each vertex keeps the look it was drawn with, in the order it was drawn.
  const auto firstGlyph = *std::find_if(list.Vertices.begin(), list.Vertices.end(),
                                        [](const Vertex2D& v) { return v.Shading == Shading2D::DistanceField; });
  EXPECT_EQ(list.Vertices[list.Indices[0]].Shading, Shading2D::Flat);
  EXPECT_EQ(firstGlyph.Shading, Shading2D::DistanceField);
  EXPECT_EQ(firstGlyph.OutlineRgba, Color::Hex(0x16213E).ToRgba());
  EXPECT_EQ(list.Vertices[list.Indices[list.Batches[1].FirstIndex]].Shading, Shading2D::Textured);
  EXPECT_EQ(list.Vertices.back().Shading, Shading2D::DistanceField);
}

}  // namespace
}  // namespace Gearvolt
