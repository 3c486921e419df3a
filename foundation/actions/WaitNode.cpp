/*
 * Runs the wait as a routine whose handle marks it as under way: OnUpdate starts it from None
 * only, Wait clears the handle before setting Success, and OnPostUpdate turns that Success back to
 * None when autoReset is on.
 */
#include "foundation/actions/WaitNode.h"

namespace ActionBehaviour {

ActionState WaitNode::OnUpdate() {
  if (m_working) return state();
  if (state() == ActionState::None) {
    SetState(ActionState::Running);
    m_working = StartRoutine(Wait());
    return ActionState::Running;
  }
  return state();
}

Engine::Routine WaitNode::Wait() {
  co_await Engine::Wait::Seconds(second);
  m_working = {};
  SetState(ActionState::Success);
}

void WaitNode::OnPostUpdate() {
  if (!autoReset || state() != ActionState::Success) return;
  Reset();
}

}  // namespace ActionBehaviour
