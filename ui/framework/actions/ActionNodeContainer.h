#pragma once
// Names action nodes of a screen or template by label ("open", "closing", "Toggle Bonus" ...) so
// that code finds and runs them without holding each one; screens also use the found node's
// object as a labelled anchor. Labels need not be unique: the first chunk with a label wins.
//
//   container->ExecuteThen("open", [this](ActionState end) { OnOpened(end); });
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/actions/NodeCallback.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV {

class ActionNodeContainer : public Engine::Cloneable<ActionNodeContainer, ActionBehaviour::ActionNode> {
 public:
  struct Chunk {
    std::string label;
    Engine::Ref<ActionBehaviour::BaseNode> actionNode;
  };

  std::vector<Chunk> actionList;

  void RemapReferences(const Engine::CloneMap& map) override;

  // The node of the first chunk with exactly this label, or none.
  ActionBehaviour::BaseNode* GetNode(const std::string& label) const;
  // The first chunk's node as a T; none when that node is another class (later chunks are not
  // looked at).
  template <typename T>
  T* GetNode(const std::string& label) const {
    return dynamic_cast<T*>(GetNode(label));
  }
  void AddActionNode(const std::string& label, ActionBehaviour::BaseNode* node);
  // Takes the other container's chunks (sharing their nodes); an empty one changes nothing.
  void Copy(const ActionNodeContainer& other);
  void Clear() { actionList.clear(); }

  // Runs the labelled node from reset, or does nothing and answers false without one.
  bool ExecuteInvoke(const std::string& label) const;
  // Runs the labelled node through ExecuteThen; the callback hears its end state. A node that
  // fails in its first update never calls its success callbacks, so the callback is called then
  // too, with that state. False (and no call) when no chunk has the label.
  bool ExecuteThen(const std::string& label, const ActionBehaviour::NodeCallback& callback) const;
};

}  // namespace Harrowind::TQV
