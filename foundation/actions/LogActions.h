#pragma once
// Log leaf actions: Comment writes its text when executed; LogAction writes nothing when
// executed (LogWrite writes its line, optionally wrapped in a colour tag, when code calls it).
#include <memory>
#include <string>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/Color.h"

namespace ActionBehaviour {

class Comment : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Comment>(*this); }

  std::string logText;

 protected:
  void Work() override;
};

class LogAction : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LogAction>(*this); }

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
