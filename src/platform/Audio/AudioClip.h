#pragma once
/// A sound as mono samples at the mix rate. A clip knows its length at once but makes its
/// samples only when something first needs them, so a server, which never mixes, never makes any.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Gearvolt {

class AudioClip {
 public:
  using Maker = std::function<std::vector<float>()>;

  /// A clip of `frames` samples that `make` will produce on first use.
  AudioClip(std::string name, int frames, Maker make);
  /// A clip of samples that already exist.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples);

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] int Frames() const { return _frames; }
  [[nodiscard]] float Length() const;
  [[nodiscard]] bool IsMade() const { return _made; }
  /// The samples, exactly Frames() of them, made now if they were not yet.
  [[nodiscard]] std::span<const float> Samples() const;

 private:
  std::string _name;
  int _frames;
  mutable Maker _make;
  mutable std::vector<float> _samples;
  mutable bool _made = false;
};

}  // namespace Gearvolt
