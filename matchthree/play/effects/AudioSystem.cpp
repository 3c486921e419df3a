/*
 * Plays one-shot clips through a pool created in Awake; Play hands clips to the pool, and Update
 * flushes its queue.
 */
#include "matchthree/play/effects/AudioSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/AudioData.h"

namespace Harrowind::TQV::MatchThree {

void AudioSystem::Awake() {
  SingletonMono::Awake();
  // A duplicate that is not the registered instance stops here, without building a second pool.
  if (Instance() != this) return;
  Engine::GameObject* players = Engine::GameObject::Create("TimedAudioClips", transform());
  timedAudioClipPool = std::make_shared<AudioPool>(AudioPool::TimedClipTemplate(), PoolSize, PoolSize, players);
}

void AudioSystem::Play(const Clip& clip, float delay, float volume) {
  AudioSystem* system = Instance();
  // Play is static, so the pool is tested too.
  if (system == nullptr || !clip || !AudioData::SoundEffectsOn() || !system->timedAudioClipPool) return;
  system->timedAudioClipPool->Play(clip, delay, volume);
}

void AudioSystem::Update() {
  if (timedAudioClipPool) timedAudioClipPool->flushQueue();
}

}  // namespace Harrowind::TQV::MatchThree
