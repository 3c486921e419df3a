#pragma once
// Fades the volume of a music source over time. A locking fade ignores every later fade until
// the lock is lifted (Reset or SetLockVolume(false)).
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"

class MusicContainer : public Engine::Cloneable<MusicContainer, Engine::Component> {
 public:
  Engine::Ref<Engine::AudioSource> source;
  float currentVolume = 1.0f;
  float startVolume = 1.0f;
  float targetVolume = 1.0f;
  float elapsedTime = 1.0f;
  float totalTime = 1.0f;
  bool lockVolume = false;

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(source); }

  void SetFade(float time, float tVolume, bool lock);
  // Ends any fade at full volume; a locked container also restarts its source.
  void Reset();
  void SetLockVolume(bool value) { lockVolume = value; }
  void DebugFadeTo1();
  void DebugFadeTo0();

 protected:
  void Update() override;
};
