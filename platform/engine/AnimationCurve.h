#pragma once
// A curve of keyframes, as a game engine's animation curve: each key has a time, a value and
// in/out tangents, and the curve between two keys is a cubic Hermite segment. Before the first key
// and after the last the curve holds the end values. Fades, tweens and screen effects read their
// shapes from it.
#include <cstdint>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  Keyframe() = default;
  Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped curve: flat at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // One value over [timeStart, timeEnd].
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // The curve's value at `time`; 0 for a curve without keys. An infinite tangent makes the
  // segment a step that holds its first key's value.
  float Evaluate(float time) const { return flat_ ? flatValue_ : EvaluateKeys(time); }
  // The same value; `segment` remembers the segment a call found and is tried first by the next,
  // so a curve played forward frame by frame seldom searches its keys.
  float Evaluate(float time, uint32_t& segment) const { return flat_ ? flatValue_ : EvaluateKeys(time, segment); }

  // Inserts the key in time order and returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // True when Evaluate gives the first key's value at every time, to the bit.
  bool flat() const { return flat_; }

 private:
  float EvaluateKeys(float time) const;
  float EvaluateKeys(float time, uint32_t& segment) const;
  void NoteFlat();

  std::vector<Keyframe> keys_;
  bool flat_ = false;
  bool ordered_ = true;  // no key time is NaN, so a remembered segment can be checked by comparing
  float flatValue_ = 0.0f;  // kept beside the flag: a flat curve reads no key
};

}  // namespace Engine
