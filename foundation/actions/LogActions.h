#pragma once
// Log leaf actions: Comment writes its text when executed; LogAction writes nothing when
// executed (LogWrite writes its line, optionally wrapped in a colour tag, when code calls it).
#include <memory>
#include <string>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"

namespace ActionBehaviour {

class Comment : public Engine::Cloneable<Comment, InstantAction> {
 public:

  std::string logText;

 protected:
  void Work() override;
};

class LogAction : public Engine::Cloneable<LogAction, ActionNode> {
 public:

  bool logHide = false;
  bool isColor = false;
  Engine::Color color = Engine::Color::white();
  std::string logString;

  // logString, or "<color=#RRGGBB>logString</color>" when isColor is set.
  void LogWrite() const;

 protected:
  ActionState OnUpdate() override;
};

}  // namespace ActionBehaviour
