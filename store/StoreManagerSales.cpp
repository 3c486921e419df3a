// The store manager's answers on what may be shown now: shop entry conditions, the starter-pack and
// segment windows, the gold cart, the sales of the calendar and the next one-time offer.
#include <cmath>

#include "events/engine/TQVBaseEvent.h"
#include "events/engine/TQVEventManager.h"
#include "foundation/data/TimestampHelper.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "session/ports/AdvertsPort.h"
#include "store/StoreManager.h"
#include "store/StoreSession.h"
#include "tuning/tables/ABVariables.h"
#include "tuning/tables/TitleConstants.h"

using Harrowind::TQV::SegmentShopDetails;
using Harrowind::TQV::TuningData;

namespace {

std::shared_ptr<const Harrowind::TQV::TitleConstants> Constants() {
  return TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
}

}  // namespace

// The condition string selects one branch and that branch decides alone. An unknown condition is
// not available.
bool StoreManager::CheckShopItemAvailable(const std::string& condition, const std::string& conditionVar) const {
  const System::DateTime now = GetSalesNow();
  const int32_t level = StoreSession::HighestLevelComplete();
  const PlayerData* player = StoreSession::Player();
  const auto constants = Constants();

  if (condition == SegmentShopDetails::ShopItemType_StarterPack) {
    const auto end = StarterPackEndDate();
    // No end date means no open window, and the end moment itself is already outside. The level
    // test counts the level after the highest completed one: with StarterPackLevel 10, completing
    // level 9 is enough.
    if (!end || !(now < *end) || !constants || level + 1 < constants->StarterPackLevel) return false;
    if (!SPPurchaseDate) return true;
    // A reactivated player who bought the pack in an earlier life may buy it again.
    return IsReactivatedUser() && player && player->reactivatedDate && *SPPurchaseDate < *player->reactivatedDate;
  }
  if (condition == SegmentShopDetails::ShopItemType_Ad) {
    return Ports::Adverts().IsAdPlacementAvailable("StoreAdWatch");
  }
  if (condition == SegmentShopDetails::ShopItemType_Weekend) {
    namespace Events = Harrowind::TQV::EventSystem;
    const auto* weekend = Events::TQVEventManager::Get(Events::TQVEventType::WeekendSale);
    return weekend != nullptr && weekend->IsValid() && !weekend->IsCompleted() &&
           Events::TQVEventManager::IsOnPeriod(Events::TQVEventType::WeekendSale);
  }
  if (condition == SegmentShopDetails::ShopItemType_LimitedOffer) {
    // The offer's timer is looked up by conditionVar, so an empty one can match nothing. A timer
    // without an expiration also counts as not running.
    if (conditionVar.empty() || player == nullptr) return false;
    const auto timer = player->GetIAPTimer(conditionVar);
    return timer && timer->Expiration && now < *timer->Expiration;
  }
  if (condition == SegmentShopDetails::ShopItemType_removeAds) {
    const GameManager* app = GameManager::Instance();
    return app != nullptr && app->showRemoveAdSale != GameManager::RemoveAdSaleHidden &&
           app->showRemoveAdSale != GameManager::RemoveAdSaleBought;
  }
  if (condition == SegmentShopDetails::ShopItemType_GoldCart) {
    const GameManager* app = GameManager::Instance();
    GameData* hub = GameData::Instance();
    // The index counts from zero, so index 14 is compared as level 15. Without level info, -1
    // becomes 0 and fails any positive unlock level.
    const int32_t selected = hub && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : -1;
    if (AccountService::KidSafeActive() || !constants || !constants->EnableGoldCart || selected + 1 < constants->GoldCartUnlockLevel)
      return false;
    if (!constants->EnableGoldCartForAllUsers) {
      // A player with no recorded purchase has the cool-down counted from the first login.
      const System::DateTime since = LastIAPPurchaseDate.value_or(AccountService::Instance().playerFirstLoginTime());
      // Only whole days count: with a cool-down of 3, 2.9 days floors to 2 and is still inside,
      // while 3.0 is through. During the cool-down the cart is available only while an earlier
      // cart purchase is still active.
      if (std::floor((now - since).TotalDays()) < constants->GoldCartCoolDownDays) return IsGoldCartPurchaseActive();
    }
    if (app == nullptr) return false;
    // Once the feature has expired, the cart returns only when the current timestamp has passed
    // the stored next-show time.
    return !app->IsGoldCartFeatureExpired() || TimestampHelper::GetTimestamp(now) > app->goldcartNextShowTimeStamp;
  }
  return false;
}

