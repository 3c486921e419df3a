/*
 * Fills the store popup with a list of tiles and rebuilds that list whole when something behind it
 * changes. OnShow hooks up the broker messages and the more button, then PopulateUI draws the list
 * and starts a once-a-second loop that watches the scheduled sale. The store's initialisation,
 * purchases, tile timers that run out and the start or end of a sale lead back to
 * UpdateVisibleItems, which drops the old tiles, takes a fresh layout from the store and picks a
 * Create method by entry type. Tiles are made through MakeTile under ItemContainer. Closing goes
 * through CloseAnimation, which ends in DestroyPanel.
 */
#include "store/StorePopup.h"

#include <algorithm>
#include <map>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "store/CoinCouponScreens.h"
#include "store/CoinsCoupon.h"
#include "store/GoldCartBanner.h"
#include "store/OfferPopups.h"
#include "store/StoreSession.h"
#include "store/StoreTiles.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

namespace {

// A shop list shows whole tiles: its viewport (the list's parent, stretched over its owner) ends
// under the last tile that fits whole at the top of the list, or spans the owner when all fit.
void FitListToWholeTiles(Engine::RectTransform* list) {
  // Needs a viewport and an owner above the list, both with a RectTransform, and a vertical layout
  // group on the list itself. If any of them is missing the viewport keeps its present size.
  Engine::Transform* viewportTransform = list->parent();
  auto* viewport = viewportTransform != nullptr ? viewportTransform->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  Engine::Transform* ownerTransform = viewport != nullptr ? viewport->parent() : nullptr;
  auto* owner = ownerTransform != nullptr ? ownerTransform->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  const auto* layout = list->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
  if (owner == nullptr || layout == nullptr) return;
  const float room = owner->rect().height;
  // Example: with room 1000, top padding 20, spacing 20 and tiles 300 high, the bottoms fall at
  // 320, 640, 960 and 1280. The fourth does not fit, so shown is 960 + 10 = 970 and the viewport's
  // lower edge rises by 30.
  float shown = room;
  float top = static_cast<float>(layout->padding.top);
  // Stays negative until a tile has fitted. When even the first tile is taller than the room,
  // shown keeps the full room instead of shrinking to nothing.
  float lastBottom = -1.0f;
  for (Engine::Transform* child : list->children()) {
    // Tiles of the previous list are switched off but still children until the frame ends, so they
    // must not count towards the height.
    if (!child->gameObject()->activeSelf()) continue;
    const auto* tile = child->gameObject()->GetComponent<Engine::RectTransform>();
    if (tile == nullptr) continue;
    const float bottom = top + tile->rect().height;
    if (bottom > room) {
      // Halfway down the gap: clear of a badge standing over the next tile's edge.
      if (lastBottom >= 0.0f) shown = std::min(room, lastBottom + layout->spacing / 2.0f);
      break;
    }
    lastBottom = bottom;
    top = bottom + layout->spacing;
  }
  // The offset is measured upwards from the owner's bottom edge, so the part to hide is room minus
  // shown. It is zero when every tile fits, which also undoes an earlier cut.
  viewport->SetOffsetMin({0.0f, room - shown});
  viewport->SetOffsetMax({0.0f, 0.0f});
}

// The level index counts from zero and the number from one: index 50 gives 51. Without a hub or
// level info the result is 0, which no index from zero upwards can give.
int32_t SelectedLevelNumber() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
}

void PlayButtonSound() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

void LogViewShop() {
  const GameManager* app = GameManager::Instance();
  std::map<std::string, std::string> properties{{"levelid", std::to_string(SelectedLevelNumber())},
                                                {"origin_type", Ports::Analytics().OriginType()},
                                                {"Coin_Coupon", app != nullptr && app->CoinCoupon ? "True" : "False"}};
  Ports::Analytics().LogEventWithinSession("View_shop", properties);
}

}  // namespace

StoreManager* StorePopup::Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

void StorePopup::Awake() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->StoreManager) {
    // The store is remembered so that OnDestroy takes the handler off the same store that issued
    // the token, whatever the hub holds by then. The handler captures a bare this, so it must be
    // gone before the popup is.
    subscribedStore_ = hub->StoreManager;
    initializedToken_ = hub->StoreManager->OnInitializedSuccess.Add([this] { UpdateVisibleItems(); });
  }
  UISystem::UIBasePopup::Awake();
}

