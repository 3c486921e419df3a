#pragma once
// The base of the leaf actions that finish within the call: in None or Success they do their
// work and answer Success (executed again, they work again); in Fail, Running or Error they do
// nothing and answer that state.
#include "foundation/actions/ActionNode.h"

namespace ActionBehaviour {

class InstantAction : public ActionNode {
 protected:
  virtual void Work() = 0;

  ActionState OnUpdate() override {
    if (!ActsOnNoneOrSuccess(state())) return state();
    Work();
    return ActionState::Success;
  }
};

}  // namespace ActionBehaviour
