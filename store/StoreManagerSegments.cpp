// The store manager's shop segment, the segment's timers and the shop list of the segment.
#include <map>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "platform/vendors/ProductAnalytics.h"
#include "session/account/AccountService.h"
#include "session/ports/AnalyticsPort.h"
#include "store/StoreManager.h"
#include "store/StoreSession.h"

using Harrowind::TQV::SegmentShopDetails;

namespace {

// Minutes from `since` to now, -1 without a date.
double AgeMinutes(const System::DateTime& now, const std::optional<System::DateTime>& since) {
  // A date later than `now` gives a negative age too, so callers that test for `< 0.0` treat it
  // like a missing one.
  return since ? (now - *since).TotalMinutes() : -1.0;
}

// Both ends count: with a period of 1000, age 1000 is inside and 1001 is not. The lower test keeps
// out the -1 of a missing date, which would otherwise pass as very recent.
bool Within(double age, double period) { return age >= 0.0 && age <= period; }

// The shop items of these ids, skipping ids the table lacks.
std::vector<SegmentShopDetails::ShopItem> ItemsOf(const SegmentShopDetails& shop, const std::vector<std::string>& ids) {
  // The result follows the order of `ids`, not of the table, and an id listed twice gives its item
  // twice.
  std::vector<SegmentShopDetails::ShopItem> items;
  for (const std::string& id : ids)
    if (const auto it = shop.ShopItems.find(id); it != shop.ShopItems.end()) items.push_back(it->second);
  return items;
}

}  // namespace

std::optional<std::string> StoreManager::CurrentShopSegment() const {
  const PlayerData* player = StoreSession::Player();
  return player ? player->CurrentShopSegment : std::nullopt;
}

bool StoreManager::IsNewUser() const {
  const auto segment = CurrentShopSegment();
  return segment && (*segment == StoreSegment_NewUserSpender || *segment == StoreSegment_NewUserNonSpender);
}

// Without a player the optional is empty and equals no segment code, so the answer is false.
bool StoreManager::IsReactivatedUser() const { return CurrentShopSegment() == StoreSegment_ReactivatedUser; }

std::vector<std::string> StoreManager::ValidStoreSegments() {
  return {StoreSegment_NewUserNonSpender, StoreSegment_NewUserSpender, StoreSegment_ActiveNonSpender,
          StoreSegment_ActiveSpender,     StoreSegment_InactiveSpender, StoreSegment_ReactivatedUser};
}

// The analytics map decides, not ValidStoreSegments: a segment added to that list needs a map
// entry as well to count as valid.
bool StoreManager::IsValidStoreSegment(const std::string& code) { return StoreSegmentAnalyticsMap().count(code) > 0; }

std::optional<std::string> StoreManager::GetShopSegmentAnalyticName(const std::optional<std::string>& code) {
  if (!code || code->empty()) return std::nullopt;
  const auto it = StoreSegmentAnalyticsMap().find(*code);
  return it == StoreSegmentAnalyticsMap().end() ? std::nullopt : std::optional(it->second);
}

System::DateTime StoreManager::GetSalesNow() { return AccountService::Instance().GetCurrentServerTime(); }

