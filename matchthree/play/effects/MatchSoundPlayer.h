#pragma once
// The level's sound path: clips asked for now at full volume wait in a queue that sounds each clip
// once per frame, other volumes sound at once, and delayed clips wait on a fixed set of players.
// Everything honours the player's sound-effects setting.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Harrowind::TQV::MatchThree {

class MatchSoundPlayer {
 public:
  using Clip = std::shared_ptr<const Engine::AudioClip>;
  static constexpr int32_t TimedPlayers = 20;

  // Makes the one-shot source on `owner` and the timed players under a new "TimedAudio" object.
  explicit MatchSoundPlayer(Engine::GameObject& owner);

  static bool SoundEffectsOn();
  static bool MusicOn();

  void PlayAudio(const Clip& clip, float delay, float volume);
  // Sounds the queued clips and counts the delayed ones down by the frame time.
  void Update(float deltaTime);

  Engine::GameObject* timedAudioClipParent() const { return timedParent_.get(); }
  int32_t QueuedCount() const { return static_cast<int32_t>(queue_.size()); }

 private:
  struct Timed {
    Engine::Ref<Engine::AudioSource> player;
    Clip clip;
    float volume = 1.0f;
    float remaining = 0.0f;
    bool waiting = false;
  };

  Engine::Ref<Engine::AudioSource> oneShots_;
  Engine::Ref<Engine::GameObject> timedParent_;
  std::vector<Clip> queue_;
  std::vector<Timed> timed_;
};

}  // namespace Harrowind::TQV::MatchThree
