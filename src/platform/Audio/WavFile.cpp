/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples. Both Put helpers
 * append at the end, so the order of the calls is the layout of the file.
 */
#include "platform/Audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Gearvolt {
namespace {

// Lowest byte first, as WAV stores its numbers.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(std::span<const float> samples, int channels, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto frameBytes = static_cast<std::uint32_t>(channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // The size leaves out the tag and itself: 44 - 8 = 36 header bytes, plus the data.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVEfmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // integer PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, rate, 4);
  Put(out, rate * frameBytes, 4);
  Put(out, frameBytes, 2);
  Put(out, 16, 2);
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (float x : samples) {
    // Clamped before scaling, since 1.5 would become 49150 and not fit 16 bits.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace Gearvolt
