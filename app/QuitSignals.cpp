#include "app/QuitSignals.h"

#include <csignal>

#include "platform/engine/Application.h"

namespace Dwimbles {

namespace {
void OnQuitSignal(int) { Engine::Application::QuitFromSignal(); }
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The handler is set back to the default once it has run, so the next signal ends the program.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace Dwimbles
