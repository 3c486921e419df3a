/*
 * Gives a player who has run out of digs two ways to get more: spending coins or watching an
 * advert. OnShow takes the hunt event from the argument bundle, reads how many adverts it has
 * already used, fills the texts and decides whether the advert is offered. A purchase runs from
 * the buy click through an optional question to the account's reply, while an advert comes back
 * through OnRewardSuccess. Both meet in OnResultAddDigs, which raises the event's attempts and
 * then calls the opener's "Refresh" listener, before the action is tracked and the popup closes.
 */
#include "rewards/OutofDigsPopup.h"

#include "rewards/AdvertRest.h"
#include "rewards/RefillPopup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "events/kinds/TQVTreasureHuntEvent.h"
#include "records/events/EventKeys.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TreasureHuntEvent.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace Models = ::TQV::PlayFabService::Api::Models;
using EventSystem::EventKeys;
using EventSystem::TQVTreasureHuntEvent;

namespace {

// The built-in values stand where the table is missing.
TreasureHuntEvent Tuning() {
  // The row is returned by value, so a caller's copy stays the same while it works. A later call,
  // such as the one in the spend reply, reads the table as it stands at that moment.
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<TreasureHuntEvent>() : nullptr;
  return table ? *table : TreasureHuntEvent();
}

void Open(const std::string& popupClass) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::make_shared<ArgBundle>(), false);
}

// A missing event, missing save data and a key that was never written all count as zero adverts
// watched, so a fresh event starts with the full allowance.
int32_t Watched(TQVTreasureHuntEvent* event) {
  const Variant* held = event && event->SaveData() ? event->SaveData()->TryGet(EventKeys::AdWatch) : nullptr;
  return held ? held->asInt() : 0;
}

std::map<std::string, std::string> TrackBase(TQVTreasureHuntEvent* event) {
  std::map<std::string, std::string> properties;
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->CurrentActiveLevel()) properties["level_name"] = hub->CurrentActiveLevel()->lvName;
  properties["amount_attempts"] = std::to_string(Tuning().DigRefillAmount);
  properties["Unique_Id"] = std::to_string(event ? event->UniqueId() : 0);
  return properties;
}

// The event's nick comes before the suffix: a nick of "hunt" with "_extra_attempts" gives
// "hunt_extra_attempts". With no event, row or nick, the suffix alone is the name.
std::string TrackName(TQVTreasureHuntEvent* event, const char* suffix) {
  const auto* row = event ? event->Info() : nullptr;
  return (row && row->nick ? *row->nick : std::string()) + suffix;
}

}  // namespace

void OutofDigsPopup::RemapReferences(const Engine::CloneMap& map) {
  RefillPopup::RemapReferences(map);
  map.Remap(watchVideoGroup, refillAmountText, currentLiveText);
}

void OutofDigsPopup::OnShow() {
  Engine::Ref<EventSystem::TQVBaseEvent> given;
  // An event of another kind fails the cast and leaves tqvEvent empty, which the helpers above
  // accept. When no event is passed at all, tqvEvent keeps the value it had.
  if (argBundle && argBundle->GetObject("TQVEventObject").TryGet(given) && given)
    tqvEvent = Engine::Ref<TQVTreasureHuntEvent>(dynamic_cast<TQVTreasureHuntEvent*>(given.get()));
  // The count is read after tqvEvent is set, because it lives in that event's save data. With the
  // default cap of 3, counts 0, 1 and 2 still offer the advert and 3 does not.
  const int32_t watched = Watched(tqvEvent.get());
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  PopulateUI();
  // Kid-safe mode keeps the advert off, present button or not.
  const bool offered = watched < capWatchVideo && !AccountService::KidSafeActive() && isWatachedAdAllowed;
  if (watchVideoGroup) watchVideoGroup->SetActive(offered);
  if (watchVideoButton) {
    watchVideoButton->gameObject()->SetActive(offered);
    watchVideoButton->SetInteractable(offered);
  }
  // The early return matters: CheckWatchVideo chooses between the live button and its resting
  // twin, and neither may appear when the advert is not on offer.
  if (!offered) {
    if (watchVideoDisabledButton) watchVideoDisabledButton->SetActive(false);
    return;
  }
  CheckWatchVideo();
}

void OutofDigsPopup::PopulateUI() {
  // Binding happens on every showing. BindButtons clears the old listeners first, so a popup shown
  // twice still reacts once to a click.
  BindButtons();
  const TreasureHuntEvent tuning = Tuning();
  if (refillCostText) refillCostText->text = std::to_string(tuning.DigRefillCost);
  const std::string amount = System::Format("+{0}", tuning.DigRefillAmount);
  if (currentLiveText) currentLiveText->text = amount;
  if (refillAmountText) refillAmountText->text = amount;
}

void OutofDigsPopup::CheckWatchVideo() {
  // The dig advert rests with the free-life advert.
  AdvertRest::Show(*this, watchVideoButton, watchVideoDisabledButton, timerCounter);
}

