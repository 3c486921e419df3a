/*
 * Turns a progress value into an offset or a point for punches, shakes and paths. PunchWave is a
 * plain formula, while ShakeKeys and PathShape do their work in the constructor and only
 * interpolate in At. At changes nothing, so it can be asked for progress in any order, as a yoyo
 * loop does. The shakes share one generator with a fixed seed, so successive shakes differ.
 */
#include "platform/tween/detail/Curves.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/Mathf.h"

namespace Tweening::Detail {

using Engine::Mathf;
using Engine::Vector3;

// A sine of `vibrato` half-waves under a line falling from 1 to 0. With vibrato 2 and elasticity
// 0.5, t = 0.25 gives 1 * 0.75 = 0.75 and t = 0.75 gives -1 * 0.25 * 0.5 = -0.125.
float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float wave = std::sin(Mathf::PI * static_cast<float>(std::max(vibrato, 1)) * t);
  return wave * (1.0f - t) * (wave < 0.0f ? Mathf::Clamp01(elasticity) : 1.0f);
}

ShakeKeys::ShakeKeys(float duration, int vibrato, float randomness, bool fadeOut, bool planar) {
  // A shake's own generator: shaking must not move the game's shared random sequence.
  static std::mt19937 generator(0x5eedu);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  // Vibrato 10 over 0.5 s gives 5: four jolts between the two zero keys, with sizes 0.8, 0.6, 0.4
  // and 0.2 when fading out. The minimum of 2 leaves at least one jolt.
  const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  keys_.push_back(Vector3::zero());
  float angle = unit(generator) * 180.0f;
  for (int k = 1; k < count; ++k) {
    // Each jolt goes roughly the other way from the last one.
    angle += 180.0f + unit(generator) * randomness;
    const float size = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
    const float a = angle * Mathf::Deg2Rad;
    const float z = planar ? 0.0f : unit(generator);
    keys_.push_back(Vector3(std::cos(a), std::sin(a), z) * size);
  }
  keys_.push_back(Vector3::zero());
}

Vector3 ShakeKeys::At(float t) const {
  const float position = Mathf::Clamp01(t) * static_cast<float>(keys_.size() - 1);
  // At t = 1 the position is the last index itself, and the cap keeps i + 1 in range. With 6 keys,
  // t = 0.5 gives position 2.5, half way between keys 2 and 3.
  const size_t i = std::min(static_cast<size_t>(position), keys_.size() - 2);
  return Vector3::LerpUnclamped(keys_[i], keys_[i + 1], position - static_cast<float>(i));
}

namespace {
// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}
}  // namespace

PathShape::PathShape(std::vector<Vector3> points, bool curved, int resolution) {
  if (points.empty()) points.push_back(Vector3::zero());
  const int pieces = curved ? std::max(resolution, 1) : 1;
  samples_.push_back(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // The first and last pieces lack an outer neighbour, so their own end point is used twice.
    const Vector3 p0 = i > 0 ? points[i - 1] : points[i];
    const Vector3 p3 = i + 2 < points.size() ? points[i + 2] : points[i + 1];
    // Starts at 1 because the piece's first point is already in samples_.
    for (int k = 1; k <= pieces; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(pieces);
      samples_.push_back(curved ? CatmullRom(p0, points[i], points[i + 1], p3, t)
                                : Vector3::LerpUnclamped(points[i], points[i + 1], t));
    }
  }
  distances_.push_back(0.0f);
  for (size_t i = 1; i < samples_.size(); ++i) {
    distances_.push_back(distances_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
  }
}

Vector3 PathShape::At(float t) const {
  // A path without length has no distance to divide, so it only switches from its first sample to
  // its last.
  if (samples_.size() == 1 || distances_.back() <= 0.0f) return t <= 0.0f ? samples_.front() : samples_.back();
  const float wanted = Mathf::Clamp01(t) * distances_.back();
  const auto it = std::lower_bound(distances_.begin(), distances_.end(), wanted);
  // A wanted distance of 0 finds index 0, but the code below needs a sample before i. With
  // distances 0, 3, 10 and t = 0.5, wanted is 5, i is 2 and f is 2/7.
  const size_t i = std::clamp<size_t>(static_cast<size_t>(it - distances_.begin()), 1, samples_.size() - 1);
  const float span = distances_[i] - distances_[i - 1];
  const float f = span > 0.0f ? (wanted - distances_[i - 1]) / span : 1.0f;
  return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
}

}  // namespace Tweening::Detail
