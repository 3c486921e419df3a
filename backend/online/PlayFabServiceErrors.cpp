// What the player sees and what is reported when a call of the online account fails.
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backend/online/PlayFabService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/PopupsPort.h"

namespace TQV::PlayFabService {

namespace {

constexpr const char* LostConnectionPopupClass = "LostConnectionPopup";
constexpr const char* ConfirmPopupClass = "GenericConfirmPopup";

// Falls back in two steps: with no manager, no text or an empty text it returns the fallback, or
// the id itself when no fallback was given. So id_string_25 can end as "Something went wrong",
// while id_ui_17 ends as "id_ui_17".
std::string Localized(const std::string& id, const std::string& fallback = {}) {
  GameManager* manager = GameManager::Instance();
  const std::optional<std::string> text = manager ? manager->GetlocalizeString(id) : std::nullopt;
  if (text && !text->empty()) return *text;
  return fallback.empty() ? id : fallback;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  // The separator is added only once something has been written, so {"a", "", "b"} with "|" gives
  // "a||b", but an empty first part leaves no leading separator.
  for (const auto& part : parts) joined += (joined.empty() ? "" : separator) + part;
  return joined;
}

bool TopIsConfirmPopup() {
  const auto popup = Ports::Popups().TopMostPopup();
  return popup && popup->className == ConfirmPopupClass;
}

}  // namespace

// Writes the failure to the debug log, then sets the crash reporter's keys one by one and logs the
// exception last, so that the keys are in place when it is recorded. It shows nothing to the
// player; popups are left to the callers.
void PlayFabService::OnPlayFabError(const PlayFab::PlayFabError& error, const std::string& api) {
  Engine::Debug::LogWarning("Something went wrong with PlayFab API call");
  Engine::Debug::LogError("Here's some debug information:");
  Engine::Debug::LogError(error.GenerateErrorReport());
  std::string playerId;
  // The title's user id is preferred, then the saved one, then an empty string. The account
  // service may not exist yet or may have no implementation, and an error must still be reported
  // then.
  if (const AccountService* account = AccountService::InstanceOrNull(); account && account->Implementation())
    playerId = account->TitleUserId().value_or(account->SavedUserId().value_or(""));
  Engine::Debug::LogError("PlayFabId:" + playerId);
  if (!api.empty()) Vendors::CrashReporter::SetCustomKey("PlayFabScript", api);
  if (!error.HttpStatus.empty()) Vendors::CrashReporter::SetCustomKey("HttpStatus", error.HttpStatus);
  Vendors::CrashReporter::SetCustomKey("HttpCode", std::to_string(error.HttpCode));
  const std::string codeName = PlayFab::ErrorCodeName(error.Error);
  Vendors::CrashReporter::SetCustomKey("PlayFabErrorCode", codeName);
  // For a deleted account the ids stored on the device are added too, each only if it was stored,
  // so the report can tell which account was lost.
  if (error.Error == PlayFab::PlayFabErrorCode::AccountDeleted) {
    const std::string master = Engine::PlayerPrefs::GetString("PlayFabMasterAccount", "");
    const std::string title = Engine::PlayerPrefs::GetString("PlayFabTitleAccount", "");
    if (!master.empty()) Vendors::CrashReporter::SetCustomKey("LastPlayFabMasterAccount", master);
    if (!title.empty()) Vendors::CrashReporter::SetCustomKey("LastPlayFabTitleAccount", title);
  }
  if (!error.ApiEndpoint.empty()) Vendors::CrashReporter::SetCustomKey("PlayFabApiEndpoint", error.ApiEndpoint);
  Vendors::CrashReporter::LogException(codeName + " " + error.ErrorMessage);
}

// Handles a failed request in a fixed order: custom script errors first, then the report, then the
// retry popup. A duplicate login ends it early, so the later custom errors are not logged and no
// retry is offered.
void PlayFabService::OnPlayFabServiceRequestError(const PlayFabServiceError& error, PlayFabApiRequest& request,
                                                  const PlayFabApiRequestArgs& args, std::function<void()> retryRequest) {
  // Both exits use this. A failure that carries no service error, for instance one with custom
  // errors alone, adds nothing here.
  const auto report = [&] {
    if (error.playFabError) OnPlayFabError(*error.playFabError, request.GetFunctionName());
  };
  for (const auto& custom : error.functionExecutionCustomErrors) {
    if (!custom.message.empty())
      Vendors::CrashReporter::LogException(System::Format("FunctionExecutionCustomError: {0} - {1}", custom.code, custom.message));
    if (custom.code == DUPLICATE_LOGIN) {
      DuplicateLogin();
      report();
      return;
    }
  }
  report();
  if (args.ShowRetryRequestPrompt) PopupRetryLostConnection(error, std::move(retryRequest));
}

void PlayFabService::DuplicateLogin() {
  // Set before the popup check, so the detection is remembered even when no new popup is shown.
  DuplicateLoginDetected_ = true;
  // A confirm popup already on top is left alone, so repeated duplicate-login answers do not stack
  // the same message.
  if (TopIsConfirmPopup()) return;
  ArgBundle args;
  args.PutString("Message", Localized("id_string_24"));
  args.PutBool("CanClose", true);
  Ports::Popups().TryShowPopup(ConfirmPopupClass, args);
}

void PlayFabService::PlayFabServiceLogException(const std::exception& exception) {
  Vendors::CrashReporter::LogException(exception.what());
}

// Needs error.playFabError to be set, as it is dereferenced without a check.
// PopupRetryLostConnection ensures this, because the queue's retry test refuses an error without
// one.
void PlayFabService::SendLostConnectionEvent(const PlayFabServiceError& error) {
  const PlayFab::PlayFabError& service = *error.playFabError;
  std::map<std::string, std::string> properties;
  properties["event_time"] = System::DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss");
  properties["playfab_error_code"] = std::to_string(static_cast<int32_t>(service.Error));
  properties["playfab_api"] = service.ApiEndpoint;
  properties["playfab_error_msg"] = service.ErrorMessage;
  properties["playfab_http_status"] = service.HttpStatus;
  properties["playfab_http_code"] = std::to_string(service.HttpCode);
  if (error.legacyScriptError) {
    // Script errors become one property, code before message: codes 5 and 7 with messages A and B
    // give "5 A, 7 B".
    std::vector<std::string> lines;
    for (const auto& e : error.legacyScriptError->errors) lines.push_back(std::to_string(e.Code) + " " + e.Message);
    properties["playfab_script_error"] = Joined(lines, ", ");
  }
  if (error.legacyScriptExecutionError) {
    properties["playfab_exec_error_msg"] = error.legacyScriptExecutionError->Message;
    properties["playfab_exec_error"] = error.legacyScriptExecutionError->Error;
  }
  // The event name separates a missing connection from an answer that reports an error; the
  // properties are built the same way for both.
  const std::string name = error.NoConnection() ? "NoInternetConnection" : "PlayFabError";
  Ports::Analytics().LogEventWithinSession(name, properties);
}

void PlayFabService::PopupRetryLostConnection(const PlayFabServiceError& error, Action requestRetry) {
  // The same test the queue applies before it offers a retry. It also guarantees the service error
  // that SendLostConnectionEvent reads.
  if (!requestQueue.CanRetryPlayFabErrorCode(error)) return;
  // A failure while building or sending the event is only logged, so it cannot keep the player
  // from getting the popup.
  try {
    SendLostConnectionEvent(error);
  } catch (const std::exception& e) {
    Vendors::CrashReporter::LogException(e.what());
  }
  ArgBundle args;
  // Without a retry function the popup still appears, but with neither AllowRetry nor a try-again
  // listener.
  if (requestRetry) {
    // Kept until a try-again runs it: a popup refused because one is open already leaves its
    // retry to that one.
    pendingRetries_.push_back(std::move(requestRetry));
    args.PutBool("AllowRetry", true);
    // The popup may outlive this service, so the listener holds a weak token and does nothing once
    // the token has expired.
    const std::weak_ptr<bool> alive = alive_;
    args.PutListner("OnTryAgain", [this, alive](const ArgBundle&) {
      if (!alive.expired()) RunPendingRetries();
    });
  }
  Ports::Popups().TryShowPopupWithDuplicates(LostConnectionPopupClass, args, true);
}

// Runs the retries gathered so far, in the order their failures came in, so one press serves all
// the failed requests.
void PlayFabService::RunPendingRetries() {
  std::vector<Action> retries;
  // The list is emptied before anything runs. A retry that fails at once can add a new entry to
  // pendingRetries_ without disturbing this loop, and that entry waits for the next press.
  retries.swap(pendingRetries_);
  for (const Action& retry : retries)
    if (retry) retry();
}

// Shows a final failure with no retry. It gathers short codes from each part of the error, logs
// them and puts them in the popup. A caller's message replaces the localized text.
void PlayFabService::PopupUnrecoverableServerError(const PlayFabServiceError& error, Action onFail, const std::string& message) {
  const std::string text = message.empty() ? Localized("id_string_25", "Something went wrong") : message;
  // The prefix tells where a code came from, and a service code has none. A script execution
  // error, service error 1123, script error 5 and custom error 7 together give
  // "Ex100|1123|LSE5|CE7".
  std::vector<std::string> codes;
  if (error.legacyScriptExecutionError) codes.push_back("Ex100");
  if (error.playFabError) {
    const PlayFab::PlayFabError& service = *error.playFabError;
    if (!service.ErrorMessage.empty()) Vendors::CrashReporter::Log("PlayFabError " + service.ErrorMessage);
    for (const auto& [key, lines] : service.ErrorDetails) Vendors::CrashReporter::Log("PF " + key + ": " + Joined(lines, "; "));
    codes.push_back(std::to_string(static_cast<int32_t>(service.Error)));
  }
  if (error.legacyScriptError)
    for (const auto& e : error.legacyScriptError->errors) codes.push_back("LSE" + std::to_string(e.Code));
  for (const auto& custom : error.functionExecutionCustomErrors) codes.push_back("CE" + std::to_string(custom.code));
  ArgBundle args;
  // With no codes the StatusCode argument is left out altogether, rather than passed as a bare
  // "Code: ".
  if (!codes.empty()) {
    const std::string joined = Joined(codes, "|");
    Vendors::CrashReporter::Log("Unrecoverable PlayFab error status codes " + joined);
    args.PutString("StatusCode", "Code: " + joined);
  }
  args.PutString("Message", text);
  args.PutString("YesText", Localized("id_ui_17"));
  args.PutBool("Support", true);
  if (onFail) {
    // Yes and close share one callback, so the caller's failure step follows whichever way the
    // player leaves the popup. The lambda keeps its own copy of onFail, which must outlast this
    // call.
    const ArgBundle::Callback fail = [onFail](const ArgBundle&) { onFail(); };
    args.PutListner("OnYes", fail);
    args.PutListner("OnClose", fail);
  }
  Vendors::CrashReporter::LogException("Unrecoverable Server error");
  Ports::Popups().TryShowPopup(ConfirmPopupClass, args);
}

}  // namespace TQV::PlayFabService
