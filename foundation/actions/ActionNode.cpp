/*
 * Supplies a node's default update and the shared log line.
 */
#include "foundation/actions/ActionNode.h"

#include <string>

namespace ActionBehaviour {

ActionNode::LogMode ActionNode::m_LogMode = ActionNode::LogMode::All;

ActionState ActionNode::OnUpdate() {
  // A node still at None answers Success; Fail, Running, Error and an earlier Success come back as
  // they are.
  return state() == ActionState::None ? ActionState::Success : state();
}

void ActionNode::Log(Engine::LogType type, std::string_view text) {
  if (m_LogMode != LogMode::All) return;
  const std::string line = "[ActionNode] " + std::string(text);
  if (type == Engine::LogType::Error) {
    Engine::Debug::LogError(line);
  } else {
    Engine::Debug::Log(line);
  }
}

}  // namespace ActionBehaviour
