/*
 * Picks clips by index or at random, giving null where there is no clip to return.
 */
#include "foundation/assets/AudioClipContainer.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV {

std::shared_ptr<const Engine::AudioClip> AudioClipContainer::GetRandom() const {
  if (clips.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three clips give 0, 1 or 2.
  return clips[static_cast<size_t>(Engine::Random::Range(0, Count()))];
}

std::shared_ptr<const Engine::AudioClip> AudioClipContainer::GetAudioClip(int32_t index) const {
  if (index >= 0 && index < Count()) return clips[static_cast<size_t>(index)];
  Engine::Debug::LogWarning("out of range :" + std::to_string(index));
  return nullptr;
}

}  // namespace Harrowind::TQV
