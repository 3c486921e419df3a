#pragma once
// The two animator queries the block views ask: whether the current state of the first layer
// carries a tag, and how far it has played.
#include <string>

#include "platform/engine/EngineFwd.h"

namespace Harrowind::TQV::MatchThree {

class AnimatorHelper {
 public:
  // False for a missing, inactive or disabled animator, or one without a controller.
  static bool IsOnState(const Engine::Animator* animator, const std::string& stateName);
  // 0 in the same cases.
  static float GetNormalizedTime(const Engine::Animator* animator);
};

}  // namespace Harrowind::TQV::MatchThree
