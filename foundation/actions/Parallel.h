#pragma once
// Runs all its children side by side: every child is executed at every step, finished ones too,
// and the answer is the first one that is not Success, in child order (Error for a missing or
// self-referring child), or Success. It never stops early.
#include <memory>
#include "foundation/actions/FlowNode.h"

namespace ActionBehaviour {

class Parallel : public FlowNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Parallel>(*this); }

  Parallel() = default;
  Parallel(const Parallel& other) : FlowNode(other) {}

  ActionState UpdateParallel();

 protected:
  ActionState UpdateChildren() override { return UpdateParallel(); }
};

}  // namespace ActionBehaviour
