/*
 * Fills store item views from a catalogue bundle and a shop or sale entry, and runs the countdown
 * of timed offers. The helpers at the end look up the bundle, wire the buy button and call
 * PopulateView; the bundle view sets title and contents, then leaves coins, prices, icon and
 * banner to the common view. The sale swap is decided there and changes ItemId, so ItemId is
 * settled only after filling. Views are refilled in place, so old slots and struck-through coins
 * are hidden before new ones appear.
 */
#include "store/IAPCommonView.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/CurrencyFormatter.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

using Harrowind::TQV::SaleDetails;
using Harrowind::TQV::SegmentShopDetails;

namespace {

// Null while there is no hub or no store, so callers check it. The pointer is borrowed from the
// hub.
StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub ? hub->StoreManager.get() : nullptr;
}

std::string Localized(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  return app ? app->GetlocalizeString(id).value_or(id) : id;
}

// No value means the bundle grants no CO currency, which differs from a granted 0: without a value
// PopulateView leaves the coin amount text as it is.
std::optional<uint32_t> Coins(const Bundle* bundle) {
  if (bundle == nullptr || !bundle->VirtualCurrencies) return std::nullopt;
  const auto it = bundle->VirtualCurrencies->find("CO");
  return it == bundle->VirtualCurrencies->end() ? std::nullopt : std::optional(it->second);
}

// These lists set the display order: PopulateStorePacks walks the classes in list order and fills
// slots from the first on, whatever order the bundle's items have.
const std::vector<std::string> kPreLevelBoosters = {"AreaBombsBooster", "ColorBombBooster", "RowColumnHomingBombsBooster"};
const std::vector<std::string> kLevelBoosters = {"RowBooster", "ColumnBooster", "SwapBooster", "HammerBooster"};
const std::vector<std::string> kTimedBoosters = {"UnlimitedLivesBooster", "AreaBombsBooster", "ColorBombBooster",
                                                 "RowColumnHomingBombsBooster"};
const std::vector<std::string>& kCountBoosters = kLevelBoosters;

void Show(const Engine::Ref<StorePackItemView>& slot, bool show) {
  if (slot) slot->gameObject()->SetActive(show);
}

void FillTime(StorePackItemView* slot, const BundleItem& item) {
  if (slot == nullptr) return;
  slot->SetItemClass(item.ItemClass);
  slot->SetTimeSeconds(item.UsagePeriod);
  slot->gameObject()->SetActive(true);
}

void FillCount(StorePackItemView* slot, const BundleItem& item) {
  if (slot == nullptr) return;
  slot->SetItemClass(item.ItemClass);
  slot->SetCount(item.UsageCount);
  slot->gameObject()->SetActive(true);
}

// A usage period wins over a count: period 3600 with count 3 shows 1h, while period 0 with count 3
// shows x3.
void Fill(StorePackItemView* slot, const BundleItem& item) {
  if (item.UsagePeriod != 0) FillTime(slot, item);
  else FillCount(slot, item);
}

}  // namespace

// --- one slot

void StorePackItemView::SetItemClass(const std::string& itemClass) {
  if (!icon || !sprites) return;
  if (auto sprite = sprites->GetSpriteByLabel(itemClass)) icon->sprite = std::move(sprite);
}

void StorePackItemView::SetCount(int64_t count) {
  if (amountText) amountText->text = "x" + std::to_string(count);
}

void StorePackItemView::SetTimeSeconds(int64_t seconds) {
  if (amountText) amountText->text = "<sprite=7>" + ConvertTime(seconds);
}

std::string StorePackItemView::ConvertTime(int64_t seconds) {
  // Division drops the rest: 1800 reads 30m, 5400 reads 1h, and 59 reads 0m.
  if (seconds < 3600) return std::to_string(seconds / 60) + "m";
  return std::to_string(seconds / 3600) + "h";
}

// --- the common view

IAPCommonView::IAPCommonViewModel::IAPCommonViewModel(const SegmentShopDetails::ShopItem& entry)
    : IAPCommonViewModel(entry, nullptr) {
  // The nullptr argument selects the private constructor that copies the fields both entry kinds
  // share. OriginalPriceUSD keeps its -1 here, which PopulateView takes as not set, so the
  // percentage is used instead.
  SalePercent = entry.SalePercent;
}

