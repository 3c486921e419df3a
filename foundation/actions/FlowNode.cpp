#include "foundation/actions/FlowNode.h"

namespace ActionBehaviour {

void FlowNode::ResetChildren() {
  for (const auto& child : childNodes) {
    // A node listed as its own child answers Error when run; resetting it must not recurse.
    ActionNode* node = child.get();
    if (node != nullptr && node != this) node->Reset();
  }
}

ActionState FlowNode::OnUpdate() {
  const bool evaluateAgain = async && async->isDone();
  if (!evaluateAgain && !ActsOn(state())) return state();
  if (const ActionState early = Precheck(); early != ActionState::None) return early;

  const ActionState result = UpdateChildren();
  SetState(result);
  if (result != ActionState::Running) return result;
  if (async) return ActionState::Running;

  // The record exists before the routine's first step, which may already finish it.
  auto record = std::make_shared<AsyncProcessing>(Engine::RoutineHandle{});
  record->onCompleted.Add([this] { OnSuccess(); });
  async = record;
  const Engine::RoutineHandle handle = StartRoutine(Carry(record));
  if (!record->isDone()) record->backgroundWorking = handle;
  return state();
}

Engine::Routine FlowNode::Carry(std::shared_ptr<AsyncProcessing> record) {
  while (CanStep()) {
    const ActionState result = UpdateChildren();
    SetState(result);
    if (result != ActionState::Running) break;
    co_await Engine::Wait::NextFrame();
  }
  // The record is held here, so a callback that restarts the node cannot pull it away.
  record->SetIsDone(true);
}

void FlowNode::OnReset() {
  if (async) {
    if (async->backgroundWorking) StopRoutine(async->backgroundWorking);
    async.reset();
  }
  ResetChildren();
}

}  // namespace ActionBehaviour
