/*
 * Looks variables up by scanning from the front.
 */
#include "foundation/actions/ActionVarsContainer.h"

namespace ActionBehaviour {

BaseVar* ActionVarsContainer::GetVar(std::string_view label) const {
  for (const Chunk& chunk : actionList) {
    if (chunk.label == label) return chunk.variable.get();
  }
  return nullptr;
}

// Replaces the whole list, so entries held before are dropped; copying from itself changes
// nothing.
void ActionVarsContainer::Copy(const ActionVarsContainer* other) {
  if (other == nullptr || other == this) return;
  actionList = other->actionList;
}

}  // namespace ActionBehaviour
