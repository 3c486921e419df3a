#pragma once
// A scene's music or ambience track: picks a random clip by the kind of level being played (boss
// levels have their own music) or the mini-game clip, follows the player's music or sound-effect
// switch while it lives, and starts playing. With no candidate list the source keeps its clip.
#include <cstdint>
#include <memory>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/rx/Disposable.h"

struct GameAudioClips {
  ELevelType levelType = ELevelType::ScoreAttack;
  std::vector<std::shared_ptr<const Engine::AudioClip>> audioClisps;
};

class BackgroundAudioTrack : public Engine::Cloneable<BackgroundAudioTrack, Engine::MonoBehaviour> {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  enum class AudioType : int32_t { Music = 0, Ambience = 1 };

  AudioType audioType = AudioType::Music;
  Engine::Ref<Engine::AudioSource> audioSource;
  std::vector<GameAudioClips> clips;
  bool isMiniGame = false;
  Clip mingameClip;

  // The clip for the level being played; nothing without a matching entry.
  Clip AssaignAudioClip() const;
  // The same for a level of the given tuning type.
  Clip AssaignAudioClip(ELevelType levelType) const;
  Engine::AudioSource* GetAudioSource() const { return audioSource.get(); }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Follow(bool on);

  Rx::Disposable switchSubscription_;
};