// Derives the segment from four ages, puts it on the player, reports a change, restarts timers and
// sends the changed keys in one request. It does nothing until both the shop table and the player
// exist.
void StoreManager::UpdateStoreSegmentationTreatment() {
  const auto shop = StoreSession::Shop();
  PlayerData* player = StoreSession::Player();
  if (!shop || player == nullptr) return;
  const System::DateTime now = GetSalesNow();
  const double firstAge = (now - AccountService::Instance().playerFirstLoginTime()).TotalMinutes();
  const double loginGap = AgeMinutes(now, player->previousLogin);
  const double reactivationAge = AgeMinutes(now, player->reactivatedDate);
  const double purchaseAge = AgeMinutes(now, LastIAPPurchaseDate);
  const double N = shop->NewUserPeriodMinutes, L = shop->ActiveUserLastLoginPeriodMinutes,
               R = shop->ReactivatedUserPeriodMinutes, P = shop->ActiveUserPaymentPeriodMinutes;

  std::string segment;
  // The outer optional tells whether the date changes at all, the inner one what it changes to.
  std::optional<std::optional<System::DateTime>> newReactivation;  // set: the date changes (to a date or to none)
  // Tested first, so a new player is never classed as reactivated or active. The period's last
  // minute still counts, and a single purchase at any age makes him a spender.
  if (firstAge <= N) {
    segment = purchaseAge >= 0.0 ? StoreSegment_NewUserSpender : StoreSegment_NewUserNonSpender;
  } else if (loginGap < 0.0 || loginGap > L) {
    segment = StoreSegment_ReactivatedUser;
    // A reactivation still running keeps its date, so that repeated long absences do not extend
    // it; otherwise a new one starts now.
    if (!Within(reactivationAge, R)) newReactivation.emplace(now);
  } else if (Within(reactivationAge, R)) {
    segment = StoreSegment_ReactivatedUser;
  } else {
    // `emplace` is needed here: it sets the outer optional with an empty date inside, meaning
    // "clear it". Assigning nullopt would empty the outer one and mean "no change".
    if (reactivationAge >= 0.0) newReactivation.emplace(std::nullopt);
    // The order matters: recent purchase first, then no purchase (negative age), and what remains
    // is a purchase older than P.
    segment = Within(purchaseAge, P) ? StoreSegment_ActiveSpender
              : purchaseAge < 0.0    ? StoreSegment_ActiveNonSpender
                                     : StoreSegment_InactiveSpender;
  }
  // A segment without a layout gives way to the default, but only if the default has one;
  // otherwise the code is empty.
  if (!shop->Segments.count(segment))
    segment = shop->DefaultSegment && shop->Segments.count(*shop->DefaultSegment) ? *shop->DefaultSegment : std::string();

  const std::optional<std::string> previous = player->CurrentShopSegment;
  // Must be set before the timer loop, because GetShopItemList reads the segment back from the
  // player.
  player->CurrentShopSegment = segment;
  Vendors::ProductAnalytics::SetUserProperty("Store_Segment", GetShopSegmentAnalyticName(segment).value_or(""));

  std::map<std::string, std::string> keys;
  // An empty segment does not count as a change, so it causes neither an event nor a written
  // segment key.
  const bool changed = !segment.empty() && segment != previous.value_or("");
  if (changed) {
    keys[PlayerData::DataKey_CurrentShopSegment] = segment;
    std::map<std::string, std::string> properties{{"New_Segment", GetShopSegmentAnalyticName(segment).value_or("")},
                                                  {"Previous_Segment", GetShopSegmentAnalyticName(previous).value_or("")}};
    Ports::Analytics().LogEventWithinSession("Store_Change_Segment", properties);
  }

  // Timed entries keep their deadline while the segment stays.
  bool timersSet = false;
  // The loop keeps the temporary layout alive while it runs. In the beginners' store the full list
  // is empty, so no timers start there.
  for (const ShopItem& item : GetShopItemList(nullptr).FullLayoutItems) {
    if (item.TimerKey.empty() || item.DurationMinutes < 1) continue;
    // An existing timer, even an expired one, survives while the segment stays; a change restarts
    // it. An entry of 30 minutes set at minute 100 expires at 130.
    if (!changed && player->GetIAPTimer(item.TimerKey)) continue;
    PlayerData::IAPTimer timer;
    timer.StartDate = now;
    timer.Expiration = now.AddMinutes(item.DurationMinutes);
    player->SetIAPTimer(item.TimerKey, timer);
    timersSet = true;
  }

  if (newReactivation) {
    player->reactivatedDate = *newReactivation;
    // Clearing is sent as an empty string, since leaving the key out would mean that nothing
    // changed.
    keys["ReactivatedDate"] = *newReactivation ? (*newReactivation)->ToString("yyyy-MM-ddTHH:mm:sszzz") : std::string();
  }
  if (timersSet) {
    // A failure here costs only the timers' key; the segment and the date are still sent.
    try {
      keys["IAPTimers"] = System::ToJsonText(player->iapTimers);
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning(std::string("The segment timers could not be written: ") + e.what());
    }
  }
  if (keys.empty()) return;
  TQV::PlayFabService::UpdateUserDataRequestArgs args;
  args.PlayFabRequest.Data = std::move(keys);
  AccountService::Instance().UpdateUserData(args, nullptr);
}

StoreManager::ShopLayout StoreManager::GetShopItemList(const SaleDetails* saleDetails) const {
  ShopLayout layout;
  const auto shop = StoreSession::Shop();
  if (!shop || shop->ShopItems.empty()) return layout;
  const std::optional<std::string> current = CurrentShopSegment();
  const std::optional<std::string> saleSegment = SaleDetails::GetShopSaleSegment(shop.get(), saleDetails, current);

  // The level is a zero-based index, hence the + 1: with a maximum of 2, index 0 still gets the
  // beginners' store and index 1 does not. Only the short list is filled.
  if (!shop->FTUELayoutItems.empty() && shop->FTUEStoreLevelMax > 0 &&
      StoreSession::HighestLevelComplete() + 1 < shop->FTUEStoreLevelMax) {
    layout.MinLayoutItems = ItemsOf(*shop, shop->FTUELayoutItems);
    return layout;
  }

  std::optional<std::string> code = saleSegment ? saleSegment : current;
  const SegmentShopDetails::SegmentLayout* segment = code ? shop->GetSegmentLayout(code) : nullptr;
  // A sale segment without a layout falls back to the default one, not to the player's own
  // segment.
  if (segment == nullptr) segment = shop->GetSegmentLayout(shop->DefaultSegment);
  if (segment == nullptr) return layout;

  if (const auto& min = segment->MinLayout) {
    const bool condition = !min->Condition.empty() && CheckShopItemAvailable(min->Condition, min->ConditionVar);
    std::vector<std::string> ids = condition ? min->ConditionItems : min->Items;
    // An empty short list borrows the first page of the full one. The count is cut to the list's
    // size, and a negative count becomes 0. Ids are counted before unknown ones are dropped, so
    // the page can come out shorter.
    if (ids.empty()) {
      const auto& full = segment->FullLayout.Items;
      const size_t count = segment->FullLayout.FirstPageCount > 0 ? static_cast<size_t>(segment->FullLayout.FirstPageCount) : 0;
      ids.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(std::min(count, full.size())));
    }
    layout.MinLayoutItems = ItemsOf(*shop, ids);
  }
  layout.FullLayoutItems = ItemsOf(*shop, segment->FullLayout.Items);
  return layout;
}

const StoreManager::ShopItem* StoreManager::StarterPack() const {
  const auto shop = StoreSession::Shop();
  return shop ? shop->GetStarterPackItem() : nullptr;
}

const StoreManager::ShopItem* StoreManager::GoldCartItem() const {
  const auto shop = StoreSession::Shop();
  return shop ? shop->GetGoldCartItem() : nullptr;
}

const StoreManager::ShopItem* StoreManager::MagicPotItem() const {
  const auto shop = StoreSession::Shop();
  return shop ? shop->GetMagicPotItem() : nullptr;
}
