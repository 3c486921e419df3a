/*
 * Drives one legacy animation component; without one, every call does nothing.
 */
#include "foundation/actions/AnimationController.h"

namespace ActionBehaviour {

void AnimationController::Play(const std::string& name) {
  (void)name;
  if (Engine::Animation* animation = ani.get()) animation->Play();
}

void AnimationController::Play(const std::string& name, float time) {
  Engine::Animation* animation = ani.get();
  if (animation == nullptr) return;
  animation->SetNormalizedTime(name, time);
  animation->Play();
}

void AnimationController::Play(const std::string& name, float time, float speed) {
  Engine::Animation* animation = ani.get();
  if (animation == nullptr) return;
  // Stays set on the component, so later plays that give no speed still run at this one.
  animation->speed = speed;
  Play(name, time);
}

}  // namespace ActionBehaviour
