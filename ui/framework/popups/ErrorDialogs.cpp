#include "ui/framework/popups/ErrorDialogs.h"

#include <memory>

#include "platform/engine/Debug.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace UISystem {

void ErrorDialogs::Install() {
  using Harrowind::Debugger::ErrorHandler;
  // The handler keeps the breadcrumb and listens to the log for the whole run.
  if (ErrorHandler* handler = ErrorHandler::SafeInstance()) {
    handler->Initialize(Harrowind::Utilities::SingletonType::DontDestroyOnLoad);
  }
  ErrorHandler::SetDialogs(std::make_shared<ErrorDialogs>());
}

std::string ErrorDialogs::Localize(const std::string& id, const std::string& fallback) {
  // Before the localisation is read (or without the application singleton) the English text shows.
  return PopupTemplates::Localized(id, fallback);
}

Engine::Component* ErrorDialogs::ShowErrorDialog(const Harrowind::Debugger::ErrorHandler::ErrorDialog& dialog) {
  auto args = std::make_shared<ArgBundle>();
  if (dialog.hideClose) args->PutBool("HideClose", true);
  MessageBox* box = Harrowind::TQV::MessageBoxHelper::Show(dialog.title, dialog.message, dialog.buttonText,
                                                           dialog.retryAction, dialog.closeAction, args);
  if (box == nullptr) return nullptr;
  args->PutObject("MessageBox", Engine::Ref<MessageBox>(box));
  // The box is only compared, never reached, once it is going.
  const Engine::Component* identity = box;
  args->PutListner("OnClose", [onClosed = dialog.onClosed, identity](const ArgBundle& bundle) {
    if (bundle.GetObject("MessageBox").As<Engine::Ref<MessageBox>>() != nullptr && onClosed) onClosed(identity);
  });
  return box;
}

void ErrorDialogs::RestartGame() {
  if (GameManager* app = GameManager::Instance()) app->ReloadGame();
}

void ErrorDialogs::ReturnToMainMenu() {
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap", false, true);
}

void ErrorDialogs::CancelScheduledPopups() {
  if (UIPopupManager* manager = UIPopupManager::Current()) manager->CancelSchedulePopup(true);
}

}  // namespace UISystem
