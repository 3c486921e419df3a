/*
 * Runs the coin pot from activation to payout. At start, and again whenever the coins subscription
 * fires, the activation rules are tested against the player's pot record and the tuning, and the
 * widget is then shown or hidden to match. Code here that changes the record sets its IsDirty
 * flag, and the next Update clears the flag and saves. A click on the widget opens the popup,
 * which gets this handler as an argument and calls back for the purchase gate, the discount and
 * the purchase. A purchase goes through the store and then the grant call, and only a successful
 * grant marks the record as purchased.
 */
#include "session/player/AccountAnswer.h"
#include "store/MagicPotHandler.h"

#include <algorithm>
#include <map>
#include <utility>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "store/StoreManager.h"
#include "records/store/MagicPotPlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MagicPotData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/legacy/UIManager.h"

namespace KTZ::TQV::MagicPot {

namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;

// Null without a hub or without player data, so callers test it before use. The pointer is
// borrowed from the hub.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

// Signed and fractional: a `from` that lies after `to` gives a negative count, which the expiry
// test in ActivateMagicPot relies on.
double DaysBetween(const System::DateTime& from, const System::DateTime& to) { return (to - from).TotalDays(); }

}  // namespace

Playfab::MagicPotPlayerData* MagicPotHandler::MagicPot() {
  PlayerData* player = Player();
  return player != nullptr ? &player->MagicPot : nullptr;
}

std::shared_ptr<const Playfab::MagicPotData> MagicPotHandler::MagicPotData() {
  return Harrowind::TQV::TuningData::Instance().Get<Playfab::MagicPotData>();
}

// The date rules go by the account's server time, the same clock MagicPotPopup uses for its
// countdown.
System::DateTime MagicPotHandler::Now() { return AccountService::Instance().GetCurrentServerTime(); }

// 0 stands both for "no date known" and for "bought just now", so ActivateMagicPot asks
// HasMadePurchase before it trusts the number.
double MagicPotHandler::DaysSinceLastIAPPurchase() {
  const StoreManager* store = Store();
  if (store == nullptr || !store->LastIAPPurchaseDate) return 0;
  return DaysBetween(*store->LastIAPPurchaseDate, Now());
}

// Activation comes before the widget update, so a pot that starts here is shown at once. The same
// pair runs on coin changes because spending can bring the balance down to the cap.
void MagicPotHandler::Start() {
  ActivateMagicPot();
  UpdateWidgetState();
  if (PlayerData* player = Player())
    if (auto* coins = player->CoinsProperty())
      coinsSubscription_ = coins->Subscribe([this](const int32_t&) {
        ActivateMagicPot();
        UpdateWidgetState();
      });
}

// The subscription's lambda holds a plain `this`, so it must end with the component.
void MagicPotHandler::OnDestroy() { coinsSubscription_.Dispose(); }

void MagicPotHandler::Update() {
  Playfab::MagicPotPlayerData* pot = MagicPot();
  if (pot == nullptr || !pot->IsDirty) return;
  // Cleared before the save, so a change flagged while saving is kept for the next frame.
  pot->IsDirty = false;
  if (PlayerData* player = Player()) player->SaveMagicPot();
}

