#pragma once
// The HUD's character who throws the charged spell book onto the board. The level HUD panel shows
// it and hands it the throw; its animation's events then run the throw: it appears, throws (the
// throw-start callback with the bundle's "Delay", the throw sound, the HUD's book hidden), goes
// away, and shows the HUD's book again.
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV {

class LevelHudPanel;

class EldermossThrowSpellBook : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  std::function<void(float)> throwStart;
  std::optional<ArgBundle> bundle;
  Engine::Ref<LevelHudPanel> levelHudPanel;
  Engine::Ref<Engine::Animator> eldermossAnimator;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<EldermossThrowSpellBook>(*this); }
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  void AppearCompleted();
  void ThrowStart();
  void Hide_ColorBook();
  void ThrowCompleted();
  void Completed_ThrowingAnimation();

 private:
  Engine::Routine TriggerAfter(float seconds, const char* trigger);
};

}  // namespace Harrowind::TQV
