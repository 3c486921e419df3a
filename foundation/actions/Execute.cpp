/*
 * Runs the referenced nodes with reset from inside an update, but only while this node's own state
 * lets it act, and answers Error for a missing node or a direct reference to itself.
 */
#include "foundation/actions/Execute.h"

namespace ActionBehaviour {

ActionState Execute::OnUpdate() {
  if (!ActsOnNoneSuccessOrRunning(state())) return state();
  ActionNode* node = Node.get();
  if (node == nullptr || node == this) return ActionState::Error;
  const ActionState answer = node->Execute(true);
  // The node has run by now, so response replaces only the reported answer: Fail with response
  // Success gives Success.
  const ActionState result = response != ActionState::None ? response : answer;
  SetState(result);
  return result;
}

void Execute::OnReset() {
  if (state() != ActionState::None) SetState(ActionState::None);
}

ActionState ExecuteNodes::OnUpdate() {
  if (!ActsOnNoneSuccessOrRunning(state())) return state();
  // The nodes run may change the list; walk a snapshot.
  const auto nodes = Nodes;
  for (const auto& entry : nodes) {
    ActionNode* node = entry.get();
    if (node == nullptr || node == this) return ActionState::Error;
    node->Execute(true);
  }
  return state();
}

void ExecuteNodes::OnReset() {
  if (state() != ActionState::None) SetState(ActionState::None);
}

}  // namespace ActionBehaviour
