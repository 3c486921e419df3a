/*
 * Runs the gift popups for returning players and for redeemed promotion codes on one shared
 * routine. A tap on the collect button starts RewardRoutine, which may ask for a sticker, opens
 * the box, claims the reward and reloads the inventory, in that order. RunStep sends these
 * requests and offers a retry when one fails. stage_ follows the progress and guards against a
 * second start. The two popups at the end supply the catalog item, the decoration and what happens
 * once the claim and the reload succeed.
 */
#include "rewards/WelcomeBackPopup.h"

#include <map>
#include <memory>
#include <utility>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "rewards/GiftBox.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace Models = ::TQV::PlayFabService::Api::Models;

namespace {

// Null while there is no tuning data, so callers test the table before reading rows.
std::shared_ptr<const WelcomeBackData> Table() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  return tuning != nullptr ? tuning->Get<WelcomeBackData>() : nullptr;
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// Missing tuning, player or progress data counts as no stickers left, which skips the sticker step
// instead of failing it.
bool StickersLeft() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto collections = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  const PlayerData* player = Player();
  return collections && player != nullptr && player->CollectibleProgress &&
         !player->CollectibleProgress->HasCollectedAllItems(*collections);
}

void LogEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

std::string LoginTime() {
  return std::to_string(TimestampHelper::GetTimestamp(PlayerData::currentLoginTime()));
}

}  // namespace

// --- the common routine

const ::Bundle* WelcomeGiftPopup::GetBundle(const std::string& id) {
  // An empty id, as ReadArguments leaves when the table has no fitting row, gives null without
  // asking the store.
  return !id.empty() ? Ports::Store().GetBundleByItemId(id) : nullptr;
}

bool WelcomeGiftPopup::HasCollectible(int32_t days) {
  const auto table = Table();
  const WelcomeBackData::Data* row = table ? table->GetRewardItem(days) : nullptr;
  if (row == nullptr || !row->Collectible || row->Collectible->weights.empty()) return false;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
  const GameData* hub = GameData::Instance();
  // Without level info the index is -1, so the comparison below uses level 0.
  const int32_t selected = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : -1;
  // The index counts from 0, hence the + 1. With an unlock level of 10, index 9 gives 10 < 10 and
  // no sticker; index 10 gives 11 and allows one.
  return constants && constants->CollectiblesUnlockLevel < selected + 1;
}

void WelcomeGiftPopup::OnShow() {
  // All decorations go off before ReadArguments, which turns on the one that fits; a popup shown
  // again would otherwise keep the earlier one too.
  for (const auto& decoration : {reward1, reward2, reward3})
    if (decoration) decoration->SetActive(false);
  stage_ = Stage::Closed;
  ReadArguments();
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  if (boxAnimator) boxAnimator->Play("osed_Closed");
  if (collectReward) {
    collectReward->onClick.RemoveAllListeners();
    collectReward->onClick.AddListener([this] { OpenWelcomeGift(); });
    collectReward->gameObject()->SetActive(true);
  }
  // Stays hidden until WaitForAnimation wires and shows it, so the gift cannot be closed in its
  // first moments.
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (loadingSpinner) loadingSpinner->SetActive(false);
}

void WelcomeGiftPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// The back key presses the collect button while it is wired, and the close button once it shows.
void WelcomeGiftPopup::CloseOnBackButton() {
  // Once the gift is opening, neither branch applies until the close button appears, and the back
  // key does nothing.
  if (collectReward && collectReward->gameObject()->activeInHierarchy() && stage_ == Stage::Closed) {
    OpenWelcomeGift();
  } else if (closeButton && closeButton->gameObject()->activeInHierarchy() && closeButton->IsInteractable()) {
    closeButton->onClick.Invoke();
  }
}

void WelcomeGiftPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

// Tells the opener through "OnClose" before the popup itself closes; MethodByName also offers this
// step by name.
void WelcomeGiftPopup::DestroyPanel() {
  if (argBundle) {
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(ArgBundle());
  }
  UISystem::UIBasePopup::ClosePopupClicked();
}

void WelcomeGiftPopup::OpenWelcomeGift() {
  // A second tap or back key press must not start a second routine, which would send the claim
  // twice.
  if (stage_ != Stage::Closed) return;
  if (collectReward) collectReward->onClick.RemoveAllListeners();
  StartRoutine(RewardRoutine(DaysSent()));
}

