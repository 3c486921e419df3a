#pragma once
// The coins coupon's screens: the store tile that offers the coupon with its claim countdown, the
// hint popup that leads to the store, and the reward popup that pays a bought pack's coins once
// more after a purchase with the coupon on.
#include <cstdint>
#include <memory>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

class CoinsCouponData;

class CoinCouponView : public Engine::MonoBehaviour {
 public:
  // Published when a coupon is claimed or used up; the store rebuilds on it.
  struct CoinCouponClaim {};

  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Button> claimButton;
  CoinsCouponData* data = nullptr;  // the player's record

  void StartTimer();
  void OnClaim();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Countdown(int64_t seconds);
  void Hide();
};

class CoinsCouponHintPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> hintMessage;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void CloseAnimation();
  void DestroyPanel();
};

class CoinsCouponRewardPopup : public UISystem::UIBasePopup {
 public:
  // The account's reward id of the coupon's second grant.
  static constexpr const char* RewardId = "CoinsCoupon";

  Engine::Ref<Engine::Animator> animator;
  bool playAniamtion = false;
  Engine::Ref<Engine::Text> earnedCoinsText;
  int32_t earnedCoins = 0;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void CloseAnimation();
  void DestroyPanel();
};
