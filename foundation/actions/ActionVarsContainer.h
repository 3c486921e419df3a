#pragma once
// A labelled list of action-graph variables, so that code and other nodes can find a variable by
// its label (a live event's progress animation reads its speed this way). Labels may repeat; a
// lookup finds the first.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/BaseVar.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace ActionBehaviour {

class ActionVarsContainer : public Engine::Cloneable<ActionVarsContainer, ActionNode> {
 public:

  struct Chunk {
    std::string label;
    Engine::Ref<BaseVar> variable;
  };

  std::vector<Chunk> actionList;
  void RemapReferences(const Engine::CloneMap& map) override {
    for (Chunk& chunk : actionList) map.Remap(chunk.variable);
  }

  void Clear() { actionList.clear(); }
  void AddVar(std::string label, BaseVar* variable) { actionList.push_back({std::move(label), variable}); }
  // The variable of the first entry with this label, or null.
  BaseVar* GetVar(std::string_view label) const;
  // The first entry's variable when it is a T; null otherwise (later entries are not looked at).
  template <typename T>
  T* GetVar(std::string_view label) const {
    for (const Chunk& chunk : actionList) {
      if (chunk.label == label) return dynamic_cast<T*>(chunk.variable.get());
    }
    return nullptr;
  }
  // Takes every entry of `other` in order, sharing its variables; nothing when `other` is missing.
  void Copy(const ActionVarsContainer* other);
};

}  // namespace ActionBehaviour