// Sends one request and repeats it until it succeeds or the player declines to retry. On return,
// given is false after a success and true after a refusal. It refers to a local of the awaiting
// routine, so it has to be awaited there.
Engine::Routine WelcomeGiftPopup::RunStep(std::function<void(std::function<void(bool)>)> send, bool& given) {
  given = false;
  while (true) {
    // Cleared on every round: a false left from the last try would end the wait below at once.
    stepResult_.reset();
    // The answer may come after the popup has gone; the reference then yields null and the answer
    // is dropped.
    const Engine::Ref<WelcomeGiftPopup> self(this);
    send([self](bool ok) {
      if (WelcomeGiftPopup* popup = self.get()) popup->stepResult_ = ok;
    });
    std::function<bool()> answered = [this] { return stepResult_.has_value(); };
    co_await Engine::Wait::Until(answered);
    if (*stepResult_) co_return;
    if (loadingSpinner) loadingSpinner->SetActive(false);
    retryChoice_.reset();
    // The stage is kept aside so that a retry resumes under it: a failed claim goes from Claim to
    // Failed and back to Claim.
    const Stage failedAt = stage_;
    stage_ = Stage::Failed;
    ShowLostConnection();
    std::function<bool()> chosen = [this] { return retryChoice_.has_value(); };
    co_await Engine::Wait::Until(chosen);
    if (!*retryChoice_) {
      given = true;
      co_return;
    }
    stage_ = failedAt;
  }
}

void WelcomeGiftPopup::ShowLostConnection() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups == nullptr) {
    // With no popup manager nobody could answer, so this counts as a refusal and RunStep does not
    // wait forever.
    retryChoice_ = false;
    return;
  }
  const Engine::Ref<WelcomeGiftPopup> self(this);
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", LevelStartTemplates::Localized("id_string_26", "No connection. Please check your internet and try again."));
  args->PutString("YesText", LevelStartTemplates::Localized("id_string_27", "Retry"));
  args->PutBool("CanClose", true);
  args->PutListner("OnYes", [self](const ArgBundle&) {
    if (WelcomeGiftPopup* popup = self.get()) popup->retryChoice_ = true;
  });
  args->PutListner("OnClose", [self](const ArgBundle&) {
    // Closing counts as a refusal only if no choice was made yet, so an "OnClose" that follows
    // "OnYes" does not undo the retry.
    if (WelcomeGiftPopup* popup = self.get(); popup != nullptr && !popup->retryChoice_) popup->retryChoice_ = false;
  });
  popups->ShowPopup("Harrowind.TQV.GenericConfirmPopup", nullptr, args, true);
}

// Reached when the player declines a retry at any of the three steps. The Ended stage also stops
// WaitForAnimation from showing the close button if it is still counting.
void WelcomeGiftPopup::EndWithoutClaim() {
  stage_ = Stage::Ended;
  CloseAnimation();
}

Engine::Routine WelcomeGiftPopup::RewardRoutine(int32_t days) {
  if (Title) Title->SetActive(false);
  if (collectReward) collectReward->gameObject()->SetActive(false);
  collectible_.reset();
  bool given = false;

  // Both must hold: the reward row grants a sticker at this level, and the player still lacks one.
  // Otherwise the box opens straight away.
  if (HasCollectible(days) && StickersLeft()) {
    stage_ = Stage::Sticker;
    if (loadingSpinner) loadingSpinner->SetActive(true);
    co_await RunStep(
        [this, days](std::function<void(bool)> done) {
          Models::WelcomeBackRewardCollectible request;
          request.waitTimeDays = days;
          const Engine::Ref<WelcomeGiftPopup> self(this);
          AccountService::Instance().GrantCollectibleReward(
              request, [self, done](const ::TQV::PlayFabService::PlayFabServiceResponse<Models::GrantCollectibleRewardResult>& response) {
                WelcomeGiftPopup* popup = self.get();
                // A successful answer without items leaves collectible_ empty but still passes the
                // step, since done looks only at the success.
                if (popup != nullptr && response.IsSuccess() && response.Result && response.Result->Collectibles &&
                    !response.Result->Collectibles->Items.empty())
                  popup->collectible_ = response.Result->Collectibles->Items.front();
                done(response.IsSuccess());
              });
        },
        given);
    if (given) {
      EndWithoutClaim();
      co_return;
    }
  }

  if (loadingSpinner) loadingSpinner->SetActive(false);
  const ::Bundle* bundle = GetBundle(CatalogItemId);
  // The slots are filled before the box opens; without a bundle it opens with them as they are.
  if (giftBox && bundle != nullptr) EnableNumberOfRewardItems::EnableRewardItems(*bundle, giftBox.get());
  if (boxAnimator) boxAnimator->Play("Open");
  if (giftBox) giftBox->GiftOpen(nullptr);
  // Runs beside the claim, so the close button follows the clock and not the account's answer.
  StartRoutine(WaitForAnimation(2.0f));

  stage_ = Stage::Claim;
  co_await RunStep(
      [this, days](std::function<void(bool)> done) {
        Models::ClaimWelcomeBackRewardsRequest request;
        request.WaitTimeDays = days;
        request.PromoCode = PromoCode();
        AccountService::Instance().ClaimWelcomeBackRewards(
            request, [done](const ::TQV::PlayFabService::PlayFabServiceResponse<bool>& response) { done(response.IsSuccess()); });
      },
      given);
  if (given) {
    EndWithoutClaim();
    co_return;
  }
  // Placed between the two steps so that retries of the inventory fetch do not log the claim
  // again.
  OnClaimed();

  stage_ = Stage::Inventory;
  co_await RunStep(
      [](std::function<void(bool)> done) {
        AccountService::Instance().GetUserInventory(
            [done](const ::TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult>& response) {
              if (response.IsSuccess() && response.Result) {
                // Loaded before done is called, so the player data is up to date when the routine
                // goes on to OnFinished.
                if (PlayerData* player = Player()) player->Load(&*response.Result);
              }
              done(response.IsSuccess());
            });
      },
      given);
  if (given) {
    EndWithoutClaim();
    co_return;
  }
  OnFinished();
  stage_ = Stage::Done;
}

