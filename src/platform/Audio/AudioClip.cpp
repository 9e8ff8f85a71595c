/*
 * Builds clips from a maker or from ready samples, and turns the first kind into the second at the
 * first call to Samples().
 */
#include "platform/Audio/AudioClip.h"

#include "platform/Audio/Audio.h"

namespace Gearvolt {

AudioClip::AudioClip(std::string name, int frames, Maker make)
    : _name(std::move(name)), _frames(frames < 0 ? 0 : frames), _make(std::move(make)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
  auto frames = static_cast<int>(samples.size());
  auto clip = std::make_shared<AudioClip>(std::move(name), frames, nullptr);
  clip->_samples = std::move(samples);
  clip->_made = true;
  return clip;
}

float AudioClip::Length() const { return static_cast<float>(_frames) / static_cast<float>(Audio::SampleRate); }

std::span<const float> AudioClip::Samples() const {
  if (!_made) {
    if (_make) _samples = _make();
    // Cuts or pads whatever the maker returned, because voices index up to Frames() without
    // checking the size.
    _samples.resize(static_cast<std::size_t>(_frames), 0.0f);
    // Dropping the maker also frees what it captured, such as a whole song.
    _make = nullptr;
    _made = true;
  }
  return _samples;
}

}  // namespace Gearvolt
