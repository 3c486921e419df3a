#pragma once
// The one entry point for failed content loads: every loader of addressable content, data assets,
// tutorial data, level files and localisation texts hands its failure to VerifyError with a retry
// action and a response policy. True means "no error, go on"; false means the failure was taken
// over. With policy None the caller's fallback runs at once; every other policy shows the error
// dialog ("Error", the message, "Retry"), whose Retry runs the retry action and whose close button
// runs the policy's close action. The dialog belongs to the popup layer, which registers itself
// through SetDialogs; until it has, failures are logged and kept in pendingErrors() and shown as
// soon as it registers. When it cannot make a dialog, the retry runs after a notice instead. In
// batch mode (no one to answer) a failure whose dialog offers only a retry, a restart or the map
// ends the run with a failing exit code and one line on stderr.
//
// The component (made on demand) keeps the open error dialogs, listens to the engine log for
// not-implemented exceptions, frees memory on a low-memory notice, and keeps the newest
// LogMessage breadcrumb for the support e-mail.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "foundation/diagnostics/LogMessage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/AsyncOperationHandle.h"

namespace Harrowind::Debugger {

class ErrorHandler : public Utilities::SingletonMono<ErrorHandler> {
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

  // What the dialog shows and does.
  struct ErrorDialog {
    std::string title;
    std::string message;
    std::string buttonText;
    bool hideClose = false;
    std::function<void()> retryAction;  // the button: closes the dialog, then retries
    std::function<void()> closeAction;  // the close button; may be empty
    // To be called once with the dialog when it is destroyed.
    std::function<void(const Engine::Component* dialog)> onClosed;
  };

  // What the handler needs of the popup layer, which implements it.
  class IErrorDialogs {
   public:
    virtual ~IErrorDialogs() = default;
    // The localised text of the id, or the fallback.
    virtual std::string Localize(const std::string& id, const std::string& fallback) = 0;
    // Opens the dialog; null when none could be made.
    virtual Engine::Component* ShowErrorDialog(const ErrorDialog& dialog) = 0;
    virtual void RestartGame() = 0;
    virtual void ReturnToMainMenu() = 0;
    // Drops every queued popup.
    virtual void CancelScheduledPopups() = 0;
  };

  // How long a retry waits when no dialog could be shown, in seconds of game time.
  static constexpr float RetryWithoutDialogDelay = 1.0f;

  // Registers the popup layer (null removes it) and shows the failures that waited for it.
  static void SetDialogs(std::shared_ptr<IErrorDialogs> dialogs);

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

  // The error dialogs that VerifyError opened and that are still open, oldest first.
  std::vector<Engine::Ref<Engine::Component>> lstMessages;
  // Game time until which a further low-memory notice frees nothing.
  static inline float lastTimeLowMemory = 0.0f;
  LogMessage lastMessage{"0", "initializing..", LogMessage::Cmd::None};

  // The newest open error dialog; null without a handler or dialog.
  static Engine::Component* lastErrorMsg();
  // "<level name> | <message>" of the breadcrumb; empty without a handler.
  static std::string lastPlaceWorkOn();

  void AddMessageBox(Engine::Component* msg);
  void RemoveMessageBox(const Engine::Component* msg);
  static void CleanMemory();
  void OnLowMemory();
  void HandleException(const std::string& logString, const std::string& stackTrace, Engine::LogType type);
  void UpdateDebugText(const LogMessage* msg);

 protected:
  void Start() override;

 private:
  static bool TakeOver(std::exception_ptr exp, const std::string& label, std::function<void()> retryAction,
                       Response res, std::function<void()> fallbackAction);
  static void ShowDialog(IErrorDialogs& dialogs, PendingError failure);
};

}  // namespace Harrowind::Debugger
