#pragma once
// The receivers that the opening scene's clips call by name: each plays one of the application's
// story sounds, and the last one ends the scene.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "tutorial/story/IntroStory.h"

namespace Harrowind::TQV {

class IntroStoryAnimEvents : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<IntroStory> introStory;

  void PlayStory1();
  void PlayStroy2();
  void PlayStroyEnd();
  void PlayDwimbletteCry();
  void PlayMordquillSmile();
  void vacuumClip();
  void EnableSkipButton() {}
  void ExitStory();
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<IntroStoryAnimEvents>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Harrowind::TQV
