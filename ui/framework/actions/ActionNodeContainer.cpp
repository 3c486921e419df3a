/*
 * Keeps labelled references to action nodes and runs them on request. Both Execute methods go
 * through GetNode, which scans the list from the front.
 */
#include "ui/framework/actions/ActionNodeContainer.h"

#include <algorithm>

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;
using ActionBehaviour::BaseNode;

// Points a cloned container at the cloned nodes instead of the original's.
void ActionNodeContainer::RemapReferences(const Engine::CloneMap& map) {
  for (Chunk& chunk : actionList) map.Remap(chunk.actionNode);
}

// A chunk whose node is null gives the same answer as a missing label, so the Execute methods
// return false for both.
BaseNode* ActionNodeContainer::GetNode(const std::string& label) const {
  const auto it = std::find_if(actionList.begin(), actionList.end(), [&](const Chunk& c) { return c.label == label; });
  return it == actionList.end() ? nullptr : it->actionNode.get();
}

void ActionNodeContainer::AddActionNode(const std::string& label, BaseNode* node) {
  actionList.push_back({label, Engine::Ref<BaseNode>(node)});
}

void ActionNodeContainer::Copy(const ActionNodeContainer& other) {
  if (other.actionList.empty()) return;
  actionList = other.actionList;
}

bool ActionNodeContainer::ExecuteInvoke(const std::string& label) const {
  BaseNode* node = GetNode(label);
  if (node == nullptr) return false;
  node->ExecuteInvoke();
  return true;
}

bool ActionNodeContainer::ExecuteThen(const std::string& label, const ActionBehaviour::NodeCallback& callback) const {
  BaseNode* node = GetNode(label);
  if (node == nullptr) return false;
  node->ExecuteThen(callback, false);
  // Read straight after the start, so only a failure inside that call is reported here; a node
  // still running is left to its own callbacks.
  const ActionState end = node->state();
  if (end == ActionState::Fail || end == ActionState::Error) {
    Log(Engine::LogType::Warning,
        "chunk \"" + label + "\" ended at once in state " + std::to_string(static_cast<int>(end)));
    if (callback) callback(end);
  }
  return true;
}

}  // namespace Harrowind::TQV
