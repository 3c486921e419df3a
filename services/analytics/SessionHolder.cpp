/*
 * Turns changes of the player's coin balance into analytics events and keeps the session's
 * counters. Awake registers the one kept holder and listens for purchases; StartCoinTracking, once
 * the hub has player data, feeds each balance to UpdateTotalColletedCoins, which compares it with
 * the last total. The events carry level_id, origin_type and origin_description as they stand at
 * that moment, so callers must set these before the coins change.
 */
#include "services/analytics/SessionHolder.h"

#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/StoreManagerIAPSuccess.h"
#include "session/player/PlayerData.h"
#include "services/analytics/KeptInstance.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

// Gives the property name under which a power tile is counted, or null for a block that isn't
// counted.
const char* CountedName(EBlockType type) {
  switch (type) {
    case EBlockType::PowerTileHorizontal: return "Row_Rocket_Bomb";
    case EBlockType::PowerTileVertical: return "Column_Rocket_Bomb";
    case EBlockType::PowerTileHomingBomb: return "Helicopter_Bomb";
    case EBlockType::PowerTileSmallBomb: return "Potion_Bomb";
    case EBlockType::PowerTileBigBomb: return "Heart_Bomb";
    default: return nullptr;
  }
}

// Interstitials count outside any live event, or in one that is an end-game loop; other events
// leave the counter alone.
bool CountsInterstitials(const std::optional<ILiveEvents::CurrentEvent>& currentEvent) {
  return !currentEvent || currentEvent->isEndGameLoop;
}

// Looked up anew on each call and null while there is no hub or it has no store; the hub keeps
// ownership.
const StoreManager* Store() {
  const GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

}  // namespace

void SessionHolder::Awake() {
  // A duplicate stops here, before subscribing, so a purchase isn't handled by an object about to
  // be destroyed.
  if (!Analytics::KeepOnlyInstance(instance, this)) return;
  // A completed purchase has moved the store's purchase dates by the time its balances arrive.
  purchaseSubscription_ = Rx::MessageBroker::Default().Receive<Harrowind::TQV::StoreManagerIAPSuccess>().Subscribe(
      [this](const Harrowind::TQV::StoreManagerIAPSuccess&) {
        UpdateLastPurchaseDate();
        UpdateGoldCartPurchaseEndDate();
      });
}

void SessionHolder::OnDestroy() {
  coinsSubscription_.Dispose();
  // The purchase handler captures a bare this, so it must be gone before the object is.
  purchaseSubscription_.Dispose();
  // Only the registered holder clears the reference; the end of a duplicate must not unregister
  // the kept one.
  if (instance.get() == this) instance = nullptr;
}

void SessionHolder::StartCoinTracking() {
  GameData* hub = GameData::Instance();
  Rx::ReactiveProperty<int32_t>* coins = hub != nullptr && hub->playerData ? hub->playerData->CoinsProperty() : nullptr;
  // Without player data an earlier subscription is left running.
  if (coins == nullptr) return;
  // Dropped before subscribing again, or each balance would arrive twice after a second login.
  coinsSubscription_.Dispose();
  const Engine::Ref<SessionHolder> self(this);
  coinsSubscription_ = coins->Subscribe([self](int32_t balance) {
    if (self) self->UpdateTotalColletedCoins(balance);
  });
}

void SessionHolder::UpdateLastPurchaseDate() {
  const StoreManager* store = Store();
  if (store == nullptr || !store->LastIAPPurchaseDate) {
    lastIAPdays = AmplitudeWrapper::DaysSinceInstall();
    return;
  }
  // The cast drops the part day, so 2.9 days count as 2; a purchase date ahead of the server clock
  // gives 0.
  const double days = (AccountService::Instance().GetCurrentServerTime() - *store->LastIAPPurchaseDate).TotalDays();
  lastIAPdays = days > 0 ? static_cast<int32_t>(days) : 0;
}

void SessionHolder::UpdateGoldCartPurchaseEndDate() {
  const StoreManager* store = Store();
  const auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<Harrowind::TQV::TitleConstants>() : nullptr;
  // An end date worked out earlier survives when the store, the purchase date or the constants are
  // missing.
  if (store == nullptr || !store->GoldCartPurchaseDate || !constants) return;
  goldCartPurchaseEndDate = store->GoldCartPurchaseDate->AddDays(constants->GoldCartActiveDays);
}

void SessionHolder::UpdateTotalColletedCoins(int32_t updatedCoins) {
  // The first balance is only the baseline. Without this, a player starting with 500 coins would
  // be logged as having collected 500.
  if (!initialize) {
    totalCoins = updatedCoins;
    initialize = true;
    return;
  }
  AmplitudeWrapper* hub = AmplitudeWrapper::instance.get();
  const int32_t before = totalCoins;
  // From 500 to 380 logs 120 deducted and makes 380 the new total. An equal balance matches
  // neither branch and logs nothing; the total moves even without an analytics hub.
  if (updatedCoins < before) {
    const int32_t deducted = before - updatedCoins;
    totalCoins = updatedCoins;
    const auto event = Ports::LiveEvents().CurrentLevelEvent();
    // An extra event for spending on the match-three scene while a level event runs; the general
    // deduction below is logged as well.
    if (hub != nullptr && event && Engine::SceneManager::GetActiveScene().name() == "MatchThree")
      hub->LogEventWithinSession(event->nick + "_Coins_Deducted", AmplitudeWrapper::Properties{{"event_step", event->currentStep},
                                                                                               {"origin_description", origin_description},
                                                                                               {"deduct_Coins", deducted}});
    if (hub != nullptr) hub->LogCoinsDetucted(deducted, before, updatedCoins, level_id, origin_type, origin_description);
  } else if (updatedCoins > before) {
    if (hub != nullptr) hub->LogCoinsCollectd(updatedCoins - before, before, updatedCoins, level_id, origin_type, origin_description);
    totalCoins = updatedCoins;
  }
}

// Clears what belongs to one level. The coin total and its baseline flag stay, so the next balance
// is still compared with the last one, and the advert counters stay too.
void SessionHolder::ResetSessionData() {
  origin_type.clear();
  origin_description.clear();
  level_id = 0;
  boostersCount.clear();
}

void SessionHolder::boosterCreated(EBlockType blockType) {
  if (const char* name = CountedName(blockType)) UpdateBoosterCreatedCount(name, 1);
}

void SessionHolder::AddBombCreatedAmpEvent(std::map<std::string, System::Object>& ampProps) const {
  // try_emplace leaves a property the caller has already set under the same name. Tiles never
  // counted since the last reset have no entry, so they add no zero.
  for (const auto& [name, count] : boostersCount) ampProps.try_emplace(name, count);
}

void SessionHolder::IncreaseInterstitialCouter(const std::optional<ILiveEvents::CurrentEvent>& currentEvent) {
  if (CountsInterstitials(currentEvent)) ++sessionInt_ads_counter;
}

void SessionHolder::ResetInterstitialCouter(const std::optional<ILiveEvents::CurrentEvent>& currentEvent) {
  if (CountsInterstitials(currentEvent)) sessionInt_ads_counter = 0;
}
