#pragma once
// The end-of-round banner (DwimbleMatch: the difficulty banner that closes itself after its
// animation) and the rescued-character popup that follows it on a boss level that frees a
// character. Level play opens both by class and continues the level through their listeners.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"

class ActionNodeContainer;

namespace Harrowind::TQV {

class DwimbleMatch : public UISystem::UIBasePopup {
 public:
  static constexpr float CloseWait = 1.5f;

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;

  void OnShow() override;
  void AssaignBannerTitle();
  void OnCloseAnimation();
  void DestroyPanel();

 private:
  Engine::Routine ShowOnclose();
  bool bonusToggled_ = false;
};

class DwimbleRescuedPopup : public AnimatorClosedPopup {
 public:
  DwimbleRescuedPopup() : AnimatorClosedPopup(0.0f, true) {}

  static constexpr float ShowDelay = 0.6f;

  Engine::Ref<Engine::Button> continueButton;
  Engine::Ref<Engine::Image> DwimbleIcon;
  Engine::Ref<Engine::Text> dwimbleName, description;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;
  void ClosePopup() override;
  void ShowPopup();
  void InitializePopup();
  void OnContinueClick();

 private:
  Engine::Routine ShoWithDelay(float seconds);
  // The board waits for this; every way out of the popup continues the level, once.
  void Continue();
  bool continued_ = false;
};

}  // namespace Harrowind::TQV
