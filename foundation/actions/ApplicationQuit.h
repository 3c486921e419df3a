#pragma once
// The action that asks the application to quit.
#include <cstdint>
#include <memory>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/Application.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV {

class ApplicationQuit : public Engine::Cloneable<ApplicationQuit, ActionBehaviour::InstantAction> {
 public:

  // What the program ends with.
  int32_t exitCode = 0;

 protected:
  void Work() override { Engine::Application::Quit(exitCode); }
};

}  // namespace Harrowind::TQV
