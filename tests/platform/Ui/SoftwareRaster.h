#pragma once
/// A small rasteriser for draw lists, so tests can look at the interface without a GPU. It
/// shades distance-field glyphs the way the renderer is meant to: edge at 0.5, outline below.

#include <string>

#include "platform/Graphics/DrawList2D.h"

namespace Gearvolt {

class SoftwareRaster {
 public:
  /// Paints `list` over an image of its screen size filled with `background` (0xRRGGBBAA).
  static ImageData Render(const DrawList2D& list, std::uint32_t background = 0x2A3A6AFF);
  /// Writes a PNG into the build's shot folder; returns the path, or empty on failure.
  static std::string Save(const ImageData& image, const std::string& name);
  /// The colour at a pixel, 0xRRGGBBAA.
  static std::uint32_t At(const ImageData& image, int x, int y);
};

}  // namespace Gearvolt
