#pragma once
// A tagged list of sound clips, taken by index or at random.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/ScriptableObject.h"
#include "platform/engine/audio/AudioClip.h"

namespace Harrowind::TQV {

class AudioClipContainer : public Engine::ScriptableObject {
 public:
  std::string tag;
  std::vector<std::shared_ptr<const Engine::AudioClip>> clips;

  int32_t Count() const { return static_cast<int32_t>(clips.size()); }
  // Each clip with equal chances; absent when there are none.
  std::shared_ptr<const Engine::AudioClip> GetRandom() const;
  std::shared_ptr<const Engine::AudioClip> Get(int32_t index) const { return GetAudioClip(index); }
  // Absent, with a warning, for an index outside the list.
  std::shared_ptr<const Engine::AudioClip> GetAudioClip(int32_t index) const;
};

}  // namespace Harrowind::TQV
