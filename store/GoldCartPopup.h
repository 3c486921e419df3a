#pragma once
// The gold cart's offer: before purchase what the cart holds (the instant coins, the daily coins
// over the active days, the total) and the buy button; during a running purchase how much of the
// total the player has collected. Opened by class with no bundle; it fills itself again when the
// store reports that it has initialised, showing one of its two states at a time.
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"
#include "store/IAPCommonView.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV {

class GoldCartPopup : public UISystem::UIBasePopup, public IBundleRegularViewTimerResponder {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Animator> prePurchaseAnimator;
  Engine::Ref<Engine::Animator> postPurchaseAnimator;
  Engine::Ref<Engine::GameObject> prePurchaseContent;
  Engine::Ref<Engine::GameObject> postPurchaseContent;
  Engine::Ref<Engine::GameObject> prePurchaseUI;
  Engine::Ref<Engine::GameObject> postPurchaseUI;
  Engine::Ref<Engine::Text> ObtainTotalRewardText;
  Engine::Ref<Engine::Text> TotalCoinReardText;
  Engine::Ref<Engine::Text> CoinsAcrossText;
  Engine::Ref<Engine::Text> InstantCoinAmountText;
  Engine::Ref<Engine::Text> DailyRewardCoinAmountText;
  Engine::Ref<Engine::Text> DailyRewardInfoText;
  Engine::Ref<Engine::Text> PostPurchaseDailyRewadText;
  Engine::Ref<Engine::Text> RewardCollectedStatusText;
  Engine::Ref<Engine::Button> postPurchaseCloseButton;
  bool pendingTransaction = false;
  bool timerComplete = false;
  Engine::Ref<BundleRegularView> bundleView;
  int32_t totalRewardAcross30_days = 0;
  Engine::Ref<Engine::GameObject> statusLoadingBar;
  Engine::Ref<FillBar> progressBar;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GoldCartPopup>(*this); }

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void OnIAPInitializedSuccess() { InitializePopup(); }
  void EnablePrePurchaseUI();
  void EnablePrePurchaseContent();
  void EnablePostPurchaseUI();
  void EnablePostPurchaseContent();
  void DisablePrePurchaseUI();
  void DisablePrePurchaseContent();
  void DisablePostPurchaseUI();
  void DisablePostPurchaseContent();
  void OnBuyPressed(const std::string& productId);
  void OnTimerComplete(BundleRegularView* view) override;
  void CloseAnimation();
  void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }
  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<System::Event<>::Token> initializedToken_;
  bool closeBound_ = false;
};

}  // namespace Harrowind::TQV
