/*
 * Runs the choice between paying coins and watching an advert, and remembers the outcome until the
 * popup goes away. Either path sets purchased and skipType first and then closes; DestroyPanel and
 * OnDestroy both pass the outcome to CloseAction, which reports it at most once. A coin payment
 * goes through the account service and a coin flight, so its last steps can run after the popup
 * itself is gone.
 */
#include "events/screens/SkipQuestConfirmationPopup.h"

#include <string>

#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/AudioPort.h"
#include "session/ports/ScreensPort.h"

namespace {

constexpr const char* kPlacement = "DailyQuest";

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

void PlaySpendCoins() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_SpendCoins);
}

void Open(const std::string& popup) {
  if (const GameManager* app = GameManager::Instance()) app->ShowPopup(popup, ArgBundle());
}

}  // namespace

// These strings are what the "OnClose" listener receives, so changing one changes what that
// listener has to compare against.
std::string SkipQuestConfirmationPopup::SkipTypeName(SkipType type) {
  switch (type) {
    case SkipType::Coins: return "coins";
    case SkipType::Ad: return "ad";
    default: return "none";
  }
}

void SkipQuestConfirmationPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator, buyButton, watchAdButton, watchAdContainer, coinsText);
}

void SkipQuestConfirmationPopup::OnShow() {
  if (closeButton) closeButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (buyButton) {
    buyButton->onClick.AddListener([this] { OnBuyClick(); });
    buyButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  }
  // The advert option starts switched off and is enabled only at the end, so each early return
  // below leaves it off.
  if (watchAdButton) watchAdButton->SetInteractable(false);
  if (watchAdContainer) watchAdContainer->SetActive(false);
  if (!argBundle) return;
  costValue = argBundle->GetInt("SkipCost", 0);
  if (buyButton) buyButton->onClick.AddListener([] { PlaySpendCoins(); });
  if (coinsText) coinsText->text = std::to_string(costValue);
  if (!argBundle->GetBool("ShowWatchAd", false)) return;
  // In kid-safe mode no advert is offered: the button stays off with its container.
  const bool kidSafe = AccountService::KidSafeActive();
  if (watchAdContainer && !kidSafe) watchAdContainer->SetActive(true);
  if (watchAdButton && !kidSafe) {
    watchAdButton->SetInteractable(true);
    watchAdButton->onClick.AddListener([this] { OnWatchVideoClick(); });
    watchAdButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  }
}

