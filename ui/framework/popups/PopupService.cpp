/*
 * Answers the popup port by finding the popup manager afresh on each call and passing the request
 * to it. When there is no manager, a call opens nothing and reports none, false or no popup;
 * ShowMessageBox alone leaves the whole job to the message box helper. The opening methods copy
 * the caller's bundle into a new shared one, so what a popup writes there does not reach the
 * caller's own bundle. The back key has two ways in: the controller's callback, and the closures
 * that TopMostPopup hands out for the popup on top.
 */
#include "ui/framework/popups/PopupService.h"

#include <memory>
#include <optional>

#include "platform/engine/GameObject.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/PopupsPort.h"

namespace UISystem {

namespace {
// The application singleton's manager wins over the static instance, which serves when there is no
// application or it holds no manager. The result can be null, so callers test it.
UIPopupManager* Manager() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UIPopupManager::Instance();
}
}  // namespace

void PopupService::AddBackbuttonController(Engine::GameObject& hub) {
  hub.AddComponent<Harrowind::TQV::UI::BackbuttonController>();
}

bool PopupService::TriggerBackButtonCallback() {
  auto* controller = Harrowind::TQV::UI::BackbuttonController::Instance();
  return controller != nullptr && controller->TriggerButtonCallback(false);
}

std::optional<Ports::TopPopup> PopupService::TopMostPopup() {
  UIPopupManager* manager = Manager();
  UIBasePopup* top = manager != nullptr ? manager->getTopMostPopup(false) : nullptr;
  if (top == nullptr) return std::nullopt;
  // The closures below may run after the popup is destroyed, so each holds this reference and
  // tests it before touching the popup.
  Engine::Ref<UIBasePopup> ref(top);
  Ports::TopPopup popup;
  popup.className = UIPopupManager::GetPopupAddress(top->ClassName());
  popup.BackButtonType = static_cast<int32_t>(top->BackButtonType);
  // Stays unset for a popup whose MethodByName does not know "CloseAnimation"; the base class
  // answers that name with an empty function.
  if (auto closeAnimation = top->MethodByName(UIBasePopup::Const_CloseAnimation)) {
    popup.CloseAnimation = [ref, closeAnimation] {
      if (ref) closeAnimation();
    };
  }
  popup.CloseOnBackButton = [ref] {
    if (ref) ref->CloseOnBackButton();
  };
  popup.ClosePopupClicked = [ref] {
    if (ref) ref->ClosePopupClicked();
  };
  return popup;
}

// Does nothing while a popup of the same address is open, so a repeated request does not stack a
// second one.
void PopupService::ShowPopup(const std::string& popupClass, const ArgBundle& args) {
  UIPopupManager* manager = Manager();
  if (manager == nullptr || manager->PopupAddressOpen(UIPopupManager::GetPopupAddress(popupClass))) return;
  manager->ShowPopup(popupClass, nullptr, std::make_shared<ArgBundle>(args), false);
}

bool PopupService::TryShowPopup(const std::string& popupClass, const ArgBundle& args) {
  UIPopupManager* manager = Manager();
  if (manager == nullptr || manager->PopupAddressOpen(UIPopupManager::GetPopupAddress(popupClass))) return false;
  bool shown = false;
  // The callback writes to a local by reference, so it counts only if the manager calls it before
  // ShowPopup returns; otherwise the answer stays false.
  manager->ShowPopup(popupClass, [&shown](UIBasePopup* popup) { shown = popup != nullptr; },
                     std::make_shared<ArgBundle>(args), false);
  return shown;
}

// If the address is already open, onShown is never called. Null args reach the manager as a null
// bundle, not as an empty one.
void PopupService::OpenPopup(const std::string& popupClass, const ArgBundle* args,
                             std::function<void(Engine::GameObject*)> onShown) {
  UIPopupManager* manager = Manager();
  if (manager == nullptr || manager->PopupAddressOpen(UIPopupManager::GetPopupAddress(popupClass))) return;
  UIPopupManager::ClientCallback shown;
  if (onShown) {
    shown = [onShown = std::move(onShown)](UIBasePopup* popup) { onShown(popup != nullptr ? popup->gameObject() : nullptr); };
  }
  manager->ShowPopup(popupClass, std::move(shown), args != nullptr ? std::make_shared<ArgBundle>(*args) : nullptr, false);
}

// Skips the open-address test of the other methods and leaves the decision on duplicates to the
// manager through the flag.
bool PopupService::TryShowPopupWithDuplicates(const std::string& popupClass, const ArgBundle& args,
                                              bool allowDuplicates) {
  UIPopupManager* manager = Manager();
  if (manager == nullptr) return false;
  bool shown = false;
  manager->ShowPopup(popupClass, [&shown](UIBasePopup* popup) { shown = popup != nullptr; },
                     std::make_shared<ArgBundle>(args), allowDuplicates);
  return shown;
}

bool PopupService::ShowMessageBox(const std::string& title, const std::string& message, const std::string& buttonText,
                                  std::function<void()> onClose, std::shared_ptr<ArgBundle> arg) {
  // Adapts the port's callback without arguments to the bundle callback the helper takes; an empty
  // onClose is allowed.
  ArgBundle::Callback closed = [onClose](const ArgBundle&) {
    if (onClose) onClose();
  };
  return Harrowind::TQV::MessageBoxHelper::Show(title, message, buttonText, closed, std::move(arg)) != nullptr;
}

bool PopupService::IsShowingPopupOfType(const std::string& popupClass) {
  UIPopupManager* manager = Manager();
  return manager != nullptr && manager->isShowingPopupOfType(popupClass);
}

void PopupService::DismissTopMostPopup() {
  if (UIPopupManager* manager = Manager()) manager->dismissTopMostPopup();
}

void PopupService::UnhideAllOpenPopups() {
  if (UIPopupManager* manager = Manager()) manager->unhideAllOpenPopups();
}

}  // namespace UISystem