// New users in the A/B test get a starter-pack window with its own length, counted from first
// login. If any part is missing, such as the segment or a period of at least one minute, the pack
// follows the ordinary segment window.
std::optional<System::DateTime> StoreManager::StarterPackEndDate() const {
  const auto variables = TuningData::Instance().Get<Harrowind::TQV::ABVariables>();
  const auto shop = StoreSession::Shop();
  const auto segment = CurrentShopSegment();
  if (variables && variables->StarterPackA_BTest && segment && !segment->empty() && shop && shop->StarterPackPeriodMinutes >= 1 &&
      IsNewUser())
    return AccountService::Instance().playerFirstLoginTime().AddMinutes(shop->StarterPackPeriodMinutes);
  return CurrentShopSegmentEndDate();
}

std::optional<System::DateTime> StoreManager::CurrentShopSegmentEndDate() const {
  const auto shop = StoreSession::Shop();
  const PlayerData* player = StoreSession::Player();
  if (!shop) return std::nullopt;
  // Tested before the new-user case, so a player who counts as both gets the window that starts at
  // reactivation.
  if (IsReactivatedUser() && player && player->reactivatedDate)
    return player->reactivatedDate->AddMinutes(shop->ReactivatedUserPeriodMinutes);
  if (IsNewUser()) return AccountService::Instance().playerFirstLoginTime().AddMinutes(shop->NewUserPeriodMinutes);
  // Players who are neither reactivated nor new have no end date, and CheckShopItemAvailable then
  // treats the starter pack as closed.
  return std::nullopt;
}

bool StoreManager::IsGoldCartPurchaseActive() const {
  const auto constants = Constants();
  if (!GoldCartPurchaseDate || !constants) return false;
  const System::DateTime end = GoldCartPurchaseDate->AddDays(constants->GoldCartActiveDays);
  const System::DateTime now = GetSalesNow();
  // The purchase moment is excluded and the end moment included: bought on day 1 at 12:00 with 2
  // active days, the cart runs until day 3 at 12:00.
  return *GoldCartPurchaseDate < now && now <= end;
}

// A result does not mean the sale is running, which is why IsScheduledSaleActive passes it on to
// IsSaleActive.
const StoreManager::SaleDetails* StoreManager::GetNextOrActiveSale() const {
  const auto calendar = StoreSession::Calendar();
  return calendar ? calendar->NextOrActiveSale() : nullptr;
}

bool StoreManager::IsScheduledSaleActive() const { return IsSaleActive(GetNextOrActiveSale()); }

bool StoreManager::IsSaleActive(const SaleDetails* saleDetails) const {
  const auto calendar = StoreSession::Calendar();
  return calendar && calendar->IsSaleActive(saleDetails);
}

bool StoreManager::IsSaleActive(const std::string& saleId) const {
  const auto calendar = StoreSession::Calendar();
  return calendar && calendar->IsSaleActive(saleId);
}

bool StoreManager::IsFeaturedSaleActive() const {
  const auto calendar = StoreSession::Calendar();
  return calendar && calendar->IsFeaturedSaleActive();
}

// Uses whichever sale GetNextOrActiveSale returns, without testing that it has started; callers
// that need a running sale must ask separately.
std::optional<std::string> StoreManager::GetSaleItemReplacementId(const std::string& originalItemId) const {
  const SaleDetails* sale = GetNextOrActiveSale();
  return sale ? sale->GetSaleItemReplacementId(originalItemId) : std::nullopt;
}

const StoreManager::SaleDetails::SaleItem* StoreManager::GetSaleReplacementItem(const std::string& originalItemId) const {
  const SaleDetails* sale = GetNextOrActiveSale();
  return sale ? sale->GetSaleReplacementItem(originalItemId) : nullptr;
}

