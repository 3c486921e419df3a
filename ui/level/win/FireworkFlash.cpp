/*
 * Works out the picture's size and opacity afresh on each call from the burst's play time, so it
 * keeps no state of its own.
 */
#include "ui/level/win/FireworkFlash.h"

#include <algorithm>

namespace Harrowind::TQV {

void FireworkFlash::Show() {
  Engine::Image* image = picture.get();
  const Engine::ParticleSystem* system = burst.get();
  if (image == nullptr) return;
  const bool playing = system != nullptr && system->isPlaying();
  image->SetEnabled(playing);
  if (!playing) return;
  // Opens fast, then fades over the rest of the burst.
  const float t = std::clamp(system->time() / std::max(system->main.duration, 0.01f), 0.0f, 1.0f);
  const float grow = std::min(t / 0.3f, 1.0f);
  image->transform()->SetLocalScale({0.3f + 0.9f * grow, 0.3f + 0.9f * grow, 1.0f});
  // Opaque until t is 0.4, then linear: at 0.7 alpha is 0.5.
  image->color.a = t < 0.4f ? 1.0f : 1.0f - (t - 0.4f) / 0.6f;
}

}  // namespace Harrowind::TQV
