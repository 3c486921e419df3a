/*
 * Restores an animator's parameters by writing each default back through the setter for its type,
 * and answers whether a parameter exists.
 */
#include "foundation/view/AnimatorExtensions.h"

#include "platform/engine/anim/Animator.h"

namespace Harrowind::module::extension {

void AnimatorExtensions::ResetAllParameters(Engine::Animator* animator) {
  if (animator == nullptr) return;
  for (const auto& parameter : animator->parameters()) {
    switch (parameter.type) {
      case Engine::AnimatorControllerParameterType::Float: animator->SetFloat(parameter.name, parameter.defaultFloat); break;
      case Engine::AnimatorControllerParameterType::Int: animator->SetInteger(parameter.name, parameter.defaultInt); break;
      case Engine::AnimatorControllerParameterType::Bool: animator->SetBool(parameter.name, parameter.defaultBool); break;
      // A trigger has no default value to write back; resetting it withdraws one that was set but
      // not yet consumed.
      case Engine::AnimatorControllerParameterType::Trigger: animator->ResetTrigger(parameter.name); break;
    }
  }
}

bool AnimatorExtensions::IsContainParam(const Engine::Animator* animator, const std::string& param) {
  // The null test must stay first, as the others dereference the animator. False can therefore
  // also mean that the animator was not ready to be asked.
  if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController()) return false;
  return animator->HasParameter(param);
}

}  // namespace Harrowind::module::extension
