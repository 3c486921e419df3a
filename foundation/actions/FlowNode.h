#pragma once
// What Sequence, Parallel and Repeat share: an ordered array of child nodes, and the routine that
// carries the node across frames. When its update finds a child Running, the node starts a
// routine on its own object that updates it again once per frame (its first step at once) until
// the answer is no longer Running, and then calls the node's callbacks with the state it ended in.
// The routine's record stays afterwards: while it is there and done, every execution evaluates
// again whatever the state. Resetting stops the routine, drops the record and resets the
// children, but leaves the node's own state.
#include <memory>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/AsyncProcessing.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ActionBehaviour {

class FlowNode : public ActionNode {
 public:
  std::vector<Engine::Ref<ActionNode>> childNodes;

  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, childNodes); }

  const std::vector<Engine::Ref<ActionNode>>& Children() const { return childNodes; }
  // Resets every child that is present (not this node itself).
  void ResetChildren();
  // The record of the routine under way or ended, or null.
  const AsyncProcessing* asyncRecord() const { return async.get(); }

 protected:
  FlowNode() = default;
  // A copy starts afresh: no routine record.
  FlowNode(const FlowNode& other) : ActionNode(other), childNodes(other.childNodes) {}

  ActionState OnUpdate() override;
  void OnReset() override;

  // The node's state rule (outside it, an execution answers the state unchanged).
  virtual bool ActsOn(ActionState current) const { return ActsOnNoneSuccessOrRunning(current); }
  // An answer given before any child runs, or None to go on.
  virtual ActionState Precheck() { return ActionState::None; }
  // One update of the children.
  virtual ActionState UpdateChildren() = 0;
  // Whether a routine step updates the children.
  virtual bool CanStep() const { return true; }
  // A child that is missing or is this node.
  bool IsBadChild(const ActionNode* child) const { return child == nullptr || child == this; }

 private:
  Engine::Routine Carry(std::shared_ptr<AsyncProcessing> record);

  std::shared_ptr<AsyncProcessing> async;
};

}  // namespace ActionBehaviour
