#include "foundation/diagnostics/ErrorHandler.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "foundation/core/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"

namespace Harrowind::Debugger {

namespace {

struct HandlerState {
  std::vector<ErrorHandler::PendingError> pending;
  std::shared_ptr<ErrorHandler::IErrorDialogs> dialogs;
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token logToken = 0;
  // The handler's own reports on their way back through the log.
  std::vector<std::string> ownReports;
};

// One state per engine run.
HandlerState& State() {
  static HandlerState state;
  static const bool resetHooked = [] {
    Engine::Runtime::AddResetHandler([] {
      State() = HandlerState();
      ErrorHandler::lastTimeLowMemory = 0.0f;
    });
    return true;
  }();
  (void)resetHooked;
  return state;
}

std::vector<ErrorHandler::PendingError>& Pending() { return State().pending; }

// A not-implemented feature reached at run time, as the crash reporter records it.
class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace

void ErrorHandler::SetDialogs(std::shared_ptr<IErrorDialogs> dialogs) {
  State().dialogs = std::move(dialogs);
  if (!State().dialogs) return;
  for (PendingError& failure : TakePendingErrors()) ShowDialog(*State().dialogs, std::move(failure));
}

bool ErrorHandler::IsSuccessed(const Engine::AsyncOperationHandle<>& handle) {
  return handle.IsValid() && handle.Status() == Engine::AsyncOperationStatus::Succeeded;
}

bool ErrorHandler::VerifyError(const Engine::AsyncOperationHandle<>& handle, const std::string& label,
                               std::function<void()> retryAction, Response res,
                               std::function<void()> fallbackAction) {
  return VerifyError(handle.OperationException(), label, std::move(retryAction), res, std::move(fallbackAction));
}

bool ErrorHandler::VerifyError(std::exception_ptr exp, const std::string& label, std::function<void()> retryAction,
                               Response res, std::function<void()> fallbackAction) {
  if (exp) {
    // What the crash reporter receives: where, then the exception.
    Engine::Debug::Log("at:" + label);
    Engine::Debug::LogException(exp);
  }
  if (!exp) return true;
  return TakeOver(exp, label, std::move(retryAction), res, std::move(fallbackAction));
}

bool ErrorHandler::VerifyError(const std::function<bool()>& validate, const std::string& label,
                               std::function<void()> retryAction, Response res,
                               std::function<void()> fallbackAction) {
  if (!validate || !validate()) return true;
  return TakeOver(nullptr, label, std::move(retryAction), res, std::move(fallbackAction));
}

bool ErrorHandler::TakeOver(std::exception_ptr exp, const std::string& label, std::function<void()> retryAction,
                            Response res, std::function<void()> fallbackAction) {
  if (res == Response::None) {
    if (fallbackAction) fallbackAction();
    return false;
  }
  // No one can answer a dialog that only retries or leaves the screen: the run ends, saying what
  // could not be loaded, instead of waiting for ever.
  if (Engine::Application::isBatchMode() &&
      (res == Response::NeverSkip || res == Response::ReturnToMainMenu || res == Response::Restart)) {
    std::cerr << "dwimbles: stopped: cannot load " << label << ": "
              << (exp ? Engine::ExceptionMessage(exp) : std::string("it cannot be read")) << std::endl;
    Engine::Application::Quit(1);
    return false;
  }
  PendingError failure{label, exp, std::move(retryAction), res, std::move(fallbackAction)};
  if (const std::shared_ptr<IErrorDialogs> dialogs = State().dialogs) {
    ShowDialog(*dialogs, std::move(failure));
    return false;
  }
  Engine::Debug::LogError("Error: cannot load content (" + label + "); waiting for the player to retry");
  Pending().push_back(std::move(failure));
  return false;
}

void ErrorHandler::ShowDialog(IErrorDialogs& dialogs, PendingError failure) {
  ErrorDialog dialog;
  dialog.title = dialogs.Localize("id_ui_208", "Error");
  const std::string message =
      dialogs.Localize("id_ui_207", "Unknown error. Cannot download content. Please try again.");
  try {
    dialog.message = System::Format(message, failure.label);
  } catch (const System::FormatException&) {
    // A translation with a broken placeholder still tells the player something.
    dialog.message = message;
  }
  dialog.buttonText = dialogs.Localize("id_string_27", "Retry");
  dialog.retryAction = failure.retryAction;
  switch (failure.res) {
    case Response::Restart:
      dialog.closeAction = [] {
        if (State().dialogs) State().dialogs->RestartGame();
      };
      break;
    case Response::ReturnToMainMenu:
      dialog.closeAction = [] {
        if (State().dialogs) State().dialogs->ReturnToMainMenu();
      };
      break;
    case Response::NeverSkip:
      dialog.hideClose = true;
      break;
    case Response::Skip:
    case Response::Custom:
      dialog.closeAction = failure.fallbackAction;
      break;
    default:
      break;
  }
  dialog.onClosed = [](const Engine::Component* box) {
    if (ErrorHandler* handler = Instance()) handler->RemoveMessageBox(box);
  };

  if (Engine::Component* box = dialogs.ShowErrorDialog(dialog)) {
    if (ErrorHandler* handler = SafeInstance()) handler->AddMessageBox(box);
    return;
  }
  // No dialog to wait on: the player cannot choose, so the load is tried again after a notice
  // (or, with nothing to retry, the caller's fallback tells the caller).
  if (failure.retryAction) {
    Engine::Debug::LogWarning("No error dialog for " + failure.label + "; retrying");
    Harrowind::Utilities::Timer::WaitTime(RetryWithoutDialogDelay, failure.retryAction);
  } else if (failure.fallbackAction) {
    Engine::Debug::LogWarning("No error dialog for " + failure.label + "; giving up");
    failure.fallbackAction();
  } else {
    Engine::Debug::LogError("No error dialog for " + failure.label);
  }
}

const std::vector<ErrorHandler::PendingError>& ErrorHandler::pendingErrors() { return Pending(); }

std::vector<ErrorHandler::PendingError> ErrorHandler::TakePendingErrors() {
  std::vector<PendingError> taken;
  taken.swap(Pending());
  return taken;
}

Engine::Component* ErrorHandler::lastErrorMsg() {
  ErrorHandler* handler = Instance();
  if (handler == nullptr) return nullptr;
  for (auto it = handler->lstMessages.rbegin(); it != handler->lstMessages.rend(); ++it) {
    if (*it) return it->get();
  }
  return nullptr;
}

std::string ErrorHandler::lastPlaceWorkOn() {
  ErrorHandler* handler = Instance();
  if (handler == nullptr) return "";
  return handler->lastMessage.szLevelName + " | " + handler->lastMessage.szMessage;
}

void ErrorHandler::AddMessageBox(Engine::Component* msg) {
  if (msg != nullptr) lstMessages.emplace_back(msg);
}

void ErrorHandler::RemoveMessageBox(const Engine::Component* msg) {
  if (msg == nullptr) return;
  const auto it = std::find_if(lstMessages.begin(), lstMessages.end(),
                               [msg](const Engine::Ref<Engine::Component>& entry) { return entry.get() == msg; });
  if (it != lstMessages.end()) lstMessages.erase(it);
  // A box whose destroy has already taken effect reads empty; it is gone all the same.
  std::erase_if(lstMessages, [](const Engine::Ref<Engine::Component>& entry) { return !entry; });
}

void ErrorHandler::CleanMemory() {
  // Assets are shared and go as soon as nothing holds them: there is no collector to run and no
  // unreferenced asset left to unload.
}

void ErrorHandler::OnLowMemory() {
  Engine::Debug::LogWarning("Low Memory");
  const float now = Engine::Time::time();
  if (now <= lastTimeLowMemory) return;
  lastTimeLowMemory = now + 1.0f;
  CleanMemory();
  LogMessage::Publish("Low Memory");
}

void ErrorHandler::HandleException(const std::string& logString, const std::string& stackTrace,
                                   Engine::LogType type) {
  if (type != Engine::LogType::Exception) return;
  HandlerState& state = State();
  // The report below comes back through the log as an exception; it is not reported again.
  if (const auto own = std::find(state.ownReports.begin(), state.ownReports.end(), logString);
      own != state.ownReports.end()) {
    state.ownReports.erase(own);
    return;
  }
  if (logString.rfind("NotImplementedException", 0) != 0) return;
  // Listeners cannot hear what is logged while they are being called: the report goes out from
  // the main-thread queue, at the start of the next frame.
  const std::string report = stackTrace.empty() ? logString : stackTrace;
  state.ownReports.push_back(report);
  Engine::MainThread::Post([report] { Engine::Debug::LogException(NotImplementedException(report)); });
  if (state.dialogs) state.dialogs->CancelScheduledPopups();
}

void ErrorHandler::UpdateDebugText(const LogMessage* msg) {
  if (msg == nullptr) return;
  if (!msg->szLevelName.empty()) lastMessage.szLevelName = msg->szLevelName;
  if (!msg->szMessage.empty()) lastMessage.szMessage = msg->szMessage;
}

void ErrorHandler::Start() {
  HandlerState& state = State();
  if (state.logToken == 0) {
    // Stays for the run; it uses no state of this component.
    state.logToken = Engine::Application::logMessageReceived.Add(
        [](const std::string& logString, const std::string& stackTrace, Engine::LogType type) {
          if (ErrorHandler* handler = Instance()) handler->HandleException(logString, stackTrace, type);
        });
  }
  Rx::MessageBroker::Default()
      .Receive<LogMessage>()
      .Subscribe([this](const LogMessage& message) { UpdateDebugText(&message); })
      .AddTo(this);
}

}  // namespace Harrowind::Debugger
