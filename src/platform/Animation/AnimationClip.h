#pragma once
/// A clip: keyed tracks on parts below an animator's object, and named events at set times.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Animation/AnimationHash.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

enum class Interpolation { Step, Linear, Smooth };

/// What a track drives on its part. Euler keys drive the rotation, as quaternion keys do.
enum class TrackTarget { Position, Rotation, Scale, Active, Float };

template <class T>
struct Keyframe {
  float Time;
  T Value;
};

/// One animated value. Every kind of key is kept as four floats: xyz, a quaternion's xyzw,
/// or a scalar in x.
struct ClipTrack {
  std::string Path;  // child names from the animator's object, "Arm/Hand"; empty is the object
  TrackTarget Target = TrackTarget::Position;
  std::string Property;  // the named float of a Float track
  Interpolation Shape = Interpolation::Linear;
  bool EulerKeys = false;  // Rotation keys in degrees, turned into a rotation after interpolation
  std::vector<float> Times;
  std::vector<Vector4> Values;

  /// The track's raw value at `time` seconds, clamped to its first and last keys.
  [[nodiscard]] Vector4 Sample(float time) const;
};

/// The argument of an animation event; the event's handler reads the one it expects.
struct AnimationEventArgument {
  int Int = 0;
  float Float = 0.0f;
  std::string String;
};

struct ClipEvent {
  float Time;
  std::string Name;
  int NameHash;
  AnimationEventArgument Argument;
};

/// Reads as a description: AnimationClip("Swing", 0.6f).Euler("Arm", {...}).Event(0.25f, "Hit").
class AnimationClip {
 public:
  /// A length of zero takes the time of the last key or event.
  explicit AnimationClip(std::string name, float length = 0.0f, bool loop = false);

  AnimationClip& Position(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                          Interpolation shape = Interpolation::Linear);
  /// Rotation keys as Euler angles in degrees; a key may pass 360 to spin whole turns.
  AnimationClip& Euler(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                       Interpolation shape = Interpolation::Linear);
  AnimationClip& Rotation(std::string path, std::initializer_list<Keyframe<Quaternion>> keys,
                          Interpolation shape = Interpolation::Linear);
  AnimationClip& Scale(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                       Interpolation shape = Interpolation::Linear);
  /// Shows and hides the part; always stepped.
  AnimationClip& Active(std::string path, std::initializer_list<Keyframe<bool>> keys);
  /// A named float of the part, set through a setter that the animator finds or is given.
  AnimationClip& Float(std::string path, std::string property, std::initializer_list<Keyframe<float>> keys,
                       Interpolation shape = Interpolation::Linear);

  AnimationClip& Event(float time, std::string name);
  AnimationClip& Event(float time, std::string name, int argument);
  AnimationClip& Event(float time, std::string name, float argument);
  AnimationClip& Event(float time, std::string name, std::string argument);
  AnimationClip& SetLoop(bool loop);

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] float Length() const;
  [[nodiscard]] bool Loop() const { return _loop; }
  [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return _tracks; }
  /// Sorted by time.
  [[nodiscard]] const std::vector<ClipEvent>& Events() const { return _events; }

 private:
  AnimationClip& AddTrack(ClipTrack track);
  AnimationClip& AddEvent(float time, std::string name, AnimationEventArgument argument);

  std::string _name;
  float _length;
  bool _loop;
  std::vector<ClipTrack> _tracks;
  std::vector<ClipEvent> _events;
};

}  // namespace Gearvolt
