#pragma once
// One pooled delayed sound: counts its delay down by the frame time, then hands its clip to its
// pool's queue (when sound effects are on) and goes back to the pool. Without a pool it destroys
// its object instead.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"

class AudioPool;

class TimedAudioClip : public Engine::Cloneable<TimedAudioClip, Engine::MonoBehaviour> {
 public:
  float delayTime = 0.0f;
  std::shared_ptr<const Engine::AudioClip> clip;

  AudioPool* pool() const;
  void SetPool(AudioPool* value);


 protected:
  void Update() override;

 private:
  std::weak_ptr<AudioPool*> pool_;
};