void StorePopup::OnDestroy() {
  // The lock fails when the store has already been freed; its event went with it and there is
  // nothing left to remove.
  if (const auto store = subscribedStore_.lock()) store->OnInitializedSuccess.Remove(initializedToken_);
  subscribedStore_.reset();
  UISystem::UIBasePopup::OnDestroy();
}

void StorePopup::OnShow() {
  // In kid-safe mode the popup closes at once, before any subscription, list or timer loop is set
  // up. The view is still logged.
  if (AccountService::KidSafeActive()) {
    ClosePopup();
    LogViewShop();
    return;
  }
  if (GameManager* app = GameManager::Instance()) app->storePopup = gameObject();
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<RemoveAdsPopup::StopAdsPurchased>().Subscribe([this](const auto&) { UpdateVisibleItems(); }).AddTo(this);
  broker.Receive<CoinCouponView::CoinCouponClaim>().Subscribe([this](const auto&) { UpdateVisibleItems(); }).AddTo(this);
  broker.Receive<StoreManager::UpdateGoldCartTimer>().Subscribe([this](const auto&) { UpdateVisibleItems(); }).AddTo(this);
  broker.Receive<StoreManager::UpdateGoldCartStoreBanner>()
      .Subscribe([this](const auto&) {
        // The banners standing in the list are told to hide before the rebuild, which then decides
        // from the store's current state whether the list gets a new one.
        RemoveGoldCartStoreBanner();
        UpdateVisibleItems();
      })
      .AddTo(this);
  if (const StoreManager* store = Store(); store && store->CheckShopItemAvailable(SegmentShopDetails::ShopItemType_GoldCart, ""))
    EnableGoldCartBanner();
  PopulateUI();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (moreButton) {
    // Cleared first so that showing the popup again does not stack listeners and handle one press
    // several times.
    moreButton->onClick.RemoveAllListeners();
    moreButton->onClick.AddListener([this] { OnMoreButtonClick(); });
  }
  LogViewShop();
}

void StorePopup::PopulateUI() {
  // Starts from the last known sale state; the first pass of UpdateTimer corrects it when it no
  // longer holds.
  if (saleTimerContainer) saleTimerContainer->SetActive(showScheduledSaleTimer);
  if (debugShopSegment) debugShopSegment->gameObject()->SetActive(false);
  UpdateVisibleItems();
  // Stops the loop of an earlier show, so that only one UpdateTimer runs at a time. It stops every
  // routine of this popup, so a routine added elsewhere in the class would have to be started
  // after this call.
  StopAllRoutines();
  StartRoutine(UpdateTimer());
}

// Runs until StopAllRoutines or the end of the popup. The countdown text is written each second,
// but the costly rebuild of the list happens only when the sale's visibility flips.
Engine::Routine StorePopup::UpdateTimer() {
  for (;;) {
    bool visible = false;
    if (const StoreManager* store = Store()) {
      const System::DateTime now = StoreManager::GetSalesNow();
      const SaleDetails* sale = store->GetNextOrActiveSale();
      if (sale != nullptr && store->IsSaleActive(sale)) {
        // The end date is compared with the store's own sales clock, and the fraction is cut off:
        // 59.9 seconds left is passed on as 59.
        const auto seconds = static_cast<int32_t>((sale->EndDate - now).TotalSeconds());
        if (saleTimerText) saleTimerText->text = DateUtils::GetCompactReadableTimeDuration(seconds);
        visible = true;
      }
    }
    if (visible != showScheduledSaleTimer) {
      showScheduledSaleTimer = visible;
      if (saleTimerContainer) saleTimerContainer->SetActive(visible);
      // The layout and the tiles depend on whether a sale is active, so both the start and the end
      // of one need a new list.
      UpdateVisibleItems();
    }
    co_await Engine::Wait::Seconds(1.0f);
  }
}

