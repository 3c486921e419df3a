/*
 * Picks an integer when an animator state is entered and writes it to a named parameter, which the
 * controller can then use to choose between variations. One behaviour draws from a range, the
 * other draws an index in proportion to weights by searching their running sums. Both are
 * registered by type name, so controller data can create them.
 */
#include "foundation/actions/SelectAnimatorRandomIndex.h"
#include "foundation/actions/SelectAnimatorWeightedIndex.h"

#include "platform/engine/Random.h"
#include "platform/engine/anim/Animator.h"

void SelectAnimatorRandomIndex::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int32_t) {
  if (paramName.empty()) return;
  animator.SetInteger(paramName, Engine::Random::Range(range.x, range.y));
}

SelectAnimatorWeightedIndex::SelectAnimatorWeightedIndex(std::vector<float> weightList, std::string parameter)
    : weights(std::move(weightList)), paramName(std::move(parameter)) {
  // Weights 1, 0, 3 give the running sums 1, 1, 4 and a total of 4.
  totalWeight = 0.0f;
  for (const float weight : weights) {
    totalWeight += weight;
    internalWeights.push_back(totalWeight);
  }
}

int32_t SelectAnimatorWeightedIndex::IndexFor(float r) const {
  for (size_t i = 0; i < internalWeights.size(); ++i) {
    // The first sum that reaches r wins. With sums 1, 1, 4, an r of 0.5 gives index 0 and 2.5
    // gives index 2; index 1 is never chosen, because index 0 has the same sum and comes first.
    if (internalWeights[i] >= r) return static_cast<int32_t>(i);
  }
  // Reached when the list is empty or r lies above every sum; the caller then leaves the parameter
  // as it was.
  return -1;
}

void SelectAnimatorWeightedIndex::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int32_t) {
  if (paramName.empty() || internalWeights.empty()) return;
  const int32_t index = IndexFor(Engine::Random::Range(0.0f, totalWeight));
  if (index >= 0) animator.SetInteger(paramName, index);
}

namespace {
// Controller data can name these behaviours: {"type": "SelectAnimatorRandomIndex", "range": [0, 3],
// "paramName": "Index"} and {"type": "SelectAnimatorWeightedIndex", "weights": [1, 0, 3], ...}.
const bool registered = [] {
  // Registration happens while this constant is initialised, so no other code has to call it.
  Engine::StateMachineBehaviour::RegisterType("SelectAnimatorRandomIndex", [](const nlohmann::json& settings) {
    auto behaviour = std::make_unique<SelectAnimatorRandomIndex>();
    const auto range = settings.value("range", nlohmann::json::array());
    // A range that is not exactly two integers is ignored, and the behaviour keeps its default.
    if (range.is_array() && range.size() == 2 && range[0].is_number_integer() && range[1].is_number_integer()) {
      behaviour->range = {range[0].get<int32_t>(), range[1].get<int32_t>()};
    }
    behaviour->paramName = settings.value("paramName", std::string());
    return std::unique_ptr<Engine::StateMachineBehaviour>(std::move(behaviour));
  });
  Engine::StateMachineBehaviour::RegisterType("SelectAnimatorWeightedIndex", [](const nlohmann::json& settings) {
    std::vector<float> weights;
    for (const auto& w : settings.value("weights", nlohmann::json::array())) {
      // Skipped entries take no index: in [1, "x", 3] the weight 3 ends up at index 1.
      if (w.is_number()) weights.push_back(w.get<float>());
    }
    // The weights go through the constructor because the running sums are built only there.
    return std::unique_ptr<Engine::StateMachineBehaviour>(
        std::make_unique<SelectAnimatorWeightedIndex>(std::move(weights), settings.value("paramName", std::string())));
  });
  return true;
}();
}  // namespace
