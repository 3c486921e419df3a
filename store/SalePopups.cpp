/*
 * Fills three kinds of popup with time-limited offers and keeps what is bought in them. Each
 * InitializePopup looks up its data first and closes the popup when there is none; the two list
 * popups then start the countdown and let FillViews call their PopulateBundleView per item, while
 * the starter pack leaves its filling to BundleViewHelper. A buy button leads to OnBuyPressed,
 * which hands BuyTimedOffer a follow-up; for the featured and weekend sales it writes the record
 * that the next fill reads to mark an item bought. ScheduleFeatureSalePopup works without an open
 * popup and queues one under the test of CheckFeaturedSale.
 */
#include "store/SalePopups.h"

#include <algorithm>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/CurrencyFormatter.h"
#include "store/StorePopupMotion.h"
#include "store/StoreSession.h"
#include "store/ThemeData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV {

namespace {

// Null while there is no hub or the hub has no store, so callers test the result. The hub keeps
// ownership.
StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

// Whole seconds from now to the date on the backend's clock.
int64_t SecondsUntil(const System::DateTime& end) {
  // Both dates pass through the same conversion, so an end 90 seconds ahead gives 90; a date
  // already past gives a negative number.
  return TimestampHelper::GetTimestamp(end) - TimestampHelper::GetTimestamp(StoreManager::GetSalesNow());
}

// No value means the bundle has no "CO" entry, which callers can tell apart from an entry of zero.
std::optional<int64_t> CoinsOf(const Bundle* bundle) {
  if (bundle == nullptr || !bundle->VirtualCurrencies) return std::nullopt;
  const auto it = bundle->VirtualCurrencies->find("CO");
  if (it == bundle->VirtualCurrencies->end()) return std::nullopt;
  return static_cast<int64_t>(it->second);
}

// The pointer leads into the product and lives no longer than it does. The decltype is not
// evaluated, so a null product is not dereferenced there.
auto MetadataOf(const StoreManager::ProductData* product) -> decltype(&product->corvaneProduct->metadata) {
  return product != nullptr && product->corvaneProduct ? &product->corvaneProduct->metadata : nullptr;
}

// The id doubles as the fallback, so a missing text shows its key rather than an empty label.
std::string Localised(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, id).value_or(id) : id;
}

}  // namespace

// --- featured sale

void FeatureSalePopup::InitializePopup() {
  // Kept in the member because HasPurchasedItem and OnBuyPressed need the sale's id after this
  // method has returned.
  SaleId = argBundle ? argBundle->GetString(ArgKey_SaleId, "") : "";
  const bool trackViews = argBundle && argBundle->GetBool(ArgKey_TrackViews, false);
  const auto calendar = StoreSession::Calendar();
  // An empty id, a missing calendar and an unknown id all end in the same null, and so in the same
  // early close.
  const SaleDetails* sale = !SaleId.empty() && calendar ? calendar->GetSaleById(SaleId) : nullptr;
  if (sale == nullptr) {
    CloseAnimation();
    return;
  }
  // Comes after the null check, so an id the calendar lacks leaves no view in the player's
  // tracking.
  if (trackViews)
    if (PlayerData* player = StoreSession::Player()) player->TrackFeatureSalePopupViewed(SaleId);
  if (!sale->TitleLocKey.empty())
    if (const GameManager* app = GameManager::Instance())
      for (const auto& title : titleTextList)
        if (title) app->LocalizeText(sale->TitleLocKey, title.get());
  StartCountdown(SecondsUntil(sale->EndDate));
  FillViews(sale->FeaturedItems, [this](const auto& item, BundleRegularView* view) { PopulateBundleView(item, view); });
}

// FillView does the shared part and connects the button. The code after it uses the view
// unchecked, so it relies on a true answer meaning a view that exists and is filled.
void FeatureSalePopup::PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view) {
  if (!FillView(item, view, [this](const std::string& productId) { OnBuyPressed(productId); })) return;
  // Bought in this sale: marked, and its button buys nothing.
  if (HasPurchasedItem(view->ItemId)) {
    // Has to follow FillView, which was given the purchase callback for this button; cleared any
    // earlier, the button would get its listener back.
    if (view->buyButton) view->buyButton->onClick.RemoveAllListeners();
    view->SetPurchased(true);
  } else {
    view->SetPurchased(false);
  }
}

// The record is kept by sale and product together, so a pack bought in one sale can still be
// bought when another sale features it.
bool FeatureSalePopup::HasPurchasedItem(const std::string& productId) const {
  if (SaleId.empty()) return false;
  const PlayerData* player = StoreSession::Player();
  return player != nullptr && player->SalesTracking.HasPurchasedFeatureItem(SaleId, productId);
}

void FeatureSalePopup::OnBuyPressed(const std::string& productId) {
  // The follow-up holds copies and not the popup, so it does not depend on the popup still being
  // there when the purchase ends. The player is looked up at that moment for the same reason.
  const std::string saleId = SaleId;
  BuyTimedOffer(productId, [saleId, productId] {
    if (PlayerData* player = StoreSession::Player()) player->TrackFeatureSalePurchase(saleId, productId);
  });
}