// Shared by the tiles that need no layout entry: the store must offer the type, and the template
// must exist. True means a tile really stands in the list, which the weekend case in
// UpdateVisibleItems relies on.
bool StorePopup::MakeOfferedTile(const std::string& itemType, const std::string& templateName) {
  const StoreManager* store = Store();
  if (store == nullptr || !store->CheckShopItemAvailable(itemType, "")) return false;
  return MakeTile(templateName) != nullptr;
}

// Gives null, with a warning, for an empty or unregistered template name. Callers have to test the
// result before reading a component from it.
Engine::GameObject* StorePopup::MakeTile(const std::string& templateName) {
  if (templateName.empty() || !Engine::Templates::Has(templateName)) {
    Engine::Debug::LogWarning("The store has no tile template " + templateName);
    return nullptr;
  }
  return Engine::Object::Instantiate(templateName, ItemContainer.get());
}

void StorePopup::UpdateVisibleItems() {
  StoreManager* store = Store();
  if (store == nullptr) return;
  const bool saleActive = store->IsScheduledSaleActive();
  const auto calendar = StoreSession::Calendar();
  const SaleDetails* sale = calendar ? calendar->NextOrActiveSale() : nullptr;
  const ThemeData::ThemeContents* theme = nullptr;
  // A theme is looked up only for an active, featured sale that names one. Otherwise theme stays
  // null and a weekend entry falls back to the plain weekend tile.
  if (saleActive && sale != nullptr && sale->IsFeaturedSale() && !sale->Theme.empty()) {
    if (const auto& themes = ThemeData::Instance()) theme = themes->GetTheme(sale->Theme);
    if (theme == nullptr) Engine::Debug::LogWarning("No sale theme " + sale->Theme + ": the sale shows without one");
  }
  // The layout is asked for with a sale only while that sale is active. The calendar may also
  // return the next one, which must not shape the list yet.
  _shopLayout = store->GetShopItemList(saleActive && sale != nullptr ? sale : nullptr);
  // The level the player is on is one past the highest completed: with 12 complete it is 13, so an
  // entry requiring 13 is shown and one requiring 14 is not.
  const int32_t userLevel = StoreSession::HighestLevelComplete() + 1;

  if (ItemContainer) {
    for (Engine::Transform* child : ItemContainer->children()) {
      // Out of the list's layout now; the destroy itself waits for the end of the frame.
      child->gameObject()->SetActive(false);
      Engine::Object::Destroy(child->gameObject());
    }
    // Every view of the page before goes with it.
    bundlePackViews.clear();

    // The short list is used until showAll is set. When the full list is empty there is nothing
    // more to reveal, so the short list counts as everything and showAll is set, which also hides
    // the more button below.
    const std::vector<ShopItem>* items = &_shopLayout.FullLayoutItems;
    if (_shopLayout.FullLayoutItems.empty()) {
      items = &_shopLayout.MinLayoutItems;
      showAll = true;
    } else if (!showAll) {
      items = &_shopLayout.MinLayoutItems;
    }
    const bool weekendAvailable = store->CheckShopItemAvailable(SegmentShopDetails::ShopItemType_Weekend, "");
    // In the short list a sale tile takes the place of the entry after it, whatever that entry's
    // type. With weekend, pack A and pack B, a shown sale leaves out A and draws B; if no sale
    // tile was made, A and B are both drawn. With showAll nothing is skipped.
    bool skipNext = false;
    for (const ShopItem& entry : *items) {
      if (skipNext) {
        skipNext = false;
        continue;
      }
      const std::string& type = entry.Type;
      // An entry without a type is treated as a bundle.
      if (type.empty() || type == SegmentShopDetails::ShopItemType_Bundle) {
        CreateBundlePack(entry, bundleTemplate, userLevel, saleActive);
      } else if (type == SegmentShopDetails::ShopItemType_Weekend) {
        bool shown = false;
        // A theme takes precedence over the weekend tile. If the themed tile cannot be made, the
        // weekend tile is not tried and the next entry keeps its place.
        if (theme != nullptr) shown = CreateFeatureSale(theme, sale);
        else if (weekendAvailable) shown = CreateWeekendSale();
        if (shown && !showAll) skipNext = true;
      } else if (type == SegmentShopDetails::ShopItemType_removeAds) {
        CreateRemoveAdsBanner();
      } else if (type == SegmentShopDetails::ShopItemType_StarterPack) {
        CreateStarterPackBanner();
      } else if (type == SegmentShopDetails::ShopItemType_CoinPack) {
        CreateCoinPack(entry, userLevel, saleActive);
      } else if (type == SegmentShopDetails::ShopItemType_SpecialOffer) {
        CreateBundlePack(entry, specialOfferTemplate, userLevel, saleActive);
      } else if (type == SegmentShopDetails::ShopItemType_LimitedOffer) {
        CreateBundlePack(entry, limitedOfferTemplate, userLevel, saleActive);
      } else if (type == SegmentShopDetails::ShopItemType_Ad) {
        CreateAdWatch();
      } else if (type == SegmentShopDetails::ShopItemType_coinsCoupon) {
        CreateCoinCoupon();
      } else if (type == SegmentShopDetails::ShopItemType_GoldCart) {
        CreateGoldCartBanner();
      } else if (type == SegmentShopDetails::ShopItemType_offerwall || type == SegmentShopDetails::ShopItemType_MagicPot) {
        // The offer wall and the coin pot have their own places.
      } else {
        Engine::Debug::LogWarning("The shop layout names an unknown entry type " + type + " (" + entry.ItemId + ")");
      }
    }
  }
  if (moreButton) moreButton->gameObject()->SetActive(!showAll);
  if (ItemContainer) {
    // The list takes its new rows' height now: scrolled before its next layout pass, it would stop
    // at the rows of the page before.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ItemContainer.get());
    FitListToWholeTiles(ItemContainer.get());
  }
}

