#pragma once
// An animator-state behaviour: on entering its state, sets an integer parameter to a random
// index in [range.x, range.y) (range.x when the two are equal), so a state can pick one of
// several variations.
#include <cstdint>
#include <string>

#include "platform/engine/anim/StateMachineBehaviour.h"

class SelectAnimatorRandomIndex : public Engine::StateMachineBehaviour {
 public:
  struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
  };

  Vector2Int range;
  std::string paramName;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
};