IAPCommonView::IAPCommonViewModel::IAPCommonViewModel(const SaleDetails::SaleItem& entry) : IAPCommonViewModel(entry, nullptr) {
  OriginalPriceUSD = entry.OriginalPriceUSD;
}

std::string IAPCommonView::FormatCoins(int64_t amount) {
  const bool negative = amount < 0;
  // The sign is taken off first, or -500 would come out as a minus, a space and 500.
  std::string digits = std::to_string(negative ? -amount : amount);
  // Working from the right keeps the remaining positions valid: 1234567 gets a space at 4, then at
  // 1, giving 1 234 567. The index is signed because one or two digits start it below zero, and
  // stopping at 0 keeps 500 free of a leading space.
  for (int64_t i = static_cast<int64_t>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
  return negative ? "-" + digits : digits;
}

void IAPCommonView::SetStrike(PriceStrikeThroughView* view, const std::optional<std::string>& text) {
  if (view == nullptr) return;
  view->gameObject()->SetActive(text.has_value());
  if (text && view->priceText) view->priceText->text = *text;
}

void IAPCommonView::SetPreviousPrice(const std::optional<std::string>& text) { SetStrike(priceStrikeThrough.get(), text); }
void IAPCommonView::SetPreviousCoins(const std::optional<std::string>& text) { SetStrike(coinStrikeThrough.get(), text); }

void IAPCommonView::SetCoinIcon(const std::optional<std::string>& label) {
  if (!label || label->empty() || !coinImage || !coinSprites) return;
  if (auto sprite = coinSprites->GetSpriteByLabel(*label)) coinImage->sprite = std::move(sprite);
}

void IAPCommonView::SetBannerText(const std::string& text) {
  if (banner) banner->SetActive(!text.empty());
  if (bannerTextObject) bannerTextObject->text = text;
}

Engine::Routine IAPCommonView::EnableCoinCouponAnimation(float delay) {
  co_await Engine::Wait::Seconds(delay);
  if (coinCouponAnimation) coinCouponAnimation->SetActive(true);
}

void IAPCommonView::PopulateView(const Bundle& bundle, const IAPCommonViewModel& model, bool saleActive) {
  ItemId = bundle.CatalogItemId;
  // Clears what an earlier fill struck through; only a coupon or a differing sale amount sets it
  // again below.
  SetPreviousCoins(std::nullopt);
  const StoreManager* store = Store();
  const StoreManager::ProductData* product = store ? store->GetProductData(model.ItemId) : nullptr;
  const StoreManager::ProductData* shownProduct = product;
  const Bundle* shownBundle = &bundle;
  bool replaced = false;

  const SaleDetails::SaleItem* sale = saleActive && store ? store->GetSaleReplacementItem(model.ItemId) : nullptr;
  if (sale != nullptr && !sale->ItemId.empty()) {
    const Bundle* saleBundle = store->GetBundleByItemId(sale->ItemId);
    const StoreManager::ProductData* saleProduct = store->GetProductData(sale->ItemId);
    // The swap needs both the sale's bundle and its product record. If either is absent the
    // regular entry stays, so the shown price and ItemId change together.
    if (saleBundle != nullptr && saleProduct != nullptr) {
      OriginalItemId = ItemId;
      ItemId = sale->ItemId;
      shownBundle = saleBundle;
      shownProduct = saleProduct;
      replaced = true;
    }
  }

  const auto coins = Coins(shownBundle);
  if (coins) {
    const GameManager* app = GameManager::Instance();
    if (app && app->CoinCoupon) {
      SetPreviousCoins(FormatCoins(*coins));
      // Doubled in 64 bits: 3 000 000 000 coins fit the 32-bit amount, but twice that does not.
      if (CoinAmountText) CoinAmountText->text = FormatCoins(2 * static_cast<int64_t>(*coins));
      if (coinCouponAnimation) StartRoutine(EnableCoinCouponAnimation(Engine::Random::Range(1.0f, 2.0f)));
    } else if (CoinAmountText) {
      CoinAmountText->text = FormatCoins(*coins);
    }
  }
  const std::string bannerText = BundleViewHelper::GetBannerText(model, sale);

  const auto metadataOf = [](const StoreManager::ProductData* p) {
    return p != nullptr && p->corvaneProduct ? &p->corvaneProduct->metadata : nullptr;
  };
  const auto* shown = metadataOf(shownProduct);
  // Without store metadata the id_ui_85 text stands in for the price, and the local price of 0 set
  // below keeps a previous price from being calculated.
  if (PriceText) PriceText->text = shown ? shown->localizedPriceString : Localized("id_ui_85");
  const double localPrice = shown ? shown->localizedPrice : 0.0;
  const std::string currency = shown ? shown->isoCurrencyCode : "";

  if (replaced) {
    const auto* regular = metadataOf(product);
    const std::string regularText = regular ? regular->localizedPriceString : Localized("id_ui_85");
    // Compares the texts as shown, not the numbers: $3.99 against $2.99 strikes $3.99, and two
    // equal texts strike nothing.
    SetPreviousPrice(PriceText && regularText != PriceText->text ? std::optional(regularText) : std::nullopt);
    const auto regularCoins = Coins(&bundle);
    // A missing value counts as different too: a sale bundle without coins still shows the regular
    // amount struck through.
    if (regularCoins && regularCoins != coins) SetPreviousCoins(FormatCoins(*regularCoins));
  } else {
    SetPreviousPrice(std::nullopt);
    // Scales the local price by the ratio of the dollar prices: a former 10.00 against a current
    // 5.00 gives 2, so a local 4.50 shows 9.00 as the previous price. A current dollar price of 0
    // gives no strike-through, and the percentage is not tried instead.
    if (model.OriginalPriceUSD > 0 && localPrice > 0.1) {
      const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
      const std::string catalog = constants && constants->DefaultCatalog ? *constants->DefaultCatalog : "";
      const double usd = store && shownProduct ? store->GetUSDPriceForProductData(*shownProduct, catalog) : 0.0;
      const double ratio = usd > 0 ? model.OriginalPriceUSD / usd : 0.0;
      if (usd > 0 && ratio > 0) SetPreviousPrice(CurrencyFormatter::FormatCurrency(localPrice * ratio, currency));
    } else if (model.SalePercent > 0 && localPrice > 0.1 && 1.0 - model.SalePercent > 0) {
      // SalePercent is a fraction: 0.25 with a price of 3.99 gives 3.99 / 0.75 = 5.32. The
      // condition above excludes 1.0 and more, which would divide by zero or turn the price
      // negative.
      SetPreviousPrice(CurrencyFormatter::FormatCurrency(localPrice / (1.0 - static_cast<double>(model.SalePercent)), currency));
    }
  }
  if (store) SetCoinIcon(store->GetCoinIcon(shownBundle->CatalogItemId));
  SetBannerText(bannerText);
}

// --- the bundle view

void BundleRegularView::ResetFaces() {
  if (banner) banner->SetActive(false);
  SetPreviousPrice(std::nullopt);
  SetPreviousCoins(std::nullopt);
  if (purchasedView) purchasedView->SetActive(false);
  if (priceButtonContainer) priceButtonContainer->SetActive(true);
}

void BundleRegularView::PopulateView(const Bundle& bundle, const IAPCommonViewModel& model, bool saleActive) {
  // The entry's own key comes first, then the key the store holds for the product, then the
  // catalogue's display name as it is.
  if (TitleText) {
    const StoreManager* store = Store();
    const auto key = store ? store->GetProductLocKey(bundle.CatalogItemId) : std::nullopt;
    if (!model.LocKey.empty()) TitleText->text = Localized(model.LocKey);
    else if (key) TitleText->text = Localized(*key);
    else TitleText->text = bundle.DisplayName;
  }
  PopulateStorePacks(bundle.Items ? *bundle.Items : std::vector<BundleItem>{});
  IAPCommonView::PopulateView(bundle, model, saleActive);
}

void BundleRegularView::PopulateStorePacks(const std::vector<BundleItem>& items) {
  // Slots are hidden first, since the steps below only show them and a refill with fewer items
  // would leave old ones visible.
  for (const auto* list : {&timedBoosterViews, &countBoosterViews, &preLevelBoosterViews, &levelBoosterViews, &anyBoosterViews})
    for (const auto& slot : *list) Show(slot, false);
  if (unlimitedLivesContainer) unlimitedLivesContainer->SetActive(false);

  const auto ofClass = [&](const std::string& itemClass) {
    std::vector<const BundleItem*> found;
    for (const BundleItem& item : items)
      if (item.ItemClass == itemClass) found.push_back(&item);
    return found;
  };

  // A template with both of these rows has fixed places by booster kind and ends at the return
  // below; otherwise items are sorted by usage, timed ones first and counted ones after.
  if (!preLevelBoosterViews.empty() && !levelBoosterViews.empty()) {
    const auto fixed = [&](const std::vector<std::string>& classes, const std::vector<Engine::Ref<StorePackItemView>>& slots) {
      // One index runs through all the classes, so slots fill without gaps: with no area bombs the
      // colour bomb takes slot 0. Items beyond the last slot are dropped.
      size_t next = 0;
      for (const std::string& itemClass : classes)
        for (const BundleItem* item : ofClass(itemClass))
          if (next < slots.size()) Fill(slots[next++].get(), *item);
    };
    fixed(kPreLevelBoosters, preLevelBoosterViews);
    fixed(kLevelBoosters, levelBoosterViews);
    if (unlimitedLivesView) {
      const auto lives = ofClass("UnlimitedLivesBooster");
      if (!lives.empty()) {
        Fill(unlimitedLivesView.get(), *lives.front());
        if (unlimitedLivesContainer) unlimitedLivesContainer->SetActive(true);
      }
    }
    return;
  }

  // Shared by the timed and the counted pass: with four such slots, two timed items take 0 and 1,
  // and a counted hammer goes to 2.
  size_t any = 0;
  std::vector<const BundleItem*> waiting;
  for (const std::string& itemClass : kTimedBoosters) {
    for (const BundleItem* item : ofClass(itemClass)) {
      if (item->UsagePeriod == 0) continue;
      if (itemClass == "UnlimitedLivesBooster" && unlimitedLivesView) {
        FillTime(unlimitedLivesView.get(), *item);
        if (unlimitedLivesContainer) unlimitedLivesContainer->SetActive(true);
      } else if (any < anyBoosterViews.size()) {
        FillTime(anyBoosterViews[any++].get(), *item);
      } else if (!timedBoosterViews.empty()) {
        waiting.push_back(item);
      }
    }
  }
  if (anyBoosterViews.empty() && !waiting.empty()) {
    // Five slots keep a small group centred: three leave 0 and 2 empty, four leave 1 empty.
    std::vector<size_t> skipped;
    if (timedBoosterViews.size() == 5 && waiting.size() == 3) skipped = {0, 2};
    if (timedBoosterViews.size() == 5 && waiting.size() == 4) skipped = {1};
    size_t next = 0;
    // i walks the slots and next the items, so a skipped slot uses up no item: three items in five
    // slots land in 1, 3 and 4.
    for (size_t i = 0; i < timedBoosterViews.size() && next < waiting.size(); ++i) {
      if (std::find(skipped.begin(), skipped.end(), i) != skipped.end()) continue;
      FillTime(timedBoosterViews[i].get(), *waiting[next++]);
    }
  }
  size_t count = 0;
  for (const std::string& itemClass : kCountBoosters) {
    for (const BundleItem* item : ofClass(itemClass)) {
      if (item->UsageCount == 0) continue;
      if (any < anyBoosterViews.size()) FillCount(anyBoosterViews[any++].get(), *item);
      else if (count < countBoosterViews.size()) FillCount(countBoosterViews[count++].get(), *item);
    }
  }
}

void BundleRegularView::SetEndDate(const System::DateTime& date) {
  // Countdown reads this date on each pass, so a running one follows the change. The restart shows
  // it at once and also revives a countdown that had ended.
  _endDate = date;
  if (gameObject()->activeInHierarchy()) RestartCountdown();
}

void BundleRegularView::SetPurchased(bool purchased) {
  if (!purchasedView) return;
  purchasedView->SetActive(purchased);
  if (buyButton) {
    buyButton->SetInteractable(!purchased);
    buyButton->SetEnabled(!purchased);
  }
  if (priceButtonContainer) priceButtonContainer->SetActive(!purchased);
}

void BundleRegularView::SetBannerSprite(const std::string& label) {
  if (label.empty() || !coinSprites || !bannerSpriteObject) return;
  if (auto sprite = coinSprites->GetSpriteByLabel(label)) bannerSpriteObject->sprite = std::move(sprite);
}

void BundleRegularView::Start() { RestartCountdown(); }

void BundleRegularView::RestartCountdown() {
  // The old routine goes first; two running side by side would each report the end to the
  // responder.
  if (timerRoutine) StopRoutine(timerRoutine);
  timerRoutine = StartRoutine(Countdown());
}

// Ticks once a second until the end date is reached. No date counts as reached, so the first pass
// hides the timer and tells the responder.
Engine::Routine BundleRegularView::Countdown() {
  bool visible = true;
  while (visible) {
    const System::DateTime now = StoreManager::GetSalesNow();
    if (_endDate && now < *_endDate) {
      // Fractions are cut off: 2.9 seconds left shows as 2.
      const auto seconds = static_cast<int32_t>((*_endDate - now).TotalSeconds());
      if (saleTimerText) saleTimerText->text = DateUtils::GetCompactReadableTimeDuration(seconds);
    } else {
      visible = false;
    }
    if (saleTimerContainer) saleTimerContainer->SetActive(visible);
    if (!visible && timerResponder != nullptr) timerResponder->OnTimerComplete(this);
    co_await Engine::Wait::Seconds(1.0f);
  }
  timerRoutine = {};
}

// --- helpers

namespace BundleViewHelper {

namespace {
// The checks come before the first change, so a false return leaves the view and its button as
// they were.
bool Populate(const SegmentShopDetails::ShopItem* entry, BundleRegularView* view, bool saleActive,
              std::function<void(const std::string&)> buy) {
  if (entry == nullptr || entry->ItemId.empty() || view == nullptr) return false;
  const StoreManager* store = Store();
  const Bundle* bundle = store ? store->GetBundleByItemId(entry->ItemId) : nullptr;
  if (bundle == nullptr) return false;
  if (!entry->BannerLocKey.empty()) view->SetBannerSprite(entry->BannerLocKey);
  if (view->buyButton) {
    // A view can be filled again, and without this each fill would add a listener, so one click
    // would buy several times.
    view->buyButton->onClick.RemoveAllListeners();
    // The listener keeps its own copies of the id and the callback, so it does not depend on the
    // entry when the click comes.
    const std::string id = entry->ItemId;
    view->buyButton->onClick.AddListener([buy, id] {
      if (buy) buy(id);
    });
  }
  view->PopulateView(*bundle, IAPCommonView::IAPCommonViewModel(*entry), saleActive);
  return true;
}
}  // namespace

bool PopulateStarterPack(const SegmentShopDetails::ShopItem* entry, BundleRegularView* view, bool /*activate*/, bool saleActive,
                         std::function<void(const std::string&)> buy) {
  const StoreManager* store = Store();
  const auto end = store ? store->StarterPackEndDate() : std::nullopt;
  // The date is tested first, so without one Populate does not touch the view.
  if (!end || !Populate(entry, view, saleActive, std::move(buy))) return false;
  view->SetEndDate(*end);
  return true;
}

bool PopulateGoldCartView(const SegmentShopDetails::ShopItem* entry, BundleRegularView* view, bool /*activate*/, bool saleActive,
                          std::function<void(const std::string&)> buy) {
  return Populate(entry, view, saleActive, std::move(buy));
}

std::string GetBannerText(const SaleDetails::SaleItem* saleItem) {
  if (saleItem == nullptr || saleItem->BannerLocKey.empty()) return {};
  const std::string text = Localized(saleItem->BannerLocKey);
  return saleItem->BannerVar.empty() ? text : GameManager::FormattedLocalisedSting(text, saleItem->BannerVar);
}

std::string GetBannerText(const IAPCommonView::IAPCommonViewModel& model, const SaleDetails::SaleItem* saleItem) {
  // A sale item settles the matter: if its key is empty the banner is hidden and the model's own
  // text is not used.
  if (saleItem != nullptr) return GetBannerText(saleItem);
  if (model.BannerLocKey.empty()) return {};
  const std::string text = Localized(model.BannerLocKey);
  return model.BannerVar.empty() ? text : GameManager::FormattedLocalisedSting(text, model.BannerVar);
}

}  // namespace BundleViewHelper