// Only adding is handled; a call with add false leaves the listeners as they are.
void SkipQuestConfirmationPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (add && button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> SkipQuestConfirmationPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

// Switching off applies to both buttons without conditions, while switching on repeats the checks
// of OnShow, so a finished request can't enable an advert that was not offered.
void SkipQuestConfirmationPopup::SetButtonsInteractable(bool value) {
  if (buyButton) buyButton->SetInteractable(value);
  // The advert button is only ever switched back on where it was offered.
  if (watchAdButton && (!value || (argBundle && argBundle->GetBool("ShowWatchAd", false) && !AccountService::KidSafeActive())))
    watchAdButton->SetInteractable(value);
}

void SkipQuestConfirmationPopup::OnBuyClick() {
  PlayerData* player = Player();
  // A missing player is handled like too few coins. A balance equal to the cost is enough: 90
  // coins pay for a cost of 90. This popup stays open underneath, with its buttons still active.
  if (player == nullptr || player->GetCurrencyValue(PlayerData::CURRENCY_CO) < costValue) {
    if (GameManager* app = GameManager::Instance()) app->purchaseView = "Skip_Quest";
    Open("OutofCoinsPopup");
    return;
  }
  // The buttons go off before the request is sent, so a second tap can't spend the coins twice; a
  // failed reply turns them on again.
  SetButtonsInteractable(false);
  // The balance from before the spend is kept so that the display can start from it: with 500
  // coins and a cost of 90, the reply shows 500 and the flight is given -90.
  const int32_t balance = player->TotalCoins();
  // The reply may arrive after the popup is destroyed, so the callbacks hold this reference and
  // test it instead of capturing the bare pointer.
  const Engine::Ref<SkipQuestConfirmationPopup> self(this);
  const int32_t cost = costValue;
  AccountService::Instance().SpendCurrency(
      "skip_quest", cost, PlayerData::CURRENCY_CO,
      [self, balance, cost](
          const ::TQV::PlayFabService::PlayFabServiceResponse<::TQV::PlayFabService::Api::Models::SpendCurrencyResult>& reply) {
        if (!reply.IsSuccess() || !reply.Result) {
          if (self) self->SetButtonsInteractable(true);
          return;
        }
        PlayerData* held = Player();
        if (held != nullptr) held->SetDisplayCoins(balance);
        // The balances are copied because the flight can end after the reply object is gone.
        const auto currencies = reply.Result->Currencies;
        const auto finish = [self, currencies](const ArgBundle*) {
          // The server's balances reach the player data only here, after the flight, and do so
          // even when the popup no longer exists.
          if (PlayerData* p = Player()) ApplyAccountAnswer(*p, AccountAnswer().WithBalances(currencies));
          if (SkipQuestConfirmationPopup* popup = self.get()) popup->CloseAnimation();
        };
        // The outcome is recorded before the flight starts, so a popup destroyed during the
        // animation still finds purchased set in OnDestroy.
        if (self) {
          self->purchased = true;
          self->skipType = SkipType::Coins;
        }
        // The coins' flight, as the game manager starts it; without a fly-in layer nothing would
        // ever call back, so the spend ends at once.
        if (IRewardFlyIn* layer = Ports::Screens().SpawnRewardFlyIn(true))
          layer->PlayAnimation("Coins", finish, 10, -cost, false, true, nullptr);
        else
          finish(nullptr);
      });
}

// Both buttons stay off until one of the two advert callbacks turns them back on, so no coin
// payment can start while the advert runs.
void SkipQuestConfirmationPopup::OnWatchVideoClick() {
  SetButtonsInteractable(false);
  Ports::Adverts().WatchForReward(kPlacement, "SkipQuestConfirmationPopup", *this,
                                   &SkipQuestConfirmationPopup::OnRewardSuccess,
                                   &SkipQuestConfirmationPopup::OnRewardFailure);
}

// The outcome must be set before CloseAnimation, because DestroyPanel reports only when purchased
// is true.
void SkipQuestConfirmationPopup::OnRewardSuccess(const ArgBundle&) {
  SetButtonsInteractable(true);
  purchased = true;
  skipType = SkipType::Ad;
  CloseAnimation();
}

// Nothing is marked as paid and the popup stays open, so the player can still pay coins or try
// again.
void SkipQuestConfirmationPopup::OnRewardFailure(const ArgBundle&) {
  SetButtonsInteractable(true);
  Open("NoAdAvailablePopup");
}

void SkipQuestConfirmationPopup::CloseAnimation() {
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  Harrowind::TQV::CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

// The report goes out before the base class closes the popup, while the argument bundle with its
// listener is still at hand.
void SkipQuestConfirmationPopup::DestroyPanel() {
  if (purchased) CloseAction();
  UIBasePopup::ClosePopupClicked();
}

void SkipQuestConfirmationPopup::CloseAction() {
  if (reported_ || !argBundle) return;
  const ArgBundle::Listener onClose = argBundle->GetListner("OnClose");
  if (!onClose) return;
  // The flag is set before the listener runs, so a listener that destroys the popup can't cause a
  // second report through OnDestroy. Without a listener it stays false.
  reported_ = true;
  ArgBundle result;
  if (skipType != SkipType::None) result.PutString(ParamSkipType, SkipTypeName(skipType));
  onClose(result);
}

void SkipQuestConfirmationPopup::OnDestroy() {
  // Gone before the coin animation ended: the coins are spent, so the skip is still reported.
  if (purchased) CloseAction();
  UIBasePopup::OnDestroy();
}
