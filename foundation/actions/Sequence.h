#pragma once
// Runs its children one after another: a child that answers Running is executed again each frame
// until it finishes; a child's Fail, Error or None ends the sequence at that child with that
// answer (a later execution starts again at that child). Missing or self-referring children give
// Error. An empty sequence answers Success.
#include <cstdint>
#include <memory>

#include "foundation/actions/FlowNode.h"

namespace ActionBehaviour {

class Sequence : public FlowNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Sequence>(*this); }

  Sequence() = default;
  Sequence(const Sequence& other) : FlowNode(other) {}

  ActionState UpdateSequence();
  int32_t index() const { return m_index; }

 protected:
  ActionState UpdateChildren() override { return UpdateSequence(); }
  bool CanStep() const override { return m_index < static_cast<int32_t>(childNodes.size()); }
  void OnReset() override;

 private:
  int32_t m_index = 0;
};

}  // namespace ActionBehaviour
