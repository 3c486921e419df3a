#pragma once
// Runs its children in order `loop` times, or without end when `isInifinity` is set; each pass
// resets the children and starts again. Only its own routine moves it while it is Running (an
// execution by a caller then answers Running without stepping). An endless repeat whose pass ran
// entirely within one frame waits for the next frame before the next pass, so that it never
// holds up the frame.
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/actions/FlowNode.h"

namespace ActionBehaviour {

class Repeat : public FlowNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Repeat>(*this); }

  bool isInifinity = false;
  int32_t loop = 1;

  Repeat() = default;
  Repeat(const Repeat& other) : FlowNode(other), isInifinity(other.isInifinity), loop(other.loop) {}

  void SetLoop(int32_t count) { loop = count; }
  ActionState UpdateSequence();

  int32_t index() const { return m_index; }
  int32_t count() const { return m_count; }

 protected:
  bool ActsOn(ActionState current) const override { return ActsOnNoneOrSuccess(current); }
  ActionState Precheck() override;
  ActionState UpdateChildren() override { return UpdateSequence(); }
  bool CanStep() const override { return m_index < static_cast<int32_t>(childNodes.size()); }
  void OnReset() override;

 private:
  int32_t m_index = 0;
  int32_t m_count = 0;
  // The frame in which the current pass began.
  std::optional<int32_t> m_passStartFrame;
};

}  // namespace ActionBehaviour
