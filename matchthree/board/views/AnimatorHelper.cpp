/*
 * Guards both queries with one usability test, so an animator that can't be read gives the neutral
 * answer.
 */
#include "matchthree/board/views/AnimatorHelper.h"

#include "platform/engine/anim/Animator.h"

namespace Harrowind::TQV::MatchThree {
namespace {
bool Usable(const Engine::Animator* a) {
  return a != nullptr && a->isActiveAndEnabled() && a->runtimeAnimatorController() != nullptr;
}
}  // namespace

// The name is compared with the tag of the state on layer 0, not with the state's own name.
bool AnimatorHelper::IsOnState(const Engine::Animator* animator, const std::string& stateName) {
  return Usable(animator) && animator->IsCurrentStateTag(0, stateName);
}

float AnimatorHelper::GetNormalizedTime(const Engine::Animator* animator) {
  return Usable(animator) ? animator->CurrentNormalizedTime(0) : 0.0f;
}

}  // namespace Harrowind::TQV::MatchThree
