#pragma once
// The error handler's dialog, built on the message box: the foundation's error handler cannot
// reach the popup layer, so this side registers itself with it (Install) and opens the one error
// dialog for it, restarts the game or returns to the map when the player closes the dialog.
#include <string>

#include "foundation/diagnostics/ErrorHandler.h"

namespace UISystem {

class ErrorDialogs : public Harrowind::Debugger::ErrorHandler::IErrorDialogs {
 public:
  // Makes the error handler (kept for the run) and registers a new instance with it; failures
  // waiting for a dialog show now.
  static void Install();

  std::string Localize(const std::string& id, const std::string& fallback) override;
  Engine::Component* ShowErrorDialog(const Harrowind::Debugger::ErrorHandler::ErrorDialog& dialog) override;
  void RestartGame() override;
  void ReturnToMainMenu() override;
  void CancelScheduledPopups() override;
};

}  // namespace UISystem
