#include "foundation/diagnostics/ErrorHandler.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace Harrowind::Debugger {

namespace {
std::vector<ErrorHandler::PendingError>& Pending() {
  static std::vector<ErrorHandler::PendingError> pending;
  static const bool resetHooked = [] {
    Engine::Runtime::AddResetHandler([] { Pending().clear(); });
    return true;
  }();
  (void)resetHooked;
  return pending;
}
}  // namespace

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
  Engine::Debug::LogError("Error: cannot load content (" + label + "); waiting for the player to retry");
  Pending().push_back({label, exp, std::move(retryAction), res, std::move(fallbackAction)});
  return false;
}

const std::vector<ErrorHandler::PendingError>& ErrorHandler::pendingErrors() { return Pending(); }

std::vector<ErrorHandler::PendingError> ErrorHandler::TakePendingErrors() {
  std::vector<PendingError> taken;
  taken.swap(Pending());
  return taken;
}

}  // namespace Harrowind::Debugger