// Changes nothing, so it can be asked repeatedly: once before queueing and again as the queued
// popup's condition.
bool FeatureSalePopup::CheckFeaturedSale() {
  if (AccountService::KidSafeActive()) return false;
  const auto calendar = StoreSession::Calendar();
  const StoreManager* store = Store();
  const PlayerData* player = StoreSession::Player();
  if (!calendar || store == nullptr || player == nullptr) return false;
  // The calendar may answer with a sale that has yet to start, hence the separate IsSaleActive
  // test below.
  const SaleDetails* sale = calendar->NextOrActiveSale();
  if (sale == nullptr || !store->IsSaleActive(sale) || player->SalesTracking.HasPurchasedAllFeaturedItems(*sale)) return false;
  return player->SalesTracking.CanViewFeatureSalePopup(sale, SalesCalendar::GetSalesNow());
}

void FeatureSalePopup::ScheduleFeatureSalePopup() {
  auto* popups = UISystem::UIPopupManager::Current();
  const auto calendar = StoreSession::Calendar();
  if (popups == nullptr || !calendar || !CheckFeaturedSale()) return;
  const SaleDetails* sale = calendar->NextOrActiveSale();
  const auto& themes = ThemeData::Instance();
  const ThemeData::ThemeContents* theme = themes && sale != nullptr ? themes->GetTheme(sale->Theme) : nullptr;
  // A theme was looked up only if sale was not null, so testing theme first also covers the
  // sale->Id read here.
  if (theme == nullptr || theme->popup.empty() || !sale->Id) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString(ArgKey_SaleId, *sale->Id);
  args->PutBool(ArgKey_TrackViews, true);
  // Takes the current number and leaves the next one for whoever schedules afterwards: at 5, this
  // popup gets 5 and the counter becomes 6. It comes after the early returns, so a sale that is
  // not queued uses up no number.
  const int32_t priority = StartupPopupController::popupPriority();
  StartupPopupController::SetPopupPriority(priority + 1);
  popups->ShowPopUpAuto(theme->popup, std::move(args), priority, false, [] { return CheckFeaturedSale(); }, nullptr);
}

// --- weekend sale

std::function<IWeekendSaleEvent*()>& WeekendSalePopup::EventFinder() {
  // One shared function, created on first use and handed out by reference so that its owner can
  // set or clear it. It starts empty, and calling an empty std::function throws, so callers test
  // it first.
  static std::function<IWeekendSaleEvent*()> finder;
  return finder;
}

void WeekendSalePopup::InitializePopup() {
  IWeekendSaleEvent* event = EventFinder() ? EventFinder()() : nullptr;
  const auto table = TuningData::Instance().Get<SaleEvents>();
  const SaleEvents::Sale* sale = nullptr;
  if (table)
    if (const auto it = table->Sales.find("WeekendSale"); it != table->Sales.end()) sale = &it->second;
  if (event == nullptr || sale == nullptr) {
    CloseAnimation();
    return;
  }
  // The time comes from the live event; the tuning table is read here for the items alone.
  StartCountdown(event->TimeSeconds());
  FillViews(sale->Items, [this, event](const auto& item, BundleRegularView* view) { PopulateBundleView(item, view, *event); });
}

