/*
 * Runs a popup's life from registration to destruction. Awake registers it with the manager,
 * routes its buttons and toggles to the virtual hooks and hides the content; Show then starts a
 * routine that reveals the content and calls OnShow a frame later. A close normally passes twice
 * through the same method: the first pass disables the close button and schedules the second,
 * which does the closing. Dismissal fires the listener, starts the hide routine and tells the
 * manager, and the object is destroyed at the end of that routine. The active popup is kept in the
 * manager and shared by all popups.
 */
#include "ui/framework/popups/UIBasePopup.h"

#include <typeinfo>
#include <utility>

#include "foundation/core/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace UISystem {

UIPopupManager* UIBasePopup::Manager() { return UIPopupManager::Current(); }

// Taken from the runtime type, so a derived popup gets its own name without overriding anything.
std::string UIBasePopup::ClassName() const { return Harrowind::Utilities::FullTypeName(typeid(*this)); }

UIBasePopup* UIBasePopup::activePanel() const {
  UIPopupManager* manager = Manager();
  return manager != nullptr ? manager->activePanel.get() : nullptr;
}

void UIBasePopup::SetActivePanel(UIBasePopup* popup) const {
  if (UIPopupManager* manager = Manager()) manager->activePanel = popup;
}

void UIBasePopup::Awake() {
  if (UIPopupManager* manager = Manager()) manager->RegisterPopup(ClassName(), this);
  for (Engine::Button* button : gameObject()->GetComponentsInChildren<Engine::Button>(true)) {
    Engine::Ref<Engine::Button> ref(button);
    button->onClick.AddListener([this, ref] {
      if (ref) OnClick(ref.get());
    });
  }
  for (Engine::Toggle* toggle : gameObject()->GetComponentsInChildren<Engine::Toggle>(true)) {
    Engine::Ref<Engine::Toggle> ref(toggle);
    toggle->onValueChanged.AddListener([this, ref](bool isOn) {
      if (ref) OnValueChanged(ref.get(), isOn);
    });
  }
  // Hidden until DoReShow enables it, so the template's placeholder content does not appear before
  // the show.
  if (content) content->SetActive(false);
}

void UIBasePopup::Start() { OnCreate(); }

void UIBasePopup::OnCreate() {
  animator = GetComponent<Engine::Animator>();
  CloseButtonListner(closeButton.get(), true);
}

void UIBasePopup::OnDestroy() {
  if (UIPopupManager* manager = Manager()) {
    manager->DeRegisterPopup(this);
    // Covers a popup destroyed without being dismissed, for instance with its scene. After a
    // normal dismissal the listener is already cleared and this call does nothing.
    TriggeronDismissCallback();
    manager->ForgetDestroyed(this);
  }
  CloseButtonListner(closeButton.get(), false);
}

void UIBasePopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr) return;
  // Token 0 means nothing is bound. Removing the old binding first lets a repeated add on the same
  // button leave one listener, not two.
  if (boundCloseButton_.get() == button && closeToken_ != 0) {
    button->onClick.RemoveListener(closeToken_);
    closeToken_ = 0;
    boundCloseButton_.reset();
  }
  if (add) {
    closeToken_ = button->onClick.AddListener([this] { ClosePopupClicked(); });
    boundCloseButton_ = button;
  }
}

void UIBasePopup::CloseOnBackButton() {
  // Goes through the button's own event, so the back key takes the same path as a tap, including a
  // derived popup's listener.
  if (closeButton && BackButtonType != EBackButtonType::Custom) closeButton->onClick.Invoke();
}

void UIBasePopup::ClosePopupClicked() {
  // True means the close was scheduled and this method will run again after the delay. On that
  // second run the button is no longer interactable, so the call returns false and the popup
  // closes.
  if (TryDelayedClose("ClosePopupClicked", -1.0f, true)) return;
  ClosePopup();
  onPopupCancelled();
}

void UIBasePopup::ClosePopup() {
  onDismiss();
  dismiss();
}

void UIBasePopup::Show(std::shared_ptr<ArgBundle> args) {
  argBundle = std::move(args);
  setDefaultCallbacks();
  Show();
}

// With a null bundle the listener set earlier stays in place.
void UIBasePopup::setDefaultCallbacks() {
  if (argBundle) onDismissCallback = argBundle->GetListner(ONDISMISS_LISTNER_KEY);
}

void UIBasePopup::callOnShow() {
  OnShow();
  onShowCallbacks.Invoke();
}

// Shows nothing while a different popup is active; Show with a bundle has by then already replaced
// this popup's bundle and, if the bundle is not null, its listener.
void UIBasePopup::Show() {
  UIBasePopup* active = activePanel();
  if (active == this) {
    StartRoutine(DoReShow());
  } else if (active == nullptr) {
    StartRoutine(DoShow());
    SetActivePanel(this);
  }
}

