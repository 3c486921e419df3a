#pragma once
// The notice that a backend request failed: a try-again button when the bundle allows a retry
// ("AllowRetry"), else a continue button. Calls the bundle's "OnTryAgain" or "OnContinue" listener
// (continue falls back to "OnTryAgain") and closes by its animation. It has no close button.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/UIBasePopup.h"

class LostConnectionPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::GameObject> continueContainer;
  Engine::Ref<Engine::GameObject> tryAgainContainer;
  Engine::Ref<Engine::Button> tryAgainButton;
  Engine::Ref<Engine::Button> continueButton;

  void SetAllowTryAgain(bool value);
  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnTryAgain();
  void OnContinue();
  void CloseAnimation();
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool bound_ = false;
};
