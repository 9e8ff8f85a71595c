/*
 * Builds clips through chained calls and samples their tracks. The typed builders convert their
 * keys to Vector4 and sort them by time in MakeTrack, while the Event overloads go through
 * AddEvent, which keeps one list in time order. Sample depends on the sorted times for its binary
 * search, and on Times and Values having the same size.
 */
#include "platform/Animation/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Gearvolt {
namespace {

/// Slope at key `i` for the smooth shape: the chord of its neighbours, flat at the ends.
Vector4 Slope(const ClipTrack& track, std::size_t i) {
  if (i == 0 || i + 1 >= track.Times.size()) return Vector4(0.0f);
  // The chord is in value per second. Keys at 0, 1 and 3 s with values 0, 2 and 6 give the middle
  // key (6 - 0) / (3 - 0) = 2. Neighbours at one time give zero instead of a division by zero.
  const float span = track.Times[i + 1] - track.Times[i - 1];
  return span > 0.0f ? (track.Values[i + 1] - track.Values[i - 1]) / span : Vector4(0.0f);
}

template <class T, class Convert>
ClipTrack MakeTrack(std::string path, TrackTarget target, Interpolation shape, std::initializer_list<Keyframe<T>> keys,
                    Convert convert) {
  std::vector<Keyframe<T>> sorted(keys);
  // Stable, so keys with equal times stay in the order written. Between the ends of a track such a
  // pair makes a jump, and Sample returns the later one at that exact time.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.Time < b.Time; });
  ClipTrack track;
  track.Path = std::move(path);
  track.Target = target;
  track.Shape = shape;
  for (const Keyframe<T>& key : sorted) {
    track.Times.push_back(key.Time);
    track.Values.push_back(convert(key.Value));
  }
  return track;
}

Vector4 FromVector(Vector3 v) { return {v, 0.0f}; }

}  // namespace

Vector4 ClipTrack::Sample(float time) const {
  if (Times.empty()) return Vector4(0.0f);
  if (time <= Times.front()) return Values.front();
  if (time >= Times.back()) return Values.back();
  // The two clamps above leave a time strictly between the first and last keys, so `next` is at
  // least 1 and at most the last index, and `at` is valid too.
  const auto next = static_cast<std::size_t>(std::upper_bound(Times.begin(), Times.end(), time) - Times.begin());
  const std::size_t at = next - 1;
  if (Shape == Interpolation::Step) return Values[at];
  const float span = Times[next] - Times[at];
  // The share of the way to the next key: keys at 1 s and 3 s sampled at 1.5 s give 0.5 / 2 =
  // 0.25.
  const float s = span > 0.0f ? (time - Times[at]) / span : 1.0f;
  if (Shape == Interpolation::Linear) return Values[at] + (Values[next] - Values[at]) * s;
  // Cubic Hermite between the two keys.
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per second but the curve runs over s from 0 to 1, hence the factor `span`. At s = 0
  // only Values[at] has weight, at s = 1 only Values[next]; at 0.5 the values weigh 0.5 each and
  // the slopes 0.125 and -0.125 times span.
  return Values[at] * (2 * s3 - 3 * s2 + 1) + Slope(*this, at) * (span * (s3 - 2 * s2 + s)) +
         Values[next] * (3 * s2 - 2 * s3) + Slope(*this, next) * (span * (s3 - s2));
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {}

// A positive set length wins even over later keys. Otherwise it is worked out on each call, so
// tracks and events added later count: a last key at 0.5 and an event at 0.6 give 0.6. A clip with
// neither gives 0.
float AnimationClip::Length() const {
  if (_length > 0.0f) return _length;
  float last = 0.0f;
  for (const ClipTrack& track : _tracks) {
    if (!track.Times.empty()) last = std::max(last, track.Times.back());
  }
  for (const ClipEvent& event : _events) last = std::max(last, event.Time);
  return last;
}

AnimationClip& AnimationClip::AddTrack(ClipTrack track) {
  _tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                                       Interpolation shape) {
  return AddTrack(MakeTrack(std::move(path), TrackTarget::Position, shape, keys, FromVector));
}

AnimationClip& AnimationClip::Euler(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                                    Interpolation shape) {
  ClipTrack track = MakeTrack(std::move(path), TrackTarget::Rotation, shape, keys, FromVector);
  // The keys stay in degrees so that whole turns survive: 0 to 720 interpolates through two turns,
  // while as quaternions both ends would be the same rotation.
  track.EulerKeys = true;
  return AddTrack(std::move(track));
}

AnimationClip& AnimationClip::Rotation(std::string path, std::initializer_list<Keyframe<Quaternion>> keys,
                                       Interpolation shape) {
  ClipTrack track = MakeTrack(std::move(path), TrackTarget::Rotation, shape, keys,
                              [](Quaternion q) { return Vector4(q.x, q.y, q.z, q.w); });
  // Keep neighbouring keys on the same side, so that each step takes the short way round.
  for (std::size_t i = 1; i < track.Values.size(); ++i) {
    // q and -q are the same rotation, so a flip changes no key's pose. Going forward matters, as
    // each key is compared with a predecessor that may itself have been flipped.
    if (glm::dot(track.Values[i - 1], track.Values[i]) < 0.0f) track.Values[i] = -track.Values[i];
  }
  return AddTrack(std::move(track));
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<Keyframe<Vector3>> keys,
                                    Interpolation shape) {
  return AddTrack(MakeTrack(std::move(path), TrackTarget::Scale, shape, keys, FromVector));
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<Keyframe<bool>> keys) {
  // Stepped, so a sample is exactly 1 or 0 and never a value in between.
  return AddTrack(MakeTrack(std::move(path), TrackTarget::Active, Interpolation::Step, keys,
                            [](bool on) { return Vector4(on ? 1.0f : 0.0f); }));
}

AnimationClip& AnimationClip::Float(std::string path, std::string property, std::initializer_list<Keyframe<float>> keys,
                                    Interpolation shape) {
  ClipTrack track = MakeTrack(std::move(path), TrackTarget::Float, shape, keys, [](float v) { return Vector4(v); });
  track.Property = std::move(property);
  return AddTrack(std::move(track));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, AnimationEventArgument argument) {
  // Must come before the next statement, which moves the name away.
  const int hash = AnimationHash(name);
  ClipEvent event{time, std::move(name), hash, std::move(argument)};
  // Finds the place after events of the same time, so those keep the order in which they were
  // added. With events at 0.1 and 0.3, a new one at 0.1 goes to index 1.
  auto at =
      std::upper_bound(_events.begin(), _events.end(), time, [](float t, const ClipEvent& e) { return t < e.Time; });
  _events.insert(at, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) { return AddEvent(time, std::move(name), {}); }

// The argument's type picks the slot: 3 fills Int, 0.5f fills Float and text fills String, with
// the others left at zero or empty.
AnimationClip& AnimationClip::Event(float time, std::string name, int argument) {
  return AddEvent(time, std::move(name), {argument, 0.0f, {}});
}

AnimationClip& AnimationClip::Event(float time, std::string name, float argument) {
  return AddEvent(time, std::move(name), {0, argument, {}});
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string argument) {
  return AddEvent(time, std::move(name), {0, 0.0f, std::move(argument)});
}

AnimationClip& AnimationClip::SetLoop(bool loop) {
  _loop = loop;
  return *this;
}

}  // namespace Gearvolt
