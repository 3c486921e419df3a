#pragma once
// A music stinger: the level music dips for a quarter second, the stinger plays on its own
// source, and once it has stopped the music comes back over a quarter second.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioClip.h"

class MusicContainer;

namespace Engine {
class AudioSource;
}

namespace Harrowind::TQV::MatchThree {

class StingerAudioClip : public Engine::Component {
 public:
  static constexpr float FadeTime = 0.25f;

  std::shared_ptr<const Engine::AudioClip> stinger;
  Engine::Ref<::MusicContainer> musicContainer;
  Engine::Ref<Engine::AudioSource> source;
  float elapsedTime = 0.0f;
  bool destroyOnFinish = true;

  void PlayStinger();
  // Between the fade-out and the fade-back.
  bool Playing() const { return started_ && !restored_; }

 protected:
  void Update() override;

 private:
  bool started_ = false;
  bool played_ = false;
  bool restored_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