// Adds up frame times until the delay has passed; with frames of 0.5 s, a delay of 2.0 ends after
// the fourth.
Engine::Routine WelcomeGiftPopup::WaitForAnimation(float seconds) {
  float waited = 0.0f;
  while (waited < seconds) {
    co_await Engine::Wait::NextFrame();
    waited += Engine::Time::deltaTime();
  }
  if (stage_ == Stage::Ended || !closeButton) co_return;
  // Removes the plain close listener as well, so that a tap runs only the one below, which claims
  // from the box before closing.
  closeButton->onClick.RemoveAllListeners();
  const Engine::Ref<WelcomeGiftPopup> self(this);
  closeButton->onClick.AddListener([self] {
    WelcomeGiftPopup* popup = self.get();
    if (popup == nullptr) return;
    // One tap claims once. The steps after this use the local popup pointer, not the captured
    // reference, which goes away with the listener.
    popup->closeButton->onClick.RemoveAllListeners();
    if (popup->giftBox) popup->giftBox->OnClaim();
    popup->CloseAnimation();
  });
  closeButton->gameObject()->SetActive(true);
}

std::function<void()> WelcomeGiftPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

// --- welcome back

int32_t WelcomeBackPopup::TierOf(double days) {
  // Tests the highest threshold first. If rows 1 and 2 wait 14 and 30 days, 20 days gives tier 1
  // and 30 gives tier 2; anything below 14 gives tier 0, whose own threshold is not checked. A
  // fourth row is ignored here, as the promotion code popup reads it.
  const auto table = Table();
  if (!table) return 0;
  const auto& rows = table->welcomeBackRewards;
  if (rows.size() > 2 && days >= rows[2].WaitTimeDays) return 2;
  if (rows.size() > 1 && days >= rows[1].WaitTimeDays) return 1;
  return 0;
}

void WelcomeBackPopup::ReadArguments() {
  // A missing "TotalDays" reads as 0, which ends in tier 0 unless a later row's threshold is 0 or
  // less.
  _serverTime = argBundle ? argBundle->GetFloat("TotalDays", 0) : 0.0;
  const int32_t tier = TierOf(_serverTime);
  const auto table = Table();
  // The size check covers a table shorter than the tier, such as an empty one with tier 0.
  CatalogItemId = table && static_cast<int32_t>(table->welcomeBackRewards.size()) > tier ? table->welcomeBackRewards[tier].CatalogItemId : "";
  // TierOf returns 0 to 2, which matches the three entries; a change to its range needs a change
  // here.
  const Engine::Ref<Engine::GameObject> decorations[] = {reward1, reward2, reward3};
  if (decorations[tier]) decorations[tier]->SetActive(true);
}

void WelcomeBackPopup::OnClaimed() const {
  LogEvent("WelcomBack_Reward", {{"Days", std::to_string(DaysSent())},
                                 {"Login_Time", LoginTime()},
                                 {"origin_type", "Welcome_back_Bonus"},
                                 {"origin_description", "Welcome_back_Reward"}});
}

// Runs only after both the claim and the inventory reload succeeded, so a popup given up earlier
// does not record the login time.
void WelcomeBackPopup::OnFinished() {
  if (PlayerData* player = Player()) player->SetWelcomeBackLoginTime();
}

// --- promotion code

void QRCodeRedeemPopup::ReadArguments() {
  id = argBundle ? argBundle->GetString("Promocode_Id", "") : "";
  _serverTime = 999;
  const auto table = Table();
  // Cleared first so that a code shown after another cannot keep the earlier item when the table
  // has no fourth row.
  CatalogItemId.clear();
  // The row is taken by position, index 3, and only if its wait is at most the fixed 999 days set
  // above.
  if (table && table->welcomeBackRewards.size() > 3 && table->welcomeBackRewards[3].WaitTimeDays <= 999)
    CatalogItemId = table->welcomeBackRewards[3].CatalogItemId;
  if (reward3) reward3->SetActive(true);
}

// The account records the code as redeemed with the claim; the player data only follows.
void QRCodeRedeemPopup::OnClaimed() const {
  LogEvent("QRCodeRedeem", {{"Login_Time", LoginTime()}, {"origin_type", "QR_Code_Redeem"}});
}

}  // namespace Harrowind::TQV
