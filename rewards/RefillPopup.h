#pragma once
// What the out-of-lives and out-of-digs popups share: a refill bought with coins or won by
// watching an advert, the buttons that ask for either, and the close by animation.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class RefillPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Button> watchVideoButton;
  Engine::Ref<Engine::GameObject> watchVideoDisabledButton;
  Engine::Ref<Engine::Text> refillCostText;
  Engine::Ref<Engine::Text> timerCounter;
  Engine::Ref<Engine::Text> currentLiveText;

  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void OnWatchVideoButtonClick(bool premium);
  // The advert of the popup's placement; a watched one rewards, a missing one says so.
  void OnWatchVideoClick();
  virtual void OnRewardSuccess() = 0;
  void OnRewardFailure();
  virtual void OnBuyButtonClick() = 0;
  void CloseAnimation();
  void DestroyPanel();

 protected:
  // The advert placement the popup shows.
  virtual const char* AdvertPlacement() const = 0;
  // The buy and advert buttons answer with this popup's clicks, each once.
  void BindButtons();
  static void PlayButtonSound();
};

}  // namespace Harrowind::TQV
