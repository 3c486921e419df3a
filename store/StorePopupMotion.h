#pragma once
// The open and the animated close that the store's popups share: "Open" on a rebound animator;
// the close offered to the delayed close first, then "Close" and the follow-up when its clip ends.
#include <functional>

#include "platform/engine/anim/Animator.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace StorePopupMotion {

inline void CloseBy(UISystem::UIBasePopup& popup, Engine::Animator* animator, std::function<void()> then) {
  if (popup.TryDelayedClose(UISystem::UIBasePopup::Const_CloseAnimation, -1.0f, true)) return;
  if (animator == nullptr) {
    then();
    return;
  }
  animator->SetTrigger("Close");
  auto* events = animator->GetComponent<::AnimationEvent>();
  if (events == nullptr) events = animator->gameObject()->AddComponent<::AnimationEvent>();
  events->RemoveCallBack();
  events->OnExit(std::move(then));
}

inline void Open(Engine::Animator* animator) {
  if (animator == nullptr) return;
  animator->Rebind();
  animator->Update(0.0f);
  animator->SetTrigger("Open");
}

}  // namespace StorePopupMotion
