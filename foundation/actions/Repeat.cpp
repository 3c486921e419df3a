/*
 * Keeps the child index and the pass count in members, so a child that is still Running can break
 * off both loops and the next step resumes at that child.
 */
#include "foundation/actions/Repeat.h"

#include "platform/engine/Time.h"

namespace ActionBehaviour {

ActionState Repeat::Precheck() {
  if (!isInifinity && loop < 1) return ActionState::Success;
  return ActionState::None;
}

ActionState Repeat::UpdateSequence() {
  const int32_t children = static_cast<int32_t>(childNodes.size());
  while (isInifinity || m_count < loop) {
    if (!m_passStartFrame) m_passStartFrame = Engine::Time::frameCount();
    while (m_index < children) {
      ActionNode* child = childNodes[static_cast<size_t>(m_index)].get();
      if (IsBadChild(child)) return ActionState::Error;
      const ActionState answer = child->Execute(false);
      if (answer != ActionState::Success) return answer;
      ++m_index;
    }
    ResetChildren();
    m_index = 0;
    ++m_count;
    // A pass begun and ended in frame 10 yields when endless; one that ended in frame 12 goes
    // straight on. A counted repeat never yields here, so three instant passes finish in one call.
    const bool passWithinOneFrame = *m_passStartFrame == Engine::Time::frameCount();
    m_passStartFrame.reset();
    if (isInifinity && passWithinOneFrame) return ActionState::Running;
  }
  SetState(ActionState::Success);
  return ActionState::Success;
}

void Repeat::OnReset() {
  m_index = 0;
  m_count = 0;
  m_passStartFrame.reset();
  FlowNode::OnReset();
}

}  // namespace ActionBehaviour