// Returns false, leaving no tile, when the offer has run out, is resting, is above the player's
// level or has no bundle in the store. These tests come before MakeTile, so a refused entry never
// leaves an empty tile in the list.
bool StorePopup::CreateBundlePack(const ShopItem& entry, const std::string& templateName, int32_t userLevel, bool saleActive) {
  StoreManager* store = Store();
  const PlayerData* player = StoreSession::Player();
  const System::DateTime now = StoreManager::GetSalesNow();
  std::optional<PlayerData::IAPTimer> timer;
  if (!entry.TimerKey.empty() && player != nullptr) {
    if (auto found = player->GetIAPTimer(entry.TimerKey)) {
      // A timer at or past its expiry drops the offer. One without an expiry lets it through, and
      // the tile then gets no countdown.
      if (found->Expiration && !(now < *found->Expiration)) return false;
      timer = std::move(found);
    }
  }
  // The second key works the other way round: while its timer is still running the offer is held
  // back, and it returns once that timer has expired.
  if (!entry.InactiveTimerKey.empty() && player != nullptr) {
    const auto resting = player->GetIAPTimer(entry.InactiveTimerKey);
    if (resting && resting->Expiration && now < *resting->Expiration) return false;
  }
  // Tested before the lookup, so a bundle missing from the store is reported only for players who
  // would have seen it.
  if (userLevel < entry.RequiredLevel) return false;
  const Bundle* bundle = store != nullptr ? store->GetBundleByItemId(entry.ItemId) : nullptr;
  if (bundle == nullptr) {
    Engine::Debug::LogWarning("The store has no bundle " + entry.ItemId + ": its tile is left out");
    return false;
  }
  Engine::GameObject* tile = MakeTile(templateName);
  auto* view = tile != nullptr ? tile->GetComponent<BundleRegularView>() : nullptr;
  if (view == nullptr) return false;
  bundlePackViews.emplace_back(view);
  view->PopulateView(*bundle, IAPCommonView::IAPCommonViewModel(entry), saleActive);
  if (view->buyButton) {
    view->buyButton->onClick.RemoveAllListeners();
    // The listener holds a checked reference rather than the bare view, and reads the item id at
    // the press, not when the tile is built.
    Engine::Ref<BundleRegularView> ref(view);
    view->buyButton->onClick.AddListener([this, ref] {
      if (ref) OnBuyPressed(ref->ItemId);
    });
  }
  view->SetBannerSprite(entry.BannerLocKey);
  tile->SetActive(true);
  // When the countdown ends the view reports to OnTimerComplete, which rebuilds the list; the
  // expiry test above then leaves this offer out.
  if (timer && timer->Expiration) {
    view->SetEndDate(*timer->Expiration);
    view->TimerId = entry.TimerKey;
    view->timerResponder = this;
  }
  return true;
}

