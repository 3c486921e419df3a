#pragma once
// A scene's music made from a track template: its source is switched by the music setting once,
// when it starts, and handed to the scene's volume fader.
#include <memory>
#include <string>

#include "foundation/assets/MusicContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

class SimpleMusicManager : public Engine::Cloneable<SimpleMusicManager, Engine::MonoBehaviour> {
 public:
  // Template name; its root carries the audio source.
  std::string musicTrack;
  Engine::Ref<MusicContainer> musicContainer;


 protected:
  void Start() override;
};

// A leftover sound test object: it holds clips and sources but plays nothing.
class AudioTrigger : public Engine::Cloneable<AudioTrigger, Engine::MonoBehaviour> {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  Clip blip, breath1, breath2;
  Engine::Ref<Engine::AudioSource> audSrc1, audSrc2, audSrc3;

  void AddAudioSrc(const Clip& /*clip*/, bool /*loop*/, bool /*playAwake*/, float /*vol*/) {}
  void blipSounder() {}
  void breath1Sounder() {}
  void breath2Sounder() {}


 protected:
  // Stands in for the engine's click on the object's collider.
  void Update() override;
};
