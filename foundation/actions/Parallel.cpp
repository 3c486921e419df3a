/*
 * Folds the answers of all children into one result in a single pass per step.
 */
#include "foundation/actions/Parallel.h"

namespace ActionBehaviour {

ActionState Parallel::UpdateParallel() {
  ActionState result = ActionState::Success;
  for (const auto& entry : childNodes) {
    ActionNode* child = entry.get();
    if (IsBadChild(child)) {
      result = ActionState::Error;
      continue;
    }
    const ActionState answer = child->Execute(false);
    // Later answers do not replace an earlier one: Success, Running, Error from three children
    // gives Running.
    if (answer != ActionState::Success && result == ActionState::Success) result = answer;
  }
  return result;
}

}  // namespace ActionBehaviour
