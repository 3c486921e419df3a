#pragma once
// The item views of every store entry and offer popup. The common view fills what does not depend
// on a title: the coin amount, the store price, a struck-through previous price or coin amount,
// the coin icon and the banner text; during a sale it swaps the entry for the sale's replacement
// so that the buy button buys it. The coin-pack view adds its buy button; the bundle view adds the
// title, the contents in slot rows and a countdown to an end date.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "session/player/Bundle.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"

class PriceStrikeThroughView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> priceText;
};

class StorePackItemView : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> amountText;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> sprites;

  void SetItemClass(const std::string& itemClass);
  void SetCount(int64_t count);
  void SetTimeSeconds(int64_t seconds);
  // Whole minutes with "m" below an hour, else whole hours with "h".
  static std::string ConvertTime(int64_t seconds);
};

class IAPCommonView : public Engine::MonoBehaviour {
 public:
  struct IAPCommonViewModel {
    std::string CatalogVersion;
    std::string ItemId;
    std::string Banner;
    std::string BannerLocKey;
    std::string BannerVar;
    std::string LocKey;
    float SalePercent = -1.0f;
    double OriginalPriceUSD = -1.0;
    IAPCommonViewModel() = default;
    explicit IAPCommonViewModel(const Harrowind::TQV::SegmentShopDetails::ShopItem& entry);
    explicit IAPCommonViewModel(const Harrowind::TQV::SaleDetails::SaleItem& entry);

   private:
    // What a shop entry and a sale entry both name.
    template <typename Entry>
    IAPCommonViewModel(const Entry& entry, std::nullptr_t)
        : CatalogVersion(entry.CatalogVersion),
          ItemId(entry.ItemId),
          Banner(entry.Banner),
          BannerLocKey(entry.BannerLocKey),
          BannerVar(entry.BannerVar),
          LocKey(entry.LocKey) {}
  };

  Engine::Ref<Engine::GameObject> coinCouponAnimation;
  std::string ItemId;
  std::string OriginalItemId;
  Engine::Ref<Engine::Text> PriceText;
  Engine::Ref<Engine::Text> CoinAmountText;
  Engine::Ref<Engine::Image> coinImage;
  Engine::Ref<PriceStrikeThroughView> priceStrikeThrough;
  Engine::Ref<PriceStrikeThroughView> coinStrikeThrough;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> coinSprites;
  Engine::Ref<Engine::GameObject> banner;
  Engine::Ref<Engine::Text> bannerTextObject;

  // Coin amounts as "#,0" with a space between the groups (12500 -> "12 500").
  static std::string FormatCoins(int64_t amount);

  virtual void PopulateView(const Bundle& bundle, const IAPCommonViewModel& model, bool saleActive);
  // No text hides the strike-through; a text shows it.
  void SetPreviousPrice(const std::optional<std::string>& text);
  void SetPreviousCoins(const std::optional<std::string>& text);
  void SetCoinIcon(const std::optional<std::string>& label);
  void SetBannerText(const std::string& text);
  Engine::Routine EnableCoinCouponAnimation(float delay);

 private:
  static void SetStrike(PriceStrikeThroughView* view, const std::optional<std::string>& text);
};

class CoinPackView : public IAPCommonView {
 public:
  Engine::Ref<Engine::Button> buyButton;
  void SetShowBanner(bool show) {
    if (banner) banner->SetActive(show);
  }
};

class BundleRegularView;

class IBundleRegularViewTimerResponder {
 public:
  virtual ~IBundleRegularViewTimerResponder() = default;
  virtual void OnTimerComplete(BundleRegularView* view) = 0;
};

class BundleRegularView : public IAPCommonView {
 public:
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::GameObject> purchasedView;
  Engine::Ref<Engine::GameObject> priceButtonContainer;
  Engine::Ref<Engine::Image> bannerSpriteObject;
  std::vector<Engine::Ref<StorePackItemView>> countBoosterViews;
  std::vector<Engine::Ref<StorePackItemView>> timedBoosterViews;
  std::vector<Engine::Ref<StorePackItemView>> anyBoosterViews;
  std::vector<Engine::Ref<StorePackItemView>> preLevelBoosterViews;
  std::vector<Engine::Ref<StorePackItemView>> levelBoosterViews;
  Engine::Ref<StorePackItemView> unlimitedLivesView;
  Engine::Ref<Engine::GameObject> unlimitedLivesContainer;
  Engine::Ref<Engine::GameObject> saleTimerContainer;
  Engine::Ref<Engine::Text> saleTimerText;
  IBundleRegularViewTimerResponder* timerResponder = nullptr;  // outlives the view (its popup)
  std::string TimerId;

  void PopulateView(const Bundle& bundle, const IAPCommonViewModel& model, bool saleActive) override;
  void PopulateStorePacks(const std::vector<BundleItem>& items);
  const std::optional<System::DateTime>& EndDate() const { return _endDate; }
  void SetEndDate(const System::DateTime& date);
  // True marks the bundle bought; false gives back the buy button and the price.
  void SetPurchased(bool purchased);
  void SetBannerSprite(const std::string& label);
  void SetShowBanner(bool show) {
    if (banner) banner->SetActive(show);
  }
  // Hides the banner, both strike-throughs and the bought mark; shows the price.
  void ResetFaces();

 protected:
  void Start() override;
  void OnDisable() override { timerRoutine = {}; }

 private:
  Engine::Routine Countdown();
  void RestartCountdown();
  std::optional<System::DateTime> _endDate;
  Engine::RoutineHandle timerRoutine;
};

// Fill bundle views for the starter pack and the gold cart, and the banner-text rule.
namespace BundleViewHelper {
// False, changing nothing, without a starter-pack end date, an entry with an id or its bundle.
bool PopulateStarterPack(const Harrowind::TQV::SegmentShopDetails::ShopItem* entry, BundleRegularView* view, bool activate,
                         bool saleActive, std::function<void(const std::string& itemId)> buy);
bool PopulateGoldCartView(const Harrowind::TQV::SegmentShopDetails::ShopItem* entry, BundleRegularView* view, bool activate,
                          bool saleActive, std::function<void(const std::string& itemId)> buy);
std::string GetBannerText(const Harrowind::TQV::SaleDetails::SaleItem* saleItem);
std::string GetBannerText(const IAPCommonView::IAPCommonViewModel& model, const Harrowind::TQV::SaleDetails::SaleItem* saleItem);
}  // namespace BundleViewHelper
