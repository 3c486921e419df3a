#pragma once
// The action that asks the application to quit.
#include <cstdint>
#include <memory>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/Application.h"

namespace Harrowind::TQV {

class ApplicationQuit : public ActionBehaviour::InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ApplicationQuit>(*this); }

  // What the program ends with.
  int32_t exitCode = 0;

 protected:
  void Work() override { Engine::Application::Quit(exitCode); }
};

}  // namespace Harrowind::TQV
