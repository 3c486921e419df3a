/*
 * Drives the coupon's store tile, hint popup and reward popup. The tile opens a claim window on
 * the player's record, counts it down on the server's clock and passes the claim or the expiry to
 * the CoinsCoupon functions, which change and save the record. The reward popup asks the account
 * to grant the purchase's coins again, waits for the reply before closing itself, and uses the
 * coupon up as it closes. Claiming and using up both publish CoinCouponClaim after the record has
 * changed, so listeners read the new state.
 */
#include "store/CoinCouponScreens.h"

#include <map>
#include <string>
#include <utility>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/Bundle.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "store/CoinsCoupon.h"
#include "store/StorePopupMotion.h"
#include "records/store/CoinsCouponData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/MainMenuPort.h"

namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;

int64_t NowSecs() { return TimestampHelper::GetTimestamp(AccountService::Instance().GetCurrentServerTime()); }

// Without loaded tuning the defaults of TitleConstants apply, so callers need no null check.
Harrowind::TQV::TitleConstants Constants() {
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? *constants : Harrowind::TQV::TitleConstants();
}

// The level id is one-based: selected index 4 is logged as "5".
void LogLevelEvent(const std::string& name) {
  std::map<std::string, std::string> properties{{"levelid", std::to_string(CoinsCoupon::SelectedLevelNumber())}};
  Ports::Analytics().LogEventWithinSession(name, properties);
}

}  // namespace

// --- the store tile

void CoinCouponView::Awake() {
  if (claimButton) claimButton->onClick.AddListener([this] { OnClaim(); });
  GameData* hub = GameData::Instance();
  // Returning here leaves data null, which Start, StartTimer and OnClaim test before they use it.
  if (hub == nullptr || !hub->playerData) return;
  data = &hub->playerData->GetCoinsCoupon();
  // A show date below 1 means no claim window has been opened. A later tile finds the date set and
  // keeps the same end, so reopening the store does not extend the offer.
  if (data->CoinCouponShowDate < 1) {
    // The setting is in hours: 1 hour ends the window 3600 seconds from now.
    data->CoinCouponShowDate = NowSecs() + static_cast<int64_t>(Constants().CoinCouponShowTime) * 3600;
    data->CoinCouponShow = true;
    // The show flag and date are set on the record beforehand because this call takes just the
    // other three values.
    hub->playerData->SaveCoinsCouponData(false, data->CoinsCouponEndDate, data->CoinCouponNextDay);
    LogLevelEvent("CoinCoupon_Show");
  }
  StartTimer();
}

void CoinCouponView::Start() {
  // After a claim the show date is still set, so Awake opens no new window and the flag is off;
  // the tile then hides, and a coupon past its end is closed first.
  if (data == nullptr || data->CoinCouponShow) return;
  if (data->CoinsCouponEndDate - NowSecs() <= 0) CoinsCoupon::OnShowTimeEnd(*data);
  Hide();
}

void CoinCouponView::StartTimer() {
  if (data == nullptr || !data->CoinCouponShow) return;
  StartRoutine(Countdown(data->CoinCouponShowDate - NowSecs()));
}

// The remaining time is taken anew from the server's clock on each pass, so late or uneven waits
// add no drift. A window that has already ended skips the loop and closes at once.
Engine::Routine CoinCouponView::Countdown(int64_t seconds) {
  while (seconds > 0) {
    seconds = data->CoinCouponShowDate - NowSecs();
    // The last pass can come out negative, for example -1, and is shown as zero.
    if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(std::max<int64_t>(seconds, 0)));
    Engine::Debug::Log("Time Running" + std::to_string(seconds));
    co_await Engine::Wait::Seconds(1.0f);
  }
  CoinsCoupon::OnShowTimeEnd(*data);
  Hide();
}

void CoinCouponView::OnClaim() {
  if (data == nullptr) return;
  Hide();
  CoinsCoupon::OnClaim(*data);
  Rx::MessageBroker::Default().Publish(CoinCouponClaim{});
  LogLevelEvent("CoinCoupon_Claim");
}

void CoinCouponView::Hide() { gameObject()->SetActive(false); }

// --- the hint popup

void CoinsCouponHintPopup::OnShow() {
  StorePopupMotion::Open(animator.get());
  const GameManager* app = GameManager::Instance();
  if (!hintMessage || app == nullptr) return;
  const std::string hint = app->GetlocalizeString("id_ui_332").value_or("");
  // The fallback "{0}" prints the bare number of hours when the text is not found.
  const std::string timer = app->GetlocalizeString("id_timer_5").value_or("{0}");
  hintMessage->text = hint + " " + System::Format(timer, Constants().CoinCouponShowTime);
}

void CoinsCouponHintPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void CoinsCouponHintPopup::CloseAnimation() {
  StorePopupMotion::CloseBy(*this, animator.get(), [this] { DestroyPanel(); });
}

// The hint closes first and then leads on to the shop.
void CoinsCouponHintPopup::DestroyPanel() {
  ClosePopupClicked();
  Ports::MainMenu().ShopButtonClick();
}

std::function<void()> CoinsCouponHintPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

// --- the reward popup

// The account pays the coins of the purchase it redeemed last, once, while its stored coupon is
// active; the popup names no amount it would take.
void CoinsCouponRewardPopup::OnShow() {
  StorePopupMotion::Open(animator.get());
  const GameManager* app = GameManager::Instance();
  // Starts from zero, so a missing bundle or one without coins takes the path that keeps the
  // coupon.
  earnedCoins = 0;
  if (app != nullptr && app->lastPurchaseBundle && app->lastPurchaseBundle->VirtualCurrencies) {
    const auto& currencies = *app->lastPurchaseBundle->VirtualCurrencies;
    if (const auto it = currencies.find(PlayerData::CURRENCY_CO); it != currencies.end())
      earnedCoins = static_cast<int32_t>(it->second);
  }
  // Shows the coins bought; the reply later replaces earnedCoins, which sets the amount of the
  // fly-in.
  if (earnedCoinsText) earnedCoinsText->text = std::to_string(earnedCoins);
  // A purchase without coins has nothing to double: nothing is asked for, and the coupon is kept
  // for a purchase that has.
  if (earnedCoins <= 0) {
    Engine::Debug::Log("Coins coupon: the purchase holds no coins, the coupon is kept");
    playAniamtion = true;  // no fly-in, and the coupon is not used up
    CloseAnimation();
    return;
  }
  Models::GrantRewardRequest request;
  request.RewardId = RewardId;
  request.Quantity = earnedCoins;
  // The reply may come after the popup is gone. The Ref can be tested for that, which a plain this
  // could not.
  const Engine::Ref<CoinsCouponRewardPopup> self(this);
  AccountService::Instance().GrantReward(
      request, [self](const ::TQV::PlayFabService::PlayFabServiceResponse<Models::GrantRewardResult>& response) {
        if (!self) return;
        // A failed reply or one without a currency change counts as zero coins, so no fly-in is
        // spawned.
        if (!response.IsSuccess() || !response.Result || !response.Result->AddCurrency) self->earnedCoins = 0;
        else self->earnedCoins = response.Result->AddCurrency->BalanceChange;
        self->CloseAnimation();
      });
}

void CoinsCouponRewardPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void CoinsCouponRewardPopup::CloseAnimation() {
  StorePopupMotion::CloseBy(*this, animator.get(), [this] { DestroyPanel(); });
}

void CoinsCouponRewardPopup::DestroyPanel() {
  // The close button and the account's reply can both lead here. The flag is set before the work,
  // so the fly-in and the use of the coupon are started once.
  if (!playAniamtion) {
    playAniamtion = true;
    // Captures nothing and looks the hub and manager up when it runs, so it does not depend on the
    // popup still existing.
    const auto finish = [](const ArgBundle*) {
      GameData* hub = GameData::Instance();
      if (hub != nullptr) hub->RequestGetUserInventory(nullptr, true);
      const GameManager* app = GameManager::Instance();
      // The coupon is used up just while the game's flag is on; OnPurchaseSuccess turns that flag
      // off through the save.
      if (app != nullptr && app->CoinCoupon && hub != nullptr && hub->playerData) {
        CoinsCoupon::OnPurchaseSuccess(hub->playerData->GetCoinsCoupon());
        Rx::MessageBroker::Default().Publish(CoinCouponView::CoinCouponClaim{});
      }
    };
    IRewardFlyIn* layer = earnedCoins > 0 ? UIManager::SpawnCoinHolder(true) : nullptr;
    // With a layer, finish is handed to the animation; without one it runs directly, so the
    // inventory is requested either way.
    if (layer != nullptr) layer->PlayAnimation("Coins", finish, 10, earnedCoins, true, true, nullptr);
    else finish(nullptr);
  }
  ClosePopupClicked();
}

std::function<void()> CoinsCouponRewardPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UISystem::UIBasePopup::MethodByName(name);
}