void OutofDigsPopup::OnRewardSuccess() {
  // The count goes into the event's save data rather than the popup, so the cap holds across
  // openings. A stored 2 becomes 3 here, and the next OnShow with a cap of 3 withdraws the advert.
  // IsDirty marks the event as changed.
  if (TQVTreasureHuntEvent* event = tqvEvent.get()) {
    (*event->SaveData())[EventKeys::AdWatch].SetasInt(Watched(event) + 1);
    event->IsDirty = true;
  }
  OnResultAddDigs(Tuning().DigAdWatchAmount);
  TrackExtraDigsByWatchAd();
  CloseAnimation();
}

void OutofDigsPopup::OnResultAddDigs(int32_t count) {
  // The attempts are raised before "Refresh" is called, so the opener reads the new number when it
  // redraws. A missing bundle or listener only skips the notice; the digs are still added.
  if (TQVTreasureHuntEvent* event = tqvEvent.get()) event->AddAttempttCount(count);
  if (!argBundle) return;
  if (const ArgBundle::Listener refresh = argBundle->GetListner("Refresh")) refresh(*argBundle);
}

void OutofDigsPopup::TrackExtraDigsByWatchAd() {
  auto properties = TrackBase(tqvEvent.get());
  Ports::Analytics().LogEventWithinSession(TrackName(tqvEvent.get(), "_extra_attempts_WatchAd"), properties);
}

void OutofDigsPopup::TrackExtraDigsByCoins(int32_t cost) {
  GameData* hub = GameData::Instance();
  const int32_t total = hub != nullptr && hub->playerData ? hub->playerData->TotalCoins() : 0;
  auto properties = TrackBase(tqvEvent.get());
  properties["balance_coins"] = std::to_string(total - cost);
  properties["total_coins"] = std::to_string(total);
  properties["coins_used"] = std::to_string(Tuning().DigRefillCost);
  Ports::Analytics().LogEventWithinSession(TrackName(tqvEvent.get(), "_extra_attempts"), properties);
}

void OutofDigsPopup::OnBuyButtonClick() {
  const TreasureHuntEvent tuning = Tuning();
  const int32_t cost = tuning.DigRefillCost;
  GameData* hub = GameData::Instance();
  // Without a hub or player data the balance counts as 0, so any positive cost leads to the
  // out-of-coins popup. A balance equal to the cost is enough: 1000 against 1000 goes on, 999 does
  // not.
  const int32_t balance = hub != nullptr && hub->playerData ? hub->playerData->GetCurrencyValue(tuning.DigRefillCurrency) : 0;
  if (balance < cost) {
    if (GameManager* app = GameManager::Instance()) app->purchaseView = "Digs_Buy";
    Open("OutofCoinsPopup");
    CloseAnimation();
    return;
  }
  PlayButtonSound();
  // With the flag off, the click spends at once. With it on, nothing is spent until ConfirmBuy
  // runs the callback it was given.
  if (!isNeedConfirmBuy) {
    TransactionBuyDigs(cost);
    return;
  }
  using UISystem::PopupTemplates::Localized;
  // The question can outlive this popup, so the callback holds a Ref and checks it instead of
  // capturing this. The cost is captured too, so the amount spent is the one that was checked
  // against the balance.
  const Engine::Ref<OutofDigsPopup> self(this);
  ConfirmBuy(System::Format("{0} {1}", 1, Localized("id_ui_260", "extra digs")),
             Localized("id_ui_243", "Are you sure you want to purchase extra dig?"), Localized("id_ui_17", "Continue"),
             [self, cost] {
               if (OutofDigsPopup* popup = self.get()) popup->TransactionBuyDigs(cost);
             });
}

void OutofDigsPopup::ConfirmBuy(const std::string& title, const std::string& message, const std::string& button,
                                std::function<void()> onOk) {
  MessageBoxHelper::Show(title, message, button, std::move(onOk), nullptr, nullptr);
}

void OutofDigsPopup::TransactionBuyDigs(int32_t cost) {
  // The button is switched off before the request leaves, so a second tap during the wait cannot
  // send a second spend. It is not switched on again here, because the reply closes the popup
  // whatever its result.
  if (buyButton) buyButton->SetInteractable(false);
  const Engine::Ref<OutofDigsPopup> self(this);
  AccountService::Instance().SpendCurrency(
      "out_of_digs", cost, PlayerData::CURRENCY_CO,
      [self, cost](const ::TQV::PlayFabService::PlayFabServiceResponse<Models::SpendCurrencyResult>& reply) {
        OutofDigsPopup* popup = self.get();
        if (reply.IsSuccess() && reply.Result) {
          if (popup) popup->OnResultAddDigs(Tuning().DigRefillAmount);
          // Balances are taken from the reply instead of subtracting the cost locally. This does
          // not depend on the popup, so the player's coins are updated even if it has gone by
          // then. The displayed coins are set last, from the updated total.
          if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData) {
            ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithBalances(reply.Result->Currencies));
            hub->playerData->SetDisplayCoins(hub->playerData->TotalCoins());
          }
          if (popup) popup->TrackExtraDigsByCoins(cost);
        }
        // Runs for a failed spend as well; in that case no digs are added and nothing is tracked.
        if (popup) popup->CloseAnimation();
      });
}


}  // namespace Harrowind::TQV
