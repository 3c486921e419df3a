#pragma once
// The scene-free sound-effect player: the same pooled one-shot path as the level's effects, for
// scenes without one. A clip asked for twice in a frame at full volume sounds once.
#include <memory>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "session/hub/AudioPool.h"

namespace Engine {
class AudioSource;
}

namespace Harrowind::TQV::MatchThree {

class AudioSystem : public Engine::Cloneable<AudioSystem, Utilities::SingletonMono<AudioSystem>> {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  static constexpr int32_t PoolSize = 20;

  Engine::Ref<Engine::AudioSource> effectAudioSource;
  Engine::Ref<Engine::AudioSource> musicAudioSource;
  std::shared_ptr<AudioPool> timedAudioClipPool;


  // Nothing without an instance, a clip, or with sound effects off.
  static void Play(const Clip& clip, float delay, float volume);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Harrowind::TQV::MatchThree
