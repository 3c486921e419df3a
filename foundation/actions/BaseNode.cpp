#include "foundation/actions/BaseNode.h"

#include <algorithm>

namespace ActionBehaviour {

// A copy starts afresh: no state, no callbacks.
BaseNode::BaseNode(const BaseNode& other) : Engine::MonoBehaviour(other), isDisabled(other.isDisabled) {}

ActionState BaseNode::OnUpdate() {
  return _curr_state == ActionState::None ? ActionState::Success : _curr_state;
}

ActionState BaseNode::Execute(bool reset) {
  if (isDisabled) return ActionState::Fail;
  if (reset) OnReset();
  const ActionState result = OnUpdate();
  SetState(result);
  if (result == ActionState::Success) OnSuccess();
  OnPostUpdate();
  return result;
}

void BaseNode::SetState(ActionState value) {
  if (value == _curr_state) return;
  _prev_state = _curr_state;
  _curr_state = value;
  if (onChangedState) onChangedState(value, _prev_state);
}

void BaseNode::ExecuteThen(const NodeCallback& callback, bool isReset) {
  if (_curr_state == ActionState::Success && !isReset) {
    if (callback) callback(_curr_state);
    return;
  }
  RemoveListener(callback);
  AddListener(callback);
  Execute(true);
}

void BaseNode::AddListener(const NodeCallback& callback) {
  if (callback) onSuccessCallback.push_back(callback);
}

void BaseNode::RemoveListener(const NodeCallback& callback) {
  const auto it = std::find(onSuccessCallback.rbegin(), onSuccessCallback.rend(), callback);
  if (it != onSuccessCallback.rend()) onSuccessCallback.erase(std::next(it).base());
}

void BaseNode::SetListener(const NodeCallback& callback) {
  onSuccessCallback.clear();
  AddListener(callback);
}

void BaseNode::RemoveAllListener() { onSuccessCallback.clear(); }

void BaseNode::OnSuccess() {
  if (onSuccessCallback.empty()) return;
  // A callback may add or remove callbacks, or run the node again.
  const auto snapshot = onSuccessCallback;
  const ActionState end = _curr_state;
  for (const NodeCallback& callback : snapshot) callback(end);
}

void BaseNode::Reset() {
  _curr_state = ActionState::None;
  _prev_state = ActionState::None;
  OnReset();
}

}  // namespace ActionBehaviour
