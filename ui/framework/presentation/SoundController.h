#pragma once
// The application's table of named sound effects (coins, stars, episode, fireworks, villain hit,
// rescue, the intro story's sounds) with a play-by-kind operation on an audio source and a plain
// one-shot player. The application object carries one (`GameManager::soundController`).
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

class SoundController : public Engine::Cloneable<SoundController, Engine::MonoBehaviour> {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;

  enum class AudioType : int32_t {
    None = 0,
    CoinAdd = 1,
    CoinAppear = 2,
    StarAppear = 3,
    StarAdd = 4,
    EpisodeComplete = 5,
    Firework = 6,
    MordquillHit = 7,
    ResueDwimble = 8,
  };

  Clip coinAddClip, coinsAppearClip, starAppearClip, starAddClip, episodeCompleteClip, fireWorkclip, mordquillHitClip,
      rescueDwimbleClip, story1, story2, story3, dwimbletteCry, mordquillSmile, vaccum;
  // Taken from the controller's own object when it starts without one.
  Engine::Ref<Engine::AudioSource> audioSource;

  // Plays `source`, or the controller's own source, with the kind's clip; nothing with sound
  // effects off. `None` and unknown kinds play whatever the source holds.
  void PlaySoundFX(AudioType kind, Engine::AudioSource* source = nullptr);
  // A one-shot at the origin, when there is no session hub or sound effects are on.
  void CreateTimedAudioClip(const Clip& clip, float volume);

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  Clip ClipOf(AudioType kind) const;
};
