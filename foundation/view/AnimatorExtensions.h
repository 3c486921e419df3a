#pragma once
// Animator helpers: every parameter back to its default, and whether an animator has a parameter.
#include <string>

namespace Engine {
class Animator;
}

namespace Harrowind::module::extension {

class AnimatorExtensions {
 public:
  // Floats, integers and flags to their defaults; triggers reset. Nothing for a missing animator.
  static void ResetAllParameters(Engine::Animator* animator);
  // False for a missing animator, one not active and enabled, or one without a controller.
  static bool IsContainParam(const Engine::Animator* animator, const std::string& param);
};


}  // namespace Harrowind::module::extension
