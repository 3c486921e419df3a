#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// +0 or a power of two: multiplying the segment weights by it rounds exactly.
bool ScalesExactly(float value) {
  if (value == 0.0f) return !std::signbit(value);
  int exponent = 0;
  return std::isfinite(value) && std::fabs(std::frexp(value, &exponent)) == 0.5f && exponent > -100 && exponent < 100;
}

// The cubic between two keys at `time`, which lies between them.
float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float t = (time - k0.time) / dt;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  const float h10 = t3 - 2.0f * t2 + t;
  const float h01 = -2.0f * t3 + 3.0f * t2;
  const float h11 = t3 - t2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
  NoteFlat();
}

// Idle poses hold one value on curves sampled every frame. With every key at the same value and
// flat tangents, a segment's two end weights (1 + d and -d, d rounded once) sum to exactly 1 in
// float; for a value that scales exactly the whole sum is then the value itself, so Evaluate can
// return it without the arithmetic. Other values may round a bit off and keep the full sum.
void AnimationCurve::NoteFlat() {
  ordered_ = std::none_of(keys_.begin(), keys_.end(), [](const Keyframe& k) { return std::isnan(k.time); });
  flat_ = keys_.size() == 1;
  flatValue_ = keys_.empty() ? 0.0f : keys_.front().value;
  if (keys_.size() < 2) return;
  const float value = flatValue_;
  if (!ScalesExactly(value)) return;
  for (const Keyframe& k : keys_) {
    if (std::bit_cast<uint32_t>(k.value) != std::bit_cast<uint32_t>(value) || !std::isfinite(k.time) ||
        k.inTangent != 0.0f || k.outTangent != 0.0f)
      return;
  }
  flat_ = true;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent),
                         Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::EvaluateKeys(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // First key strictly after `time`; the segment is [k0, k1].
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
  return EvaluateSegment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateKeys(float time, uint32_t& segment) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // Keys in order: the key after `time` is the one whose predecessor is at or before it while it
  // is after it, which is what the search finds.
  size_t next = segment;
  if (!ordered_ || next == 0 || next >= keys_.size() || !(keys_[next - 1].time <= time && time < keys_[next].time)) {
    next = static_cast<size_t>(std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime) - keys_.begin());
    segment = static_cast<uint32_t>(next);
  }
  return EvaluateSegment(keys_[next - 1], keys_[next], time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto index = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime) - keys_.begin();
  keys_.insert(keys_.begin() + index, key);
  NoteFlat();
  return static_cast<int>(index);
}

}  // namespace Engine
