/*
 * Carries a message box from creation to destruction. Awake enters it in the message-box list,
 * InitializePopup wires the buttons and the back key, and SetMessage writes a bundle into the
 * widgets. Taps run the callback lists that the opener filled. Closing goes through CloseAnimation
 * to DestroyPanel, and the OnDestroy that follows leaves the list and calls the "OnClose"
 * listener.
 */
#include "ui/framework/popups/MessageBox.h"

#include <utility>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/BackbuttonController.h"
#include "ui/framework/popups/MessageBoxManager.h"

namespace {
void RunAll(const std::vector<std::function<void()>>& callbacks) {
  // A callback may add to the list it was called from; the copy keeps the loop valid.
  const auto snapshot = callbacks;
  for (const auto& call : snapshot) {
    if (call) call();
  }
}
}  // namespace

// BoundCallback compares only target and method name, so the object built here for Unregister
// equals the one given to Register.
UISystem::BoundCallback MessageBox::BackCallback() {
  return {this, "OnBackButton", [this] { OnBackButton(); }};
}

void MessageBox::Awake() { Harrowind::TQV::MessageBoxManager::Add(this); }

void MessageBox::Start() { InitializePopup(); }

void MessageBox::InitializePopup() {
  // Start may find the box already initialised; wiring twice would run each callback list twice
  // per tap.
  if (initialized_) return;
  initialized_ = true;
  if (YesButton) YesButton->onClick.AddListener([this] { OnYesClick(); });
  if (NoButton) NoButton->onClick.AddListener([this] { OnNoClick(); });
  if (closeButton) closeButton->onClick.AddListener([this] { OnCloseClick(); });
  Harrowind::TQV::UI::BackbuttonController::Register(BackCallback(), false);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void MessageBox::OnDestroy() {
  Harrowind::TQV::UI::BackbuttonController::Unregister(BackCallback());
  Harrowind::TQV::MessageBoxManager::Remove(this);
  const std::shared_ptr<ArgBundle> args = argBundle_;
  if (args) {
    if (const ArgBundle::Listener onClose = args->GetListner("OnClose")) onClose(*args);
  }
}

void MessageBox::SetMessage(std::shared_ptr<ArgBundle> args) {
  // Null becomes an empty bundle, so argBundle_ is never null and the lookups below need no check.
  argBundle_ = args ? std::move(args) : std::make_shared<ArgBundle>();
  const ArgBundle& bundle = *argBundle_;
  const std::string titleText = bundle.GetString("Title", "");
  if (title) title->text = titleText;
  if (info) info->text = bundle.GetString("Message", "");

  if (bundle.GetBool("HideIcon", false) && iconContainer) iconContainer->SetActive(false);
  const std::string icon = bundle.GetString("Icon", "");
  if (iconContainer && spriteContainer && !icon.empty()) {
    if (auto* image = iconContainer->GetComponentInChildren<Engine::Image>(true)) {
      image->sprite = spriteContainer->GetSpriteByLabel(icon);
    }
  }
  if (bundle.GetBool("HideClose", false) && closeButton) closeButton->gameObject()->SetActive(false);

  const std::string yesText = bundle.GetString("YesText", "");
  if (!yesText.empty() && yesButtonText) yesButtonText->text = yesText;
  const std::string noText = bundle.GetString("NoText", "");
  // With no second label the yes button takes the room of both: a sizeDelta.x of 200 becomes 400.
  if (noText.empty() || !noButtonText) {
    if (YesButton) {
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(YesButton->transform())) {
        Engine::Vector2 size = rect->sizeDelta();
        size.x *= 2.0f;
        rect->SetSizeDelta(size);
      }
    }
  } else {
    noButtonText->text = noText;
    if (NoButton) NoButton->gameObject()->SetActive(true);
  }
  // Comes after the labels, so it also hides a no button that "NoText" has just switched on.
  if (bundle.GetBool("HideButton", false)) {
    if (YesButton) YesButton->gameObject()->SetActive(false);
    if (NoButton) NoButton->gameObject()->SetActive(false);
  }
  if (bannerContainer) bannerContainer->SetActive(!titleText.empty());
  if (buttonContainer) {
    // Reads the active flags set above, so it must stay last; a row with no active child is hidden
    // whole.
    bool anyShown = false;
    Engine::Transform* row = buttonContainer->transform();
    for (int i = 0; i < row->childCount(); ++i) anyShown = anyShown || row->GetChild(i)->gameObject()->activeSelf();
    buttonContainer->SetActive(anyShown);
  }
}

void MessageBox::OnYesClick() { RunAll(callbackClickOk); }

void MessageBox::OnNoClick() { RunAll(callbackClickNo); }

void MessageBox::OnCloseClick() {
  // Released first, so a back key pressed during the close clip does not run the close callbacks
  // again.
  Harrowind::TQV::UI::BackbuttonController::Unregister(BackCallback());
  RunAll(callbackClickClose);
  CloseAnimation();
}

void MessageBox::CloseAnimation() {
  if (!baseAnimator) {
    // A box without an animator has no clip to wait for.
    DestroyPanel();
    return;
  }
  baseAnimator->SetTrigger("Close");
  auto* events = baseAnimator->GetComponent<AnimationEvent>();
  if (events == nullptr) events = baseAnimator->gameObject()->AddComponent<AnimationEvent>();
  events->OnExit([this] { DestroyPanel(); });
}

void MessageBox::Quit(bool force) {
  // OnDestroy looks "OnClose" up in argBundle_, so swapping in an empty bundle silences it while
  // the caller's bundle stays unchanged.
  if (force) argBundle_ = std::make_shared<ArgBundle>();
  CloseAnimation();
}

void MessageBox::DestroyPanel() { Engine::Object::Destroy(gameObject()); }

void MessageBox::OnBackButton() {
  // Goes through the click event, so the key does what a tap does. With the close button hidden by
  // "HideClose" it does nothing.
  if (closeButton && closeButton->isActiveAndEnabled()) closeButton->onClick.Invoke();
}
