#pragma once
// An animator-state behaviour: on entering its state, sets an integer parameter to an index drawn
// by weight; a weight of 0 is never drawn.
#include <string>
#include <vector>

#include "platform/engine/anim/StateMachineBehaviour.h"

class SelectAnimatorWeightedIndex : public Engine::StateMachineBehaviour {
 public:
  // Builds the running sums from the weights.
  explicit SelectAnimatorWeightedIndex(std::vector<float> weights = {}, std::string paramName = {});

  std::vector<float> weights;
  std::string paramName;
  std::vector<float> internalWeights;
  float totalWeight = 0.0f;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
  // The first index whose running sum reaches r; -1 when none does.
  int32_t IndexFor(float r) const;
};
