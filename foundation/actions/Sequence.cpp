/*
 * Keeps its place in m_index between calls, so an update resumes at the child that last did not
 * succeed; a Success moves on within the same call.
 */
#include "foundation/actions/Sequence.h"

namespace ActionBehaviour {

ActionState Sequence::UpdateSequence() {
  while (m_index < static_cast<int32_t>(childNodes.size())) {
    ActionNode* child = childNodes[static_cast<size_t>(m_index)].get();
    if (IsBadChild(child)) return ActionState::Error;
    const ActionState answer = child->Execute(false);
    if (answer != ActionState::Success) return answer;
    ++m_index;
  }
  return ActionState::Success;
}

void Sequence::OnReset() {
  m_index = 0;
  FlowNode::OnReset();
}

}  // namespace ActionBehaviour
