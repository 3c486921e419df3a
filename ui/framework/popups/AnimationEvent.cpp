#include "ui/framework/popups/AnimationEvent.h"

#include <utility>

void AnimationEvent::OnExit(std::function<void()> call) {
  if (call) callback.push_back(std::move(call));
}

void AnimationEvent::OnAnimationExit() {
  // A callback may register more (or destroy the popup); run the ones present now.
  const auto snapshot = callback;
  for (const auto& call : snapshot) call();
}

void AnimationEvent::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "OnAnimationExit") OnAnimationExit();
}
