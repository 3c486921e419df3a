#pragma once
// The shapes behind punches, shakes and paths, as offsets or points at an eased progress 0..1.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

namespace Tweening::Detail {

// A swing that starts and ends at 0: `vibrato` half-swings of falling size, the ones past the start
// scaled by `elasticity`.
float PunchWave(float t, int vibrato, float elasticity);

// Random offsets (unit size per axis, scaled by the caller) visited in turn and ending at zero.
class ShakeKeys {
 public:
  ShakeKeys(float duration, int vibrato, float randomness, bool fadeOut, bool planar);
  Engine::Vector3 At(float t) const;

 private:
  std::vector<Engine::Vector3> keys_;  // first and last are zero
};

// A polyline or Catmull-Rom curve walked at an even speed.
class PathShape {
 public:
  PathShape(std::vector<Engine::Vector3> points, bool curved, int resolution);
  Engine::Vector3 At(float t) const;

 private:
  std::vector<Engine::Vector3> samples_;
  std::vector<float> distances_;  // from the start, per sample
};

}  // namespace Tweening::Detail