// Without the pot's tuning the pot never activates: none of its rules can be read.
void MagicPotHandler::ActivateMagicPot() {
  if (AccountService::KidSafeActive()) return;
  Playfab::MagicPotPlayerData* pot = MagicPot();
  const auto tuning = MagicPotData();
  const StoreManager* store = Store();
  if (pot == nullptr || !tuning) return;
  const System::DateTime now = Now();
  const double cooldown = tuning->CooldownDurationDays;
  // This also keeps a running pot from being restarted. With a cooldown of 14 days, an expiry 3
  // days ahead gives -3 and one 10 days ago gives 10, and both return; 15 days ago goes on.
  if (const auto expiry = pot->ExpiryDate(); expiry && DaysBetween(*expiry, now) <= cooldown) return;
  if (pot->IsPurchased() && DaysBetween(*pot->LastPurchaseDate(), now) <= cooldown) return;
  GameData* hub = GameData::Instance();
  // The highest completed level's number (its index + 1); 0 when none is.
  const int32_t highest = hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() + 1 : 0;
  // Either condition is enough. `highest + 1` is the number of the next level: with index 23
  // completed, `highest` is 24 and the level compared is 25.
  const bool eligible = DaysBetween(AccountService::Instance().playerFirstLoginTime(), now) >
                            tuning->DaysSinceFirstLoginRequirement ||
                        highest + 1 >= tuning->LevelRequirement;
  if (store != nullptr && store->HasMadePurchase() && DaysSinceLastIAPPurchase() <= tuning->NoPurchaseRequirementDays)
    return;
  const PlayerData* player = Player();
  // A balance equal to the cap still passes; one coin more does not.
  if (!eligible || player == nullptr || player->TotalCoins() > tuning->CoinsCapRequirement) return;
  pot->Activate(now.AddDays(tuning->ActiveDurationDays));
  pot->IsDirty = true;
}

void MagicPotHandler::UpdateWidgetState() {
  const PlayerData* player = Player();
  if (player != nullptr && player->IsMagicPotActive()) ShowWidget();
  else HideWidget();
}

void MagicPotHandler::ShowWidget() {
  if (!_widgetMagicPot) return;
  const Playfab::MagicPotPlayerData* pot = MagicPot();
  const auto expiry = pot != nullptr ? pot->ExpiryDate() : std::nullopt;
  _widgetMagicPot->ToggleVisibility(true, nullptr);
  // A missing or passed expiry counts as 0, so the timer never gets a negative value.
  const int64_t seconds = expiry ? static_cast<int64_t>((*expiry - Now()).TotalSeconds()) : 0;
  _widgetMagicPot->SetTimer(static_cast<int32_t>(std::max<int64_t>(seconds, 0)));
  _widgetMagicPot->SetTimerCallback([this] { HideWidget(); });
  _widgetMagicPot->RegisterOnClick([this] { ShowPopup(); });
}

void MagicPotHandler::HideWidget() {
  if (!_widgetMagicPot) return;
  _widgetMagicPot->DeregisterOnClick();
  _widgetMagicPot->SetTimerCallback(nullptr);
  _widgetMagicPot->ToggleVisibility(false, nullptr);
}

void MagicPotHandler::ShowPopup() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr) return;
  ArgBundle args;
  // Stored as the interface pointer because MagicPotPopup::Handler reads it back as exactly that
  // type.
  args.PutObject(ArgKey_Handler, static_cast<IMagicPotHandler*>(this));
  app->ShowPopup("MagicPotPopup", args);
}

// Asked twice: by the popup for its buy button, and again by Purchase, since the pot can run out
// while the popup is open.
bool MagicPotHandler::CanBePurchased() const {
  const PlayerData* player = Player();
  const auto tuning = MagicPotData();
  return player != nullptr && tuning && player->IsMagicPotActive() && player->MagicPot.CurrentCoins >= tuning->PurchaseThreshold;
}

int32_t MagicPotHandler::GetDiscountPercentage(int32_t coins) const {
  const StoreManager* store = Store();
  const auto* item = store != nullptr ? store->MagicPotItem() : nullptr;
  const auto* product = item != nullptr ? store->GetProductData(item->ItemId) : nullptr;
  if (product == nullptr) return 0;
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  if (!constants) return 0;
  const double price = store->GetUSDPriceForProductData(*product, constants->DefaultCatalog.value_or(""));
  const float value = constants->CostPerCoin * static_cast<float>(coins);
  // Zero coins have no value to divide by, so they give no discount.
  if (!(value > 0)) return 0;
  // The cast drops the fraction: a value of 1.60 at a price of 0.99 gives 38.125, so 38. A price
  // above the value gives a negative result, which the popup hides.
  return static_cast<int32_t>((value - price) / value * 100.0);
}

