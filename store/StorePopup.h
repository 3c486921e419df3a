#pragma once
// The shop screen. It walks the shop layout the store manager gives for the player's segment (or
// the running sale's) and makes one tile per entry: bundles, coin packs, special and limited
// offers, and banners that lead to other offers. A short first page shows until "more" is
// pressed; a once-a-second routine keeps the sale timer current and rebuilds the page when a sale
// starts or ends. Each price hands its item id to the store's purchase flow.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"
#include "store/IAPCommonView.h"
#include "store/StoreManager.h"
#include "store/ThemeData.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class StorePopup : public UISystem::UIBasePopup, public IBundleRegularViewTimerResponder {
 public:
  using ShopItem = SegmentShopDetails::ShopItem;

  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> moreButton;
  Engine::Ref<Engine::RectTransform> ItemContainer;
  Engine::Ref<Engine::GameObject> saleTimerContainer;
  Engine::Ref<Engine::Text> saleTimerText;
  Engine::Ref<Engine::Text> debugShopSegment;
  // Tile templates by name.
  std::string coinPackTemplate;
  std::string bundleTemplate;
  std::string specialOfferTemplate;
  std::string limitedOfferTemplate;
  std::string starterPackTemplate;
  std::string adWatchTemplate;
  std::string offerwallTemplate;
  std::string weekendSaleTemplate;
  std::string starterPackBannerTemplate;
  std::string removeAdsBannerTemplate;
  std::string coinCouponTemplate;

  // The bundle views of the page on show (a rebuild drops those it destroys).
  std::vector<Engine::Ref<BundleRegularView>> bundlePackViews;
  bool showAll = false;
  bool showScheduledSaleTimer = false;
  StoreManager::ShopLayout _shopLayout;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void OnTimerComplete(BundleRegularView* view) override;

  void PopulateUI();
  void UpdateVisibleItems();
  void PopulateIAPItems() { UpdateVisibleItems(); }
  void ItemPurchased() { UpdateVisibleItems(); }
  void OnBuyPressed(const std::string& productId);
  void OnMoreButtonClick();
  void CloseAnimation();
  void DestroyPanel();
  void CreateStarterPack(const ShopItem& entry, bool saleActive, int32_t userLevel);
  void CreateOfferWall();

  bool CreateBundlePack(const ShopItem& entry, const std::string& templateName, int32_t userLevel, bool saleActive);
  bool CreateCoinPack(const ShopItem& entry, int32_t userLevel, bool saleActive);
  bool CreateFeatureSale(const ThemeData::ThemeContents* theme, const SaleDetails* sale);
  bool CreateWeekendSale();
  bool CreateRemoveAdsBanner();
  bool CreateStarterPackBanner();
  bool CreateAdWatch();
  bool CreateCoinCoupon();
  // The gold cart's banner tiles: the template they are made from, and their show, hide and timer.
  std::string goldCartBannerTemplate;
  bool CreateGoldCartBanner();
  void EnableGoldCartBanner();
  void RemoveGoldCartStoreBanner();
  void StartGoldCartBannerTimer();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine UpdateTimer();
  Engine::GameObject* MakeTile(const std::string& templateName);
  // The tile of that template when the store offers items of the type.
  bool MakeOfferedTile(const std::string& itemType, const std::string& templateName);
  static StoreManager* Store();

  std::weak_ptr<StoreManager> subscribedStore_;
  System::Event<>::Token initializedToken_{};
};

}  // namespace Harrowind::TQV
