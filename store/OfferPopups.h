#pragma once
// The offer popups that sell store bundles for real money in bundle views: the one-time offer (the
// player's next offer of a sequence; it asks before it closes and has no timer) and the remove-ads
// offer; and the out-of-coins popup that leads to the store. Each fills itself again when the
// purchase service finishes starting while it is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"
#include "store/IAPCommonView.h"
#include "store/StoreManager.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV {

// The part every real-money offer popup shares: its subscription to the store's start, its
// pending-purchase and timer-over flags, and the close by animation.
class OfferPopupBase : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  bool pendingTransaction = false;
  bool timerComplete = false;

  virtual void InitializePopup() = 0;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void CloseAnimation();
  virtual void DestroyPanel();
  // Sets timerComplete; closes unless a purchase is pending.
  void OnTimerComplete();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Whether the popup fills itself again when the purchase service finishes starting.
  virtual bool FillsOnStoreStart() const { return true; }
  // Looks the item's bundle up and fills the view; the buy button then buys `productIdFor`.
  // False, leaving the view as it is, when the store has no such bundle.
  bool FillView(const SaleDetails::SaleItem& item, BundleRegularView* view, std::function<void(const std::string&)> buy);
  // The shared purchase run: pending while it lasts; on failure `onFailure` decides, on a confirmed
  // success the popup closes.
  void Buy(const std::string& productId, std::function<void()> onSuccess,
           std::function<void(Harrowind::IAP::PurchaseFailureReason)> onFailure, StoreManager::AnalyticsProperties analytics);
  // Buy for a timed offer: a failure closes the popup when its countdown ran out meanwhile.
  void BuyTimedOffer(const std::string& productId, std::function<void()> onSuccess);

 private:
  std::weak_ptr<StoreManager> subscribedStore_;
  System::Event<>::Token initializedToken_{};
};

class OneTimeOfferPopup : public OfferPopupBase {
 public:
  using OneTimeOfferPopupParams = StoreManager::OneTimeOfferPopupParams;

  Engine::Ref<BundleRegularView> bundleView;
  Engine::Ref<Engine::GameObject> closeButtonSpinner;
  Engine::Ref<Engine::Button> bigBuyButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup() override;
  void PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view, const std::string& offerSeqId,
                          int32_t offerIndex);
  void OnBuyPressed(const std::string& productId, const std::string& offerSeqId, int32_t offerIndex);
  void ShowCloseConfirmPopup();
  Engine::Routine CloseButtonSpinner(float seconds);
  void DestroyPanel() override;

 private:
  std::optional<OneTimeOfferPopupParams> Params() const;
  Engine::RoutineHandle spinner_;
  bool closeConfirmed_ = false;
};

// An offer popup that lists its items in a row of bundle views, under its titles, with a
// countdown; it opens by animation and fills itself.
class BundleListPopup : public OfferPopupBase {
 public:
  std::vector<Engine::Ref<Engine::Text>> titleTextList;
  std::vector<Engine::Ref<BundleRegularView>> bundleViews;
  Engine::Ref<UI::TimerPanel> timerPanel;

  void OnShow() override;

 protected:
  // Each item fills the view in its place, as far as both the items and the views go.
  template <typename Items, typename Fill>
  void FillViews(const Items& items, Fill fill) {
    for (size_t i = 0; i < items.size() && i < bundleViews.size() && bundleViews[i]; ++i) fill(items[i], bundleViews[i].get());
  }
  // The countdown runs, hidden, for that many seconds; at its end OnTimerComplete.
  void StartCountdown(int64_t seconds);
};

class RemoveAdsPopup : public BundleListPopup {
 public:
  // Published after remove-ads was bought.
  struct StopAdsPurchased {};

  void InitializePopup() override;
  void PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view);
  void OnBuyPressed(const std::string& productId);
  void LogAmpEvents(const std::string& productId);
};

class OutofCoinsPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> getMoreCoinsButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void OnGetMoreCoinsClick();
  void CloseAnimation();
  void DestroyPanel();
};

}  // namespace Harrowind::TQV
