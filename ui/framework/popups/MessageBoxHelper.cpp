/*
 * Opens message boxes in a fixed order: create the box, complete the bundle, attach the button
 * callbacks, then call SetMessage. Creation comes first, so a failure returns null before the
 * caller's bundle is touched. The button lambdas hold the box by plain pointer, which works
 * because they sit in lists that the box owns. The forms differ mainly in which buttons show and
 * whether a callback runs before or after the close starts.
 */
#include "ui/framework/popups/MessageBoxHelper.h"

#include <utility>

#include "session/hub/GameManager.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxManager.h"

namespace Harrowind::TQV {

MessageBox* MessageBoxHelper::Create(PopupCanvas canvas) {
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Instance();
  // The application's own popup manager takes precedence; the static instance serves while there
  // is no application or it holds no manager.
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) manager = app->popupManager.get();
  if (manager == nullptr) return nullptr;
  return manager->GetMessageBox("MessageBox", canvas);
}

std::shared_ptr<ArgBundle> MessageBoxHelper::Fill(const std::string& title, const std::string& message,
                                                  std::shared_ptr<ArgBundle> arg) {
  // A caller's bundle is filled in place and then shared with the box. ErrorDialogs relies on
  // this: the "OnClose" listener it adds after Show returns still reaches the box.
  if (!arg) arg = std::make_shared<ArgBundle>();
  arg->PutString("Title", title);
  arg->PutString("Message", message);
  if (arg->GetString("Icon", "").empty()) arg->PutBool("HideIcon", true);
  return arg;
}

MessageBox* MessageBoxHelper::Show(const std::string& title, const std::string& message, const std::string& buttonText,
                                   ArgBundle::Callback onDestroy, std::shared_ptr<ArgBundle> arg) {
  MessageBox* box = Create(PopupCanvas::Error);
  if (box == nullptr) return nullptr;
  arg = Fill(title, message, std::move(arg));
  arg->PutListner("OnClose", std::move(onDestroy));
  if (!buttonText.empty()) arg->PutString("YesText", buttonText);
  // Takes the close button's path, so callbacks in callbackClickClose would run as well.
  box->callbackClickOk.push_back([box] { box->OnCloseClick(); });
  box->SetMessage(arg);
  return box;
}

MessageBox* MessageBoxHelper::Show(const std::string& title, const std::string& message, const std::string& buttonText,
                                   std::function<void()> onOk, std::function<void()> onClose,
                                   std::shared_ptr<ArgBundle> arg) {
  MessageBox* box = Create(PopupCanvas::Error);
  if (box == nullptr) return nullptr;
  arg = Fill(title, message, std::move(arg));
  if (!buttonText.empty()) arg->PutString("YesText", buttonText);
  // The close starts before `onOk` runs, and callbackClickClose is left out. So Retry on an error
  // dialog counts one retry and no fallback.
  box->callbackClickOk.push_back([box, onOk = std::move(onOk)] {
    box->CloseAnimation();
    if (onOk) onOk();
  });
  if (onClose) box->callbackClickClose.push_back(std::move(onClose));
  box->SetMessage(arg);
  return box;
}

MessageBox* MessageBoxHelper::Show(const std::string& title, const std::string& message, const std::string& yesText,
                                   const std::string& noText, std::function<void()> onYes, std::function<void()> onNo,
                                   ArgBundle::Callback onDestroy, std::shared_ptr<ArgBundle> arg, PopupCanvas canvas) {
  MessageBox* box = Create(canvas);
  if (box == nullptr) return nullptr;
  arg = Fill(title, message, std::move(arg));
  // Set only when given, so that a null `onDestroy` does not replace a listener already in the
  // bundle.
  if (onDestroy) arg->PutListner("OnClose", std::move(onDestroy));
  arg->PutString("YesText", yesText);
  // An empty `noText` gives a box with one widened yes button, since SetMessage then leaves the no
  // button as the template has it.
  arg->PutString("NoText", noText);
  // Here the callback runs before the close starts. CloseAnimation does not release the back key,
  // so the box keeps it until OnDestroy.
  box->callbackClickOk.push_back([box, onYes = std::move(onYes)] {
    if (onYes) onYes();
    box->CloseAnimation();
  });
  box->callbackClickNo.push_back([box, onNo = std::move(onNo)] {
    if (onNo) onNo();
    box->CloseAnimation();
  });
  box->SetMessage(arg);
  return box;
}

MessageBox* MessageBoxHelper::Show(const std::string& title, const std::string& message,
                                   std::shared_ptr<ArgBundle> arg) {
  MessageBox* box = Create(PopupCanvas::Error);
  if (box == nullptr) return nullptr;
  arg = Fill(title, message, std::move(arg));
  // Hides yes and no alike; the close button stays unless the bundle also sets "HideClose".
  arg->PutBool("HideButton", true);
  box->SetMessage(arg);
  return box;
}

MessageBox* MessageBoxHelper::Show(const RequestParams& request) {
  const bool empty = request.title.empty() && request.message.empty() && request.buttonYes.empty() &&
                     request.buttonNo.empty() && !request.onYesClick && !request.onNoClick && !request.onDestroy &&
                     !request.arg;
  // One filled field is enough to open a box, so a request with just a title shows. The canvas
  // does not count, as it always has a value.
  if (empty) return nullptr;
  return Show(request.title, request.message, request.buttonYes, request.buttonNo, request.onYesClick,
              request.onNoClick, request.onDestroy, request.arg, request.popupCanvas);
}

MessageBox* MessageBoxHelper::Find(const std::string& key, const std::string& value) {
  MessageBoxManager* list = MessageBoxManager::Instance();
  // Without a list there is nothing to search, which the caller sees as not found.
  return list != nullptr ? list->Find(key, value) : nullptr;
}

}  // namespace Harrowind::TQV