void UIBasePopup::Hide() {
  if (gameObject() != nullptr) StartRoutine(DoHide());
}

Engine::Routine UIBasePopup::DoShow() { co_await DoReShow(); }

Engine::Routine UIBasePopup::DoReShow() {
  EnableContentPanel(true);
  LoadPosition();
  if (animator) animator->SetTrigger("Open");
  co_await Engine::Wait::NextFrame();
  callOnShow();
}

// The popup outlives dismiss by at least a frame, so code after a close call can still use it.
// Unscaled popups wait in real time, so that they can finish hiding while game time stands still.
// CanDestroyOnClose returning false keeps the hidden object for another show.
Engine::Routine UIBasePopup::DoHide() {
  co_await Engine::Wait::NextFrame();
  if (animator) {
    animator->SetTrigger("Close");
    if (isUnScaledAnimation) {
      co_await Engine::Wait::RealSeconds(POPUP_CLOSE_ANIM_DURATION);
    } else {
      co_await Engine::Wait::Seconds(POPUP_CLOSE_ANIM_DURATION);
    }
  }
  EnableContentPanel(false);
  co_await Engine::Wait::EndOfFrame();
  if (CanDestroyOnClose()) Engine::Object::Destroy(gameObject());
}

void UIBasePopup::TriggeronDismissCallback() {
  if (!onDismissCallback) return;
  // Cleared before the call, so a listener that closes the popup cannot fire it again.
  const ArgBundle::Listener listener = std::move(onDismissCallback);
  onDismissCallback = ArgBundle::Listener();
  static const ArgBundle kNoArguments;
  listener(argBundle ? *argBundle : kNoArguments);
}

// The listener runs first, while the content is still shown, and the manager hears of the
// dismissal last.
void UIBasePopup::dismiss() {
  TriggeronDismissCallback();
  Hide();
  if (UIPopupManager* manager = Manager()) manager->onDismiss(this);
}

std::function<void()> UIBasePopup::MethodByName(const std::string& name) {
  // The delayed close resumes the base's close, not an override: overrides come here through
  // the base (a popup's DestroyPanel), and running them again would close twice.
  if (name == "ClosePopupClicked") return [this] { UIBasePopup::ClosePopupClicked(); };
  return {};
}

// False means nothing was scheduled and the caller must close by itself. That happens without a
// usable close button, without an animator on it, or for a name MethodByName does not know.
bool UIBasePopup::TryDelayedClose(const std::string& methodName, float delay, bool clickSound) {
  if (methodName.empty() || !closeButton || !closeButton->interactable()) return false;
  if (closeButton->GetComponent<Engine::Animator>() == nullptr) return false;
  std::function<void()> method = MethodByName(methodName);
  if (!method) return false;
  if (clickSound) Ports::Audio().PlayButtonSound();
  // Blocks further taps during the delay and also marks the second pass: the resumed method calls
  // TryDelayedClose again and is refused here, which ends the cycle.
  closeButton->SetInteractable(false);
  // A delay of -1 becomes 0.25 seconds by default, while 0 is kept as given.
  if (delay < 0.0f) delay = POPUP_CLOSE_ANIM_DELAY;
  Invoke(std::move(method), delay);
  return true;
}

// With an animated close button the first call only schedules CloseAnimation. That calls back in
// after the delay, is refused by TryDelayedClose and goes on to trigger "Close".
void UIBasePopup::CloseWithAnimation(Engine::Animator* baseAnimator) {
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  if (baseAnimator == nullptr) {
    UIBasePopup::ClosePopupClicked();
    return;
  }
  baseAnimator->SetTrigger("Close");
  auto* events = baseAnimator->GetComponent<AnimationEvent>();
  if (events == nullptr) events = baseAnimator->gameObject()->AddComponent<AnimationEvent>();
  events->RemoveCallBack();
  // Calls the base version by name, so that an override of ClosePopupClicked which itself starts
  // the animation is not entered again.
  events->OnExit([this] { UIBasePopup::ClosePopupClicked(); });
}

// The hide and unhide hooks run even for a popup without a content object.
void UIBasePopup::EnableContentPanel(bool show) {
  if (content) content->SetActive(show);
  if (show) {
    onContentPanelUnHide();
  } else {
    onContentPanelHide();
  }
}

bool UIBasePopup::isInForeground() const {
  UIPopupManager* manager = Manager();
  return manager != nullptr && manager->getTopMostPopup(false) == this;
}

void UIBasePopup::SavePosition() { rect = transform()->localPosition(); }

void UIBasePopup::LoadPosition() {
  transform()->SetLocalPosition(rect);
  if (content) content->SetActive(true);
}

}  // namespace UISystem
