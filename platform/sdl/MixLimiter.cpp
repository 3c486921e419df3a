/*
 * Scales whole frames by one gain, kept between Process calls, that drops at once and climbs back
 * exponentially.
 */
#include "platform/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

MixLimiter::MixLimiter(int rate, float recoverySeconds) {
  // 1000 frames a second over 0.05 s give 50 frames, after which about 37% of the gap to 1
  // remains.
  const float frames = std::max(1.0f, static_cast<float>(rate) * std::max(recoverySeconds, 0.001f));
  recovery_ = 1.0f - std::exp(-1.0f / frames);
}

void MixLimiter::Process(float* samples, std::size_t frames, int channels) {
  if (samples == nullptr || channels <= 0) return;
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels);
    float peak = 0.0f;
    bool finite = true;
    for (int c = 0; c < channels; ++c) {
      // std::max keeps the old peak against a NaN, so the peak alone would miss it.
      finite = finite && std::isfinite(frame[c]);
      peak = std::max(peak, std::fabs(frame[c]));
    }
    gain_ += (1.0f - gain_) * recovery_;
    // At once down to what keeps this frame under the ceiling; a broken frame is silenced.
    if (!finite) {
      for (int c = 0; c < channels; ++c) frame[c] = 0.0f;
      continue;
    }
    // A peak of 2 at gain 1 sets the gain to 0.485.
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    for (int c = 0; c < channels; ++c) frame[c] *= gain_;
  }
}

}  // namespace Engine::Sdl