bool StorePopup::CreateCoinPack(const ShopItem& entry, int32_t userLevel, bool saleActive) {
  StoreManager* store = Store();
  if (userLevel < entry.RequiredLevel || store == nullptr) return false;
  const Bundle* bundle = store->GetBundleByItemId(entry.ItemId);
  if (bundle == nullptr) {
    Engine::Debug::LogWarning("The store has no coin pack " + entry.ItemId + ": its tile is left out");
    return false;
  }
  // A bundle without the "CO" currency is no coin pack for this tile and is passed over without a
  // warning.
  if (!bundle->VirtualCurrencies || !bundle->VirtualCurrencies->contains("CO")) return false;
  Engine::GameObject* tile = MakeTile(coinPackTemplate);
  auto* view = tile != nullptr ? tile->GetComponent<CoinPackView>() : nullptr;
  if (view == nullptr) return false;
  view->PopulateView(*bundle, IAPCommonView::IAPCommonViewModel(entry), saleActive);
  if (view->buyButton) {
    view->buyButton->onClick.RemoveAllListeners();
    Engine::Ref<CoinPackView> ref(view);
    view->buyButton->onClick.AddListener([this, ref] {
      if (ref) OnBuyPressed(ref->ItemId);
    });
  }
  tile->SetActive(true);
  return true;
}

bool StorePopup::CreateFeatureSale(const ThemeData::ThemeContents* theme, const SaleDetails* sale) {
  // The theme names its own tile template in storeView; a theme without one gets no tile in the
  // store.
  if (theme == nullptr || theme->storeView.empty()) return false;
  Engine::GameObject* tile = MakeTile(theme->storeView);
  auto* view = tile != nullptr ? tile->GetComponent<StorePackFeatureSale>() : nullptr;
  if (view == nullptr) return false;
  view->SetTheme(*theme, sale);
  return true;
}

bool StorePopup::CreateWeekendSale() { return MakeOfferedTile(SegmentShopDetails::ShopItemType_Weekend, weekendSaleTemplate); }

bool StorePopup::CreateRemoveAdsBanner() { return MakeOfferedTile(SegmentShopDetails::ShopItemType_removeAds, removeAdsBannerTemplate); }

bool StorePopup::CreateCoinCoupon() {
  PlayerData* player = StoreSession::Player();
  // Unlike the other offers, the coupon is judged by the player's own coupon state and not by
  // CheckShopItemAvailable.
  if (player == nullptr || coinCouponTemplate.empty() || !CoinsCoupon::IsTileDue(player->GetCoinsCoupon())) return false;
  return MakeTile(coinCouponTemplate) != nullptr;
}

bool StorePopup::CreateStarterPackBanner() { return MakeOfferedTile(SegmentShopDetails::ShopItemType_StarterPack, starterPackBannerTemplate); }

bool StorePopup::CreateAdWatch() { return MakeOfferedTile(SegmentShopDetails::ShopItemType_Ad, adWatchTemplate); }

void StorePopup::CreateStarterPack(const ShopItem& entry, bool saleActive, int32_t userLevel) {
  (void)userLevel;
  const StoreManager* store = Store();
  if (store == nullptr || !store->CheckShopItemAvailable(SegmentShopDetails::ShopItemType_StarterPack, "")) return;
  Engine::GameObject* tile = MakeTile(starterPackTemplate);
  auto* view = tile != nullptr ? tile->GetComponent<BundleRegularView>() : nullptr;
  if (view == nullptr) return;
  bundlePackViews.emplace_back(view);
  if (BundleViewHelper::PopulateStarterPack(&entry, view, true, saleActive, [this](const std::string& id) { OnBuyPressed(id); }))
    view->timerResponder = this;
}

