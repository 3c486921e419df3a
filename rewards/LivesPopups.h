#pragma once
// The popups of a player without lives: OutofLifesPopup refills them for coins through the
// account, or gives one free life for a rewarded advert, after which the advert rests for a time
// that grows with each free life of the day; NoAdAvailablePopup says that no advert can be shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "rewards/RefillPopup.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class OutofLifesPopup : public Engine::Cloneable<OutofLifesPopup, RefillPopup> {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> currentLiveInfo;
  // The broken heart of the out-of-lives form; a whole one carries the count in the add-lives form.
  Engine::Ref<Engine::Image> heartIcon;

  void OnShow() override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void PopulateUI();
  void CheckWatchVideo();
  void OnRewardSuccess() override;
  void OnBuyButtonClick() override;
  static std::string GetOriginType();

 protected:
  const char* AdvertPlacement() const override { return "OutOfLives"; }
};

class NoAdAvailablePopup : public Engine::Cloneable<NoAdAvailablePopup, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void InitializePopup();
  void CloseAction();
  void CloseAnimation();
  void DestroyPanel();

 private:
  Engine::UnityEvent<>::Token closeActionToken_ = 0;
};

}  // namespace Harrowind::TQV
