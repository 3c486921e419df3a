#pragma once
// The last step of the sound mix: a peak limiter over the summed float samples, before they are
// turned into the output's format. Loud moments (the win's music under its jingles and fireworks)
// add up past full scale; clipped, they crackle. The limiter lowers the gain at once when a frame
// would pass the ceiling and lets it recover over a fraction of a second, so the output never
// reaches full scale and quiet passages keep their level.
#include <cstddef>

namespace Engine::Sdl {

class MixLimiter {
 public:
  // The highest sample the output reaches, just under full scale.
  static constexpr float kCeiling = 0.97f;

  // `rate` frames per second; `recoverySeconds` how long the gain takes to come most of the way back.
  explicit MixLimiter(int rate, float recoverySeconds = 0.25f);

  // Interleaved frames of `channels` samples, changed in place.
  void Process(float* samples, std::size_t frames, int channels);

  float gain() const { return gain_; }

 private:
  float gain_ = 1.0f;
  float recovery_ = 0.0f;  // share of the gap to 1 made up each frame
};

}  // namespace Engine::Sdl
