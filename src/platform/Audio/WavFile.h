#pragma once
/// Sound as the bytes of a 16-bit PCM WAV file, for listening to and measuring what the
/// synthesiser and the mix make. Encoding only: writing the file is the caller's business.

#include <cstdint>
#include <span>
#include <vector>

namespace Gearvolt {

class WavFile {
 public:
  /// Interleaved samples in [-1, 1] (beyond is clamped) as a whole WAV file.
  static std::vector<std::uint8_t> Encode(std::span<const float> samples, int channels, int sampleRate);
};

}  // namespace Gearvolt