void StorePopup::CreateOfferWall() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // The fallback level only fills the gap when the constants are not loaded; enabled is then
  // false, so no tile is made. With an unlock level of 51, the tile needs selected level 51 or
  // higher.
  const int32_t offerwallLevel = constants ? constants->OfferwallUnlockLevel : 51;
  const bool enabled = constants && constants->OfferwallEnable;
  if (SelectedLevelNumber() >= offerwallLevel && enabled) MakeTile(offerwallTemplate);
}

void StorePopup::OnTimerComplete(BundleRegularView* view) {
  (void)view;
  // The rebuild switches off and destroys the view that made this call along with the rest, so
  // that view must not count on staying in the list afterwards.
  UpdateVisibleItems();
}

void StorePopup::OnBuyPressed(const std::string& productId) {
  StoreManager* store = Store();
  if (store == nullptr) return;
  const std::string catalogVersion = store->GetCatalogVersionForItem(productId);
  // The purchase may finish after the popup has been closed, so the success callback checks this
  // reference before it touches the list. A failed purchase only logs and leaves the tiles as they
  // are.
  Engine::Ref<StorePopup> self(this);
  store->PurchaseProduct(
      productId, catalogVersion,
      [self](const StoreManager::ProductData&, const std::string&, const std::string&) {
        if (self) self->UpdateVisibleItems();
      },
      [](const StoreManager::ProductData&, const std::string&, Harrowind::IAP::PurchaseFailureReason) {
        Engine::Debug::Log("Transation failed");
      },
      nullptr);
  PlayButtonSound();
}

void StorePopup::OnMoreButtonClick() {
  PlayButtonSound();
  // The full list is already shown, so a further press gives the sound but no rebuild.
  if (showAll) return;
  showAll = true;
  UpdateVisibleItems();
}

void StorePopup::CloseButtonListner(Engine::Button* button, bool add) {
  // Only adding is handled: with add false the button's listeners stay as they are. The button
  // leads to CloseAnimation, so the popup plays its closing animation before it goes.
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void StorePopup::CloseAnimation() {
  // A true result means the close has been taken over and nothing more may be done here. The name
  // passed is the one MethodByName turns back into this method.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  // Without an animator no exit event would ever arrive, so the panel is closed directly.
  if (!baseAnimator) {
    DestroyPanel();
    return;
  }
  baseAnimator->SetTrigger("Close");
  auto* events = baseAnimator->GetComponent<::AnimationEvent>();
  if (events == nullptr) events = baseAnimator->gameObject()->AddComponent<::AnimationEvent>();
  // Any callback left from an earlier close is dropped before the new one is set. The panel stays
  // until the animation reports its exit, so the closing clip has to raise that event.
  events->RemoveCallBack();
  events->OnExit([this] { DestroyPanel(); });
}

void StorePopup::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

// Turns a method's name into a call on this popup. Names not known here go to the base class, so
// renaming a method means keeping its string in step.
std::function<void()> StorePopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

// --- the gold cart's banner

bool StorePopup::CreateGoldCartBanner() { return MakeOfferedTile(SegmentShopDetails::ShopItemType_GoldCart, goldCartBannerTemplate); }

// The banners made from the template stand in the item list; a new one shows itself as it starts.
void StorePopup::EnableGoldCartBanner() {
  if (!ItemContainer) return;
  // The true argument includes inactive objects, so a banner that was hidden earlier is found and
  // can be shown again.
  for (auto* banner : ItemContainer->gameObject()->GetComponentsInChildren<GoldCartBanner>(true)) banner->OnShowGoldCartBanner();
}

void StorePopup::RemoveGoldCartStoreBanner() {
  if (!ItemContainer) return;
  // The banners are only told to hide; they remain children of the list until UpdateVisibleItems
  // clears it.
  for (auto* banner : ItemContainer->gameObject()->GetComponentsInChildren<GoldCartBanner>(true)) banner->OnHideGoldCartBanner();
}

void StorePopup::StartGoldCartBannerTimer() {
  if (!ItemContainer) return;
  for (auto* banner : ItemContainer->gameObject()->GetComponentsInChildren<GoldCartBanner>(true)) banner->SetTimer();
}

}  // namespace Harrowind::TQV
