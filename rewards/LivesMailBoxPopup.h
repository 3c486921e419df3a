#pragma once
// The lives mailbox: the player's lives with the time to the next one (or what is left of the
// unlimited lives), the stars and the coins, kept up to date while it is open; its buttons lead to
// the store, to the earn-stars popup and to a rewarded advert. Opened by class with no arguments.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LivesMailBoxPopup : public Engine::Cloneable<LivesMailBoxPopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Text> heartNumText;
  Engine::Ref<Engine::Text> starText;
  Engine::Ref<Engine::Text> hertTimerText;
  Engine::Ref<Engine::GameObject> heartPlusIcon;
  Engine::Ref<Engine::Text> coinsTxt;
  Engine::Ref<Engine::Button> coinsButton;
  Engine::Ref<Engine::Button> earnStartButton;
  Engine::Ref<Engine::Button> getLifeButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void InitializePopup();
  void UpdateHUD();
  Engine::Routine UpdateLifeTimer();
  void OnCoinsClick();
  void OnEarnStartClick();
  void WatchRewardVideo();
  void CloseAnimation();
  void DestroyPanel();
};

}  // namespace Harrowind::TQV
