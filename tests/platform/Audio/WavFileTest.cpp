/*
 * Encodes a few samples and reads the header fields and the 16-bit data back from the bytes.
 */
#include "platform/Audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Gearvolt {
namespace {

std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // WAV numbers are little-endian, so the bytes are taken from the last to the first.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

TEST(WavFile, WritesAHeaderThatDescribesTheSamples) {
  const std::vector<float> samples{0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
  const auto bytes = WavFile::Encode(samples, 2, 48000);
  ASSERT_EQ(bytes.size(), 44u + 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Read(bytes, 22, 2), 2u);
  EXPECT_EQ(Read(bytes, 24, 4), 48000u);
  // Bytes per second: 48000 frames of 2 channels with 2 bytes each.
  EXPECT_EQ(Read(bytes, 28, 4), 48000u * 4);
  EXPECT_EQ(Read(bytes, 32, 2), 4u);
  EXPECT_EQ(Read(bytes, 40, 4), 12u);
  // Input is clamped to -1..1 and scaled by 32767, so 2.0 gives 32767, and 0.5 gives 16383.5,
  // rounded up to 16384.
  const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 44 + 2 * i, 2)), expected[i]) << i;
  }
}

}  // namespace
}  // namespace Gearvolt
