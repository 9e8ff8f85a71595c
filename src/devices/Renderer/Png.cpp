/*
 * Mirrors RGBA images top to bottom in memory and uses the stb libraries to write them as PNG
 * files and to load image files.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "devices/Renderer/Renderer.h"

namespace Gearvolt {

// Swaps rows from both ends towards the middle. With a height of 5, rows 0 and 4 and rows 1 and 3
// change places, and row 2 stays.
void FlipRows(ImageData& image) {
  const auto row = static_cast<std::size_t>(image.Width) * 4;
  for (int y = 0; y < image.Height / 2; ++y) {
    auto top = image.Rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
    auto bottom =
        image.Rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(image.Height - 1 - y) * row);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
  }
}

bool WritePng(const std::string& path, const ImageData& image) {
  if (image.Width <= 0 || image.Height <= 0) return false;
  // The last argument is the byte distance between rows, so the pixels must be packed without
  // padding.
  return stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4) != 0;
}

ImageData ReadPng(const std::string& path) {
  ImageData image;
  int channels = 0;
  // Asking for 4 channels makes stb expand other layouts to RGBA, so a 2 by 2 file gives 16 bytes
  // whatever it stored.
  unsigned char* pixels = stbi_load(path.c_str(), &image.Width, &image.Height, &channels, 4);
  if (!pixels) return {};
  image.Rgba.assign(pixels,
                    pixels + static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace Gearvolt
