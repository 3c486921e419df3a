#pragma once
// The base of every action and flow node of the action graph, and its static log switch. Node
// fields that point at other nodes are Engine::Ref handles set in the scene; a missing one reads
// absent.
//
// When a node acts: instant leaf actions act on None or Success (in Fail, Running or Error they
// answer that state unchanged); Execute, ExecuteNodes, Sequence, Parallel and leaf actions that
// take several frames act on None, Success or Running. ActsOnNoneOrSuccess and
// ActsOnNoneSuccessOrRunning name the two rules.
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "foundation/actions/BaseNode.h"
#include "platform/engine/Debug.h"

namespace ActionBehaviour {

class ActionNode : public BaseNode {
 public:
  enum class LogMode { All = 0, JustErrors = 1 };
  static LogMode m_LogMode;

  // "[ActionNode] <text>": an error line for the error type, else a plain line; only while
  // m_LogMode is All.
  static void Log(Engine::LogType type, std::string_view text);

 protected:
  ActionState OnUpdate() override;

  static bool ActsOnNoneOrSuccess(ActionState s) { return s == ActionState::None || s == ActionState::Success; }
  static bool ActsOnNoneSuccessOrRunning(ActionState s) { return ActsOnNoneOrSuccess(s) || s == ActionState::Running; }
};

// The typed form: answers agentType with T and offers the node viewed as a T.
template <typename T>
class ActionNodeOf : public ActionNode {
 public:
  std::type_index agentType() const override { return typeid(T); }
  T* typedAgent() { return dynamic_cast<T*>(this); }
};

}  // namespace ActionBehaviour
