#pragma once
// Tells a popup that its close clip has ended: the clip's last event calls OnAnimationExit on this
// component (it sits on the animator's object), which runs every callback registered with OnExit.
// The callbacks stay after they ran; RemoveCallBack empties the list.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/anim/AnimationEvent.h"

class AnimationEvent : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  std::vector<std::function<void()>> callback;

  void OnExit(std::function<void()> call);
  void RemoveCallBack() { callback.clear(); }
  void OnAnimationExit();

  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
  // A copy starts without the callbacks, which belong to the original's owner.
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimationEvent>(); }
};