// Works through the gates one by one, and null means there is nothing to offer now. It only reads
// the tracking, so repeated calls do not advance the sequence; the viewed count has to be updated
// elsewhere.
std::shared_ptr<ArgBundle> StoreManager::GetOneTimeOfferArgBundle() const {
  const auto shop = StoreSession::Shop();
  const PlayerData* player = StoreSession::Player();
  if (!shop || player == nullptr) return nullptr;
  const auto* layout = shop->GetSegmentLayout(CurrentShopSegment());
  if (layout == nullptr || !layout->OfferSequence || layout->OfferSequence->empty()) return nullptr;
  const std::string& seq = *layout->OfferSequence;
  const System::DateTime now = GetSalesNow();

  const auto& tracking = player->SalesTracking;
  if (tracking.HasPurchasedOfferInSequence(seq)) return nullptr;  // a purchase ends it for good
  const auto* sequence = shop->GetOfferSequence(seq);
  if (sequence == nullptr || (sequence->OnlyFirstDailySession && !player->IsFirstSessionSinceLocalMidnight())) return nullptr;

  // These defaults describe a player with no record of the sequence: start at the first offer,
  // with no earlier time or session to wait for.
  int32_t index = 0;
  std::optional<System::DateTime> lastTime;
  int32_t lastSession = -1;
  if (const auto* info = tracking.GetOneTimeOfferInfo(seq)) {
    index = info->OffersViewed;
    lastTime = info->LastOfferTime;
    lastSession = info->OfferSessionCount;
  }
  bool reoffer = false;
  // The viewed count doubles as the next index. After three views of a three-item sequence, index
  // 3 has no item; if the shop confirms the end was reached, the sequence starts over at 0 as a
  // reoffer.
  if (shop->GetOfferSequenceItem(seq, index) == nullptr) {
    if (!shop->GetOfferSequenceReachedEnd(seq, index)) return nullptr;
    index = 0;
    reoffer = true;
  }
  // The margin of 2 lets the offer in early: a requirement of 10 is met once level 8 is complete.
  if (StoreSession::HighestLevelComplete() + 2 < shop->GetOfferLevelRequirement()) return nullptr;
  if (layout->OfferOnlyNonSpend.value_or(false) && HasMadePurchase()) return nullptr;

  bool due;
  if (!reoffer) {
    const int32_t interval = shop->GetOfferIntervalSeconds();
    // On the first pass a missing interval or last time means due at once. With 600 seconds and a
    // last offer at 12:00:00, the next is due from 12:10:00 on.
    due = !(interval > 0 && lastTime) || !(now < lastTime->AddSeconds(interval));
  } else {
    const int32_t interval = shop->GetReofferIntervalMins();
    // A reoffer reverses that default: without a positive interval and a known last time it is
    // never due. This interval is in minutes, not seconds.
    due = interval > 0 && lastTime && !(now < lastTime->AddMinutes(interval));
  }
  const int32_t sessions = shop->GetOfferIntervalSessions();
  const int32_t current = player->SessionCount.value_or(-1);
  // Applies on top of the time interval, and is skipped when either session count is unknown (-1).
  // With 3 sessions required and the last offer in session 5, session 7 is too early and session 8
  // passes.
  if (sessions > 0 && current >= 0 && lastSession >= 0 && current - lastSession < sessions) return nullptr;
  if (!due) return nullptr;

  auto args = std::make_shared<ArgBundle>();
  args->PutObject("ObjBundle", OneTimeOfferPopupParams{index, seq});
  return args;
}

// Reads the first item of the fixed sequence "off1", regardless of the player's segment, viewed
// count or purchases.
const StoreManager::SaleDetails::SaleItem* StoreManager::GetActiveOneTimeOffer() const {
  const auto shop = StoreSession::Shop();
  const auto* sequence = shop ? shop->GetOfferSequence("off1") : nullptr;
  return sequence && !sequence->Items.empty() ? &sequence->Items.front() : nullptr;
}
