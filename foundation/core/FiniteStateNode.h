#pragma once
// One state of a component state machine: the node registered under a value of the machine's
// enumeration, with its enter, leave, per-frame and reset steps.

namespace Harrowind::Utilities {

template <typename T>
class FiniteStateNode {
 public:
  explicit FiniteStateNode(T state) : State(state) {}
  virtual ~FiniteStateNode() = default;

  T State;

  virtual void OnEnter() = 0;
  virtual void OnLeave() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnReset() = 0;
};

}  // namespace Harrowind::Utilities
