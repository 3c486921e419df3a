#pragma once
// Nodes that run other nodes: Execute runs one node (reporting `response` instead of its answer
// when that is set), ExecuteNodes runs a list one after another and reports only its own state.
// Both execute their nodes with reset, so running them again restarts what they run.
//
// The class name Execute hides the inherited member of the same name: on an Execute (and on the
// starters that derive from it) call BaseNode::Execute(reset), or ExecuteInvoke().
#include <memory>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace ActionBehaviour {

class Execute : public Engine::Cloneable<Execute, ActionNode> {
 public:

  Engine::Ref<ActionNode> Node;
  // When not None, reported instead of the node's own answer.
  ActionState response = ActionState::None;

  void DebugRun() { BaseNode::Execute(true); }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Node); }

 protected:
  ActionState OnUpdate() override;
  void OnReset() override;
};

class ExecuteNodes : public Engine::Cloneable<ExecuteNodes, ActionNode> {
 public:

  std::vector<Engine::Ref<ActionNode>> Nodes;

  void DebugRun() { BaseNode::Execute(true); }
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, Nodes); }

 protected:
  // Runs every entry with reset and answers its own state; a missing or self-referring entry
  // stops the run with Error.
  ActionState OnUpdate() override;
  void OnReset() override;
};

}  // namespace ActionBehaviour
