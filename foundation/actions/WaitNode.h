#pragma once
// Lets `second` seconds of game time pass (scaled by the time scale; at least until the next
// frame). The first execution starts the wait and answers Running; the node turns Success when
// the wait ends, and a caller hears it at its next execution. With `autoReset` a Success is
// answered once and the node is None again, ready for a new wait.
//
// A reset forgets the wait under way without stopping it: that wait still ends at its own
// deadline and sets the node Success, whatever has happened in between.
#include <memory>
#include "foundation/actions/ActionNode.h"
#include "platform/engine/Routine.h"

namespace ActionBehaviour {

class WaitNode : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WaitNode>(*this); }

  float second = 0.0f;
  bool autoReset = false;

  WaitNode() = default;
  // A copy has no wait under way.
  WaitNode(const WaitNode& other) : ActionNode(other), second(other.second), autoReset(other.autoReset) {}

  bool isWaiting() const { return static_cast<bool>(m_working); }

 protected:
  ActionState OnUpdate() override;
  void OnPostUpdate() override;
  void OnReset() override { m_working = {}; }

 private:
  Engine::Routine Wait();

  Engine::RoutineHandle m_working;
};

}  // namespace ActionBehaviour
