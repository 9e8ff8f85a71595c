#pragma once
/// One clip sounding: where it has got to, and the gains and filter it is heard through.
/// A source owns a few voices; the mix advances them.

#include <memory>

#include "platform/Audio/AudioClip.h"

namespace Gearvolt {

/// A second-order filter with its coefficients; a bypassed one passes the signal untouched.
struct Biquad {
  float B0 = 1.0f, B1 = 0.0f, B2 = 0.0f, A1 = 0.0f, A2 = 0.0f;
  bool Bypass = true;

  /// A low-pass of `cutoff` Hz with Butterworth damping; bypassed at or above the audible top.
  static Biquad LowPass(float cutoff);
};

struct AudioVoice {
  std::shared_ptr<AudioClip> Clip;
  double Position = 0.0;  // in clip frames
  float Scale = 1.0f;     // a one-shot's volume scale
  float Step = 1.0f;      // clip frames per mixed frame: the pitch
  float Target[2]{};      // gains the voice is heading for
  float Gain[2]{};        // gains it is heard at now
  float Heading[2]{};     // the target of the ramp under way
  float Slope[2]{};       // gain change per frame of that ramp
  int RampLeft = 0;       // frames until the ramp arrives
  Biquad Filter;
  float History[2]{};  // the filter's memory
  bool Active = false;
  bool Loop = false;
  bool Ending = false;  // fading out, then done
  bool Frozen = false;  // paused: holds its place once it has faded out

  void Begin(std::shared_ptr<AudioClip> clip, float scale, bool loop);
  /// Starts the fade-out that ends the voice.
  void End() { Ending = Active; }
  [[nodiscard]] bool Sounding() const { return Active && !Ending; }
  [[nodiscard]] bool Silent() const { return Gain[0] == 0.0f && Gain[1] == 0.0f; }

  /// Adds `frames` stereo frames of this voice into `out`, ramping its gains towards Target.
  void Render(float* out, int frames);
  /// Moves on by `frames` without a sound, as when no device is listening.
  void Skip(int frames);

 private:
  /// Starts a fresh ramp when the target has moved.
  void AimRamp();
  void StepRamp();
  float Filtered(float x);
  /// Moves the play position on, wrapping a loop; false once a clip has run out.
  bool Advance(double frames);
};

}  // namespace Gearvolt
