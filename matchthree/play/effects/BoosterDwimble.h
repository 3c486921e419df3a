#pragma once
// The booster character's voice: its animation events play its clip through the game's sounds.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/audio/AudioClip.h"

namespace Harrowind::TQV::MatchThree {

class BoosterDwimble : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  std::shared_ptr<const Engine::AudioClip> sound;

  void PlaySound();
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
};

}  // namespace Harrowind::TQV::MatchThree