void MagicPotHandler::Purchase(std::function<void(bool)> onComplete) {
  StoreManager* store = Store();
  const auto* item = store != nullptr ? store->MagicPotItem() : nullptr;
  if (!CanBePurchased() || item == nullptr) {
    if (onComplete) onComplete(false);
    return;
  }
  // The failure path and the grant path share one callback. `done` tests it for being empty, so
  // GrantCoins can call what it is given without a test.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(onComplete));
  const auto done = [shared](bool ok) {
    if (*shared) (*shared)(ok);
  };
  // The first callback only logs. The caller hears of success from GrantCoins, after the account
  // has answered.
  store->PurchaseProduct(
      item->ItemId, store->GetCatalogVersionForItem(item->ItemId),
      [](const StoreManager::ProductData&, const std::string&, const std::string&) {
        Engine::Debug::Log("Magic Pot Transaction succeeded");
      },
      [done](const StoreManager::ProductData&, const std::string&, auto) { done(false); },
      [this, done] { GrantCoins(done); });
}

// The account has paid the coins with the purchase; this asks what it paid, flies it in and
// closes the pot.
void MagicPotHandler::GrantCoins(std::function<void(bool)> onComplete) {
  Playfab::MagicPotPlayerData* pot = MagicPot();
  if (pot == nullptr) {
    onComplete(false);
    return;
  }
  Models::GrantRewardRequest request;
  request.RewardId = _coinsRewardId;
  request.Quantity = pot->CurrentCoins;
  // The answer can arrive after the handler is gone, so the Ref is tested before use, and the
  // reward id and coin count are copied into the lambda.
  Engine::Ref<MagicPotHandler> self(this);
  AccountService::Instance().GrantReward(
      request, [self, onComplete, rewardId = _coinsRewardId, asked = pot->CurrentCoins](
                   const ::TQV::PlayFabService::PlayFabServiceResponse<Models::GrantRewardResult>& response) {
        if (!response.IsSuccess() || !response.Result) {
          Engine::Debug::LogError("Reward Adding Failed for " + std::to_string(asked) + " " + rewardId);
          onComplete(false);
          return;
        }
        const auto change = response.Result->AddCurrency;
        // The account's figure wins; the requested count is used only when the answer carries no
        // change.
        const int32_t coins = change ? change->BalanceChange : asked;
        if (IRewardFlyIn* flyIn = UIManager::SpawnCoinHolder(true))
          flyIn->PlayAnimation(
              "Coins",
              [change](const ArgBundle*) {
                // The account paid the coins with the purchase and reports its balance: taken as
                // it stands, as adding the change again would count the pot twice.
                if (PlayerData* player = Player(); player != nullptr && change) ApplyAccountAnswer(*player, AccountAnswer().WithBalance(*change));
              },
              std::min(coins, 10), coins, true, true, nullptr);
        std::map<std::string, std::string> properties{{"diamond", std::to_string(coins)}};
        Ports::Analytics().LogEventWithinSession("magic_pot_redeem", properties);
        // The record is looked up again instead of keeping the pointer from before the request.
        // The purchase date set here starts the cooldown that ActivateMagicPot tests.
        if (Playfab::MagicPotPlayerData* record = MagicPot()) {
          record->Purchased(Now());
          record->IsDirty = true;
        }
        if (self) self->HideWidget();
        onComplete(true);
      });
}

bool MagicPotLoseAnswers::MagicPotApplicable() const {
  const PlayerData* player = Player();
  return player != nullptr && player->IsMagicPotApplicableOnLevel();
}

// Asks for the streak as it will be after the next win: a WinStreak of 0 asks for the reward of 1
// win.
int32_t MagicPotLoseAnswers::MagicPotRewardCoins() const {
  const PlayerData* player = Player();
  const auto tuning = MagicPotHandler::MagicPotData();
  return player != nullptr && tuning ? tuning->GetRewardCoinsForWins(player->MagicPot.WinStreak + 1) : 0;
}

void MagicPotLoseAnswers::Install() {
  // Registered by address, so the instance needs static storage to outlive the panel's use of it.
  static MagicPotLoseAnswers answers;
  Harrowind::TQV::IMagicPotLoseAnswers::Register(&answers);
}

}  // namespace KTZ::TQV::MagicPot
