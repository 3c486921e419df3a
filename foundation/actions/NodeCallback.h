#pragma once
// A completion callback registered on an action-graph node. A flow node that runs across frames
// calls its callbacks when its routine ends, whatever state it ended in, so a callback may take
// the node's end state to tell a failure from a success; a parameterless one is simply called.
// Copies share one identity: pass the same NodeCallback again to remove or replace a
// registration (a fresh lambda is a new registration).
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/actions/ActionState.h"

namespace ActionBehaviour {

class NodeCallback {
 public:
  NodeCallback() = default;
  // Implicit, so that a lambda passes where a callback is expected.
  template <typename F>
    requires std::is_invocable_v<F&, ActionState> && (!std::is_same_v<std::decay_t<F>, NodeCallback>)
  NodeCallback(F call)  // NOLINT
      : call_(std::make_shared<const std::function<void(ActionState)>>(std::move(call))) {}
  template <typename F>
    requires std::is_invocable_v<F&> && (!std::is_invocable_v<F&, ActionState>) &&
             (!std::is_same_v<std::decay_t<F>, NodeCallback>)
  NodeCallback(F call)  // NOLINT
      : call_(std::make_shared<const std::function<void(ActionState)>>(
            [inner = std::move(call)](ActionState) mutable { inner(); })) {}

  void operator()(ActionState endState) const {
    if (call_ && *call_) (*call_)(endState);
  }
  explicit operator bool() const { return call_ != nullptr; }
  // The same registration.
  bool operator==(const NodeCallback& other) const { return call_ == other.call_; }

 private:
  std::shared_ptr<const std::function<void(ActionState)>> call_;
};

}  // namespace ActionBehaviour