// Fills the view itself instead of going through FillView. The view is activated in the last step,
// so an early return leaves its active state as it was.
void WeekendSalePopup::PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view,
                                          const IWeekendSaleEvent& event) {
  StoreManager* store = Store();
  if (store == nullptr || view == nullptr) return;
  const Bundle* bundle = store->GetBundleByItemId(item.ItemId);
  const StoreManager::ProductData* product = store->GetProductData(item.ItemId);
  // The same product in the running sale, for the previous price and coins.
  const Bundle* compareBundle = nullptr;
  const StoreManager::ProductData* compareProduct = nullptr;
  // OriginalItemId names a regular item, and the comparison is with whatever the running sale
  // sells in its place. If the sale replaces the 1200-coin pack with another product, that product
  // supplies the previous price and coins. Without a replacement both pointers stay null and the
  // listed dollar price may be used below.
  if (!item.OriginalItemId.empty()) {
    const SaleDetails::SaleItem* replacement = store->GetSaleReplacementItem(item.OriginalItemId);
    if (replacement != nullptr && !replacement->ItemId.empty()) {
      compareBundle = store->GetBundleByItemId(replacement->ItemId);
      compareProduct = store->GetProductData(replacement->ItemId);
    }
  }
  const std::string bannerText = BundleViewHelper::GetBannerText(&item);
  if (product == nullptr || bundle == nullptr) {
    Engine::Debug::LogWarning("The weekend sale's " + item.ItemId + " has no store product or bundle");
    return;
  }
  // The bundle's own id is used for the bought test and for the purchase alike, so what
  // PurchaseItem keeps is what HasPurchasedItem finds at the next opening.
  view->ItemId = bundle->CatalogItemId;
  if (view->TitleText) {
    // The item's own key comes first, then the store's key for the product, and the bundle's
    // display name only when neither exists.
    const auto key = item.LocKey.empty() ? store->GetProductLocKey(bundle->CatalogItemId) : std::optional(item.LocKey);
    view->TitleText->text = key ? Localised(*key) : bundle->DisplayName;
  }
  // A bundle without coins counts as 0 in the comparison further down, while its coin text is left
  // alone.
  const int64_t coins = CoinsOf(bundle).value_or(0);
  if (CoinsOf(bundle) && view->CoinAmountText) view->CoinAmountText->text = IAPCommonView::FormatCoins(coins);

  // Cleared before the listener is added, because filling the view again would otherwise stack
  // listeners and one press would start several purchases. A bought item simply stays without one.
  if (view->buyButton) view->buyButton->onClick.RemoveAllListeners();
  if (event.HasPurchasedItem(bundle->CatalogItemId)) {
    view->SetPurchased(true);
  } else {
    view->SetPurchased(false);
    if (view->buyButton) {
      const std::string productId = bundle->CatalogItemId;
      view->buyButton->onClick.AddListener([this, productId] { OnBuyPressed(productId); });
    }
  }
  view->PopulateStorePacks(bundle->Items ? *bundle->Items : std::vector<BundleItem>{});
  const auto* metadata = MetadataOf(product);
  if (view->PriceText) view->PriceText->text = metadata ? metadata->localizedPriceString : std::string();

  // The branches below set these only when there is a difference to show, so values from an
  // earlier filling must go first.
  view->SetPreviousPrice(std::nullopt);
  view->SetPreviousCoins(std::nullopt);
  // A compared product rules out the dollar branch even if its price turns out equal. Price and
  // coins are judged separately, so either can be struck through alone.
  if (compareProduct != nullptr) {
    const auto* compared = MetadataOf(compareProduct);
    if (compared && metadata && compared->localizedPriceString != metadata->localizedPriceString)
      view->SetPreviousPrice(compared->localizedPriceString);
    const auto comparedCoins = CoinsOf(compareBundle);
    if (comparedCoins && *comparedCoins != coins) view->SetPreviousCoins(IAPCommonView::FormatCoins(*comparedCoins));
  } else if (metadata && item.OriginalPriceUSD > 0 && metadata->localizedPrice > 0.1) {
    // The listed US-dollar price carried into the player's currency at the store's own rate.
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    const std::string catalog = constants && constants->DefaultCatalog ? *constants->DefaultCatalog : "";
    const double usd = store->GetUSDPriceForProductData(*product, catalog);
    // With 4.99 listed, a store dollar price of 2.99 and a local price of 3.49, the ratio is about
    // 1.67 and the previous price about 5.82. A dollar price of 0 gives ratio 0, which avoids the
    // division and shows nothing.
    const double ratio = usd > 0 ? item.OriginalPriceUSD / usd : 0.0;
    if (usd > 0 && ratio > 0)
      view->SetPreviousPrice(CurrencyFormatter::FormatCurrency(metadata->localizedPrice * ratio, metadata->isoCurrencyCode));
  }
  view->SetCoinIcon(store->GetCoinIcon(bundle->CatalogItemId));
  view->SetBannerText(bannerText);
  view->SetBannerSprite(item.BannerLocKey);
  view->gameObject()->SetActive(true);
}

void WeekendSalePopup::OnBuyPressed(const std::string& productId) {
  BuyTimedOffer(productId, [productId] {
    // Paid is paid: a purchase that ends after the countdown is kept too, or the offer could be
    // bought a second time.
    if (IWeekendSaleEvent* event = EventFinder() ? EventFinder()() : nullptr) event->PurchaseItem(productId);
  });
}

// --- the single starter pack

void StarterPackPopup::OnShow() {
  StorePopupMotion::Open(baseAnimator.get());
  InitializePopup();
}

void StarterPackPopup::InitializePopup() {
  if (!bundleView) return;
  const StoreManager* store = Store();
  const bool saleActive = store != nullptr && store->IsScheduledSaleActive();
  const auto* item = store != nullptr ? store->StarterPack() : nullptr;
  if (item == nullptr) {
    CloseAnimation();
    return;
  }
  BundleViewHelper::PopulateStarterPack(item, bundleView.get(), true, saleActive,
                                        [this](const std::string& productId) { OnBuyPressed(productId); });
  // The view reports the end of its countdown to this object, since this popup starts no countdown
  // of its own.
  bundleView->timerResponder = this;
}

// The follow-up is empty because this popup keeps no purchase record itself.
void StarterPackPopup::OnBuyPressed(const std::string& productId) {
  BuyTimedOffer(productId, [] {});
}

// Passes the view's signal to the inherited overload without parameters. The using declaration in
// the class keeps that overload visible beside this one.
void StarterPackPopup::OnTimerComplete(BundleRegularView*) { OnTimerComplete(); }

}  // namespace Harrowind::TQV
