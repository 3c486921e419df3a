#pragma once
// The one entry point for failed content loads: every loader of addressable content, data assets,
// tutorial data, level files and localisation texts hands its failure to VerifyError with a retry
// action and a response policy. True means "no error, go on"; false means the failure was taken
// over. With policy None the caller's fallback runs at once; every other policy waits for the
// player's choice in the error dialog. Until the popup layer shows that dialog, the failure is
// logged and kept, with its retry and fallback actions, in pendingErrors() for it to pick up.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/AsyncOperationHandle.h"

namespace Harrowind::Debugger {

class ErrorHandler {
 public:
  // What closing the error dialog without retrying does.
  enum class Response : int32_t {
    None = 0,              // no dialog: the fallback runs at once
    Restart = 1,           // reload the game
    ReturnToMainMenu = 2,  // go back to the "WorldMap" scene
    NeverSkip = 3,         // no close button: Retry is the only way out
    Skip = 4,              // the fallback
    Custom = 5,            // the fallback
  };

  // A failure waiting for its dialog.
  struct PendingError {
    std::string label;
    std::exception_ptr exception;
    std::function<void()> retryAction;
    Response res = Response::None;
    std::function<void()> fallbackAction;
  };

  // The handle is valid and its operation succeeded.
  static bool IsSuccessed(const Engine::AsyncOperationHandle<>& handle);

  // The operation's exception decides (a handle without one is no error).
  static bool VerifyError(const Engine::AsyncOperationHandle<>& handle, const std::string& label,
                          std::function<void()> retryAction, Response res,
                          std::function<void()> fallbackAction = nullptr);
  // A present exception is an error; it is reported first.
  static bool VerifyError(std::exception_ptr exp, const std::string& label, std::function<void()> retryAction,
                          Response res, std::function<void()> fallbackAction = nullptr);
  // `validate` returns true when there IS an error.
  static bool VerifyError(const std::function<bool()>& validate, const std::string& label,
                          std::function<void()> retryAction, Response res,
                          std::function<void()> fallbackAction = nullptr);

  // Failures that wait for the error dialog, oldest first.
  static const std::vector<PendingError>& pendingErrors();
  // Hands the waiting failures over (to the dialog) and forgets them.
  static std::vector<PendingError> TakePendingErrors();

 private:
  static bool TakeOver(std::exception_ptr exp, const std::string& label, std::function<void()> retryAction,
                       Response res, std::function<void()> fallbackAction);
};

}  // namespace Harrowind::Debugger
