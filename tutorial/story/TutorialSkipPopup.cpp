/*
 * Runs the skip question from showing to closing. A press on yes or no stores the matching
 * listener in chosen_, logs the answer and starts an exit animation; DestroyPanel then calls the
 * stored listener and closes the popup. The back key takes the same exit but stores no listener.
 */
#include "tutorial/story/TutorialSkipPopup.h"

#include <map>
#include <utility>

#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/BackbuttonController.h"

namespace Harrowind::TQV {

void TutorialSkipPopup::OnShow() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupCanvasOverlay)
    transform()->SetParent(app->popupCanvasOverlay->transform(), false);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // Once args_ is set, a later OnShow neither replaces it nor registers the back callback again.
  if (!args_ && argBundle) {
    args_ = argBundle;
    UI::BackbuttonController::Register(BackCallback(), false);
  }
  InitializePopup();
}

// Register and Unregister both get their callback here, so owner and name agree.
UISystem::BoundCallback TutorialSkipPopup::BackCallback() {
  return UISystem::BoundCallback(this, "CloseAnimation", [this] { CloseAnimation(); });
}

void TutorialSkipPopup::InitializePopup() {
  // A second wiring would make one press log and close twice.
  if (wired_) return;
  wired_ = true;
  if (yes)
    yes->onClick.AddListener([this] {
      if (args_) chosen_ = args_->GetListner("ProUser");
      TriggerAmplitudeEvent(true);
      CloseAnimatio("MoveToSettings");
    });
  if (no)
    no->onClick.AddListener([this] {
      if (args_) chosen_ = args_->GetListner("NormalUser");
      TriggerAmplitudeEvent(false);
      CloseAnimatio("Close");
    });
}

void TutorialSkipPopup::TriggerAmplitudeEvent(bool status) {
  std::map<std::string, std::string> properties{{"Status", status ? "true" : "false"}};
  Ports::Analytics().LogEventWithinSession("Tutorial_AutoSkip", properties);
}

void TutorialSkipPopup::CloseAnimatio(const std::string& trigger) {
  if (!baseAnimator) {
    DestroyPanel();
    return;
  }
  baseAnimator->SetTrigger(trigger);
  auto* events = baseAnimator->GetComponent<::AnimationEvent>();
  if (events == nullptr) events = baseAnimator->gameObject()->AddComponent<::AnimationEvent>();
  // Drops the exit callback of an earlier close, so only the newest one ends the popup.
  events->RemoveCallBack();
  Engine::Ref<TutorialSkipPopup> self = this;
  events->OnExit([self] {
    if (self) self->DestroyPanel();
  });
}

void TutorialSkipPopup::CloseAnimation() {
  // When this returns true the base class has taken over the close, so no trigger is set.
  if (TryDelayedClose(Const_CloseAnimation, 0.0f, false)) return;
  CloseAnimatio("Close");
}

void TutorialSkipPopup::DestroyPanel() {
  ArgBundle::Listener chosen = std::move(chosen_);
  // Cleared before the call, so a repeated DestroyPanel cannot run the listener twice.
  chosen_ = {};
  if (chosen) chosen(args_ ? *args_ : ArgBundle());
  UIBasePopup::ClosePopup();
}

void TutorialSkipPopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> TutorialSkipPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

void TutorialSkipPopup::OnDestroy() {
  UI::BackbuttonController::Unregister(BackCallback());
  UIBasePopup::OnDestroy();
}

}  // namespace Harrowind::TQV
