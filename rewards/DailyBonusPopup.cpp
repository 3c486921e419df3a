/*
 * Shows the seven days of the current login week and claims today's reward. InitializePopup reads
 * the player's daily record, sets the day and week, and dresses each button as completed, today or
 * still to come. A press on today's button leads through ClaimRewards, ClaimGift, OpenReward and
 * GiveReward to the account, and the answer comes back through callbacks: only a granted day moves
 * the record on and starts the fly-in. The popup begins to close before that answer, so the
 * callbacks hold a reference that may have become empty and keep their own copies of what they
 * need. Weeks and days count from 1 in the popup and from 0 in the tuning table and the requests.
 */
#include "rewards/DailyBonusPopup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "rewards/CoinsHolder.h"
#include "rewards/GiftBox.h"
#include "rewards/StickerInfoPopups.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/DailyBonusRecord.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/NotificationsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace Models = ::TQV::PlayFabService::Api::Models;

namespace {

const DailyLoginReward::RewardDay* Day(int32_t week, int32_t day) {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<DailyLoginReward>() : nullptr;
  // The table counts from 0, so week 1, day 1 reads entry (0, 0). The row belongs to the table;
  // callers take what they need from it at once and do not keep it.
  return table ? table->GetDailyReward(week - 1, day - 1) : nullptr;
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// Server time, so the wait for the next day does not follow the device's clock.
int64_t Now() { return TimestampHelper::GetTimestamp(TimestampHelper::CurrentServerTime()); }

// A "Rewards" entry that is the number of a day (0 to 6) stands for that day's good reward.
std::optional<int32_t> DayNumber(const std::string& quality) {
  int64_t n = -1;
  if (!System::Number::TryParse(quality, n) || n < 0 || n > 6) return std::nullopt;
  return static_cast<int32_t>(n);
}

bool AllStickersCollected() {
  const PlayerData* player = Player();
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  // False as long as the player, the progress or the table is missing, in which case stickers
  // still count as open to collect.
  return player != nullptr && player->CollectibleProgress && table && player->CollectibleProgress->HasCollectedAllItems(*table);
}

}  // namespace

// --- the day button

void DailyBonusHolder::Awake() { ShowDay(); }

void DailyBonusHolder::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(claimButton, stickerContainer, regualrdayText, buttonBg, rewardSprite, rewardCount, completedTickMark);
}

void DailyBonusHolder::ShowDay() {
  if (regualrdayText)
    regualrdayText->text = System::String::Replace(UISystem::PopupTemplates::Localized("id_ui_97", "Day {0}"), "{0}",
                                                   std::to_string(dayValue));
}

// The common ground for all three looks. SetToday and SetCompleted call it first and then change
// the background or tick, so it must not run after them. It also hides the sticker mark, which is
// why the popup sets the tier last.
void DailyBonusHolder::Init(int32_t day, std::shared_ptr<Bundle> bundle) {
  rewardBundle = std::move(bundle);
  if (buttonBg && bonusDisabled) buttonBg->sprite = bonusDisabled;
  dayValue = day;
  ShowDay();
  if (completedTickMark) completedTickMark->SetActive(false);
  SetStickerTier(-1);
  SetRewardIcon(rewardBundle);
}

void DailyBonusHolder::SetToday(Engine::Button* collectNow, int32_t day, std::shared_ptr<Bundle> bundle, const Claim& claimReward) {
  Init(day, bundle);
  if (buttonBg && bonusselected) buttonBg->sprite = bonusselected;
  // One handler for both buttons, so either starts the same claim. It holds the bundle itself, and
  // ClaimRewards reads it back under the same key and type.
  const auto press = [claimReward, bundle] {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("rewardBundle", bundle);
    if (claimReward) claimReward(args);
  };
  // Adds without clearing: the caller has to remove earlier listeners, or a second showing would
  // run the handler twice per press.
  if (collectNow != nullptr) collectNow->onClick.AddListener(press);
  if (claimButton) claimButton->onClick.AddListener(press);
}

void DailyBonusHolder::SetCompleted(int32_t day, std::shared_ptr<Bundle> bundle) {
  Init(day, std::move(bundle));
  if (buttonBg && bonusRewared) buttonBg->sprite = bonusRewared;
  if (completedTickMark) completedTickMark->SetActive(true);
}

void DailyBonusHolder::SetStickerTier(int32_t tier) {
  if (!stickerContainer) return;
  // A negative tier hides the mark, and no tier is set on it then.
  stickerContainer->gameObject()->SetActive(tier >= 0);
  if (tier >= 0) stickerContainer->SetStickerTier(tier);
}

void DailyBonusHolder::SetRewardIcon(const std::shared_ptr<Bundle>& bundle) {
  // A picture without a sprite would draw as a blank square.
  if (rewardSprite) rewardSprite->gameObject()->SetActive(rewardSprite->sprite != nullptr);
  if (!bundle) return;
  const GameManager* app = GameManager::Instance();
  const auto sprites = app != nullptr ? app->boosterSprites : nullptr;
  // Each call overwrites the one before, so the last entry found wins. A bundle with an item, 100
  // "CO" and 2 "HE" ends up with the lives picture and "2".
  const auto show = [&](const std::string& label, const std::string& count) {
    if (rewardSprite && sprites) {
      rewardSprite->sprite = sprites->GetSpriteByLabel(label);
      rewardSprite->gameObject()->SetActive(rewardSprite->sprite != nullptr);
    }
    if (rewardCount) rewardCount->text = count;
  };
  if (bundle->Items && !bundle->Items->empty()) {
    // One picture fits on the button, so only the first item is considered.
    const BundleItem& first = bundle->Items->front();
    Engine::Debug::Log("Items Count Bonus " + first.ItemClass);
    std::string count;
    if (first.UsageCount != 0) count = std::to_string(first.UsageCount);
    // A period replaces the count: an item with count 1 and period 3600 shows its duration and not
    // "1".
    if (first.UsagePeriod != 0)
      count = "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(first.UsagePeriod));
    show(first.ItemClass, count);
  }
  if (bundle->VirtualCurrencies) {
    const auto& currencies = *bundle->VirtualCurrencies;
    if (const auto coins = currencies.find("CO"); coins != currencies.end()) show("CO", std::to_string(coins->second));
    // With both, the lives are what the button shows.
    if (const auto lives = currencies.find("HE"); lives != currencies.end()) show("HE", std::to_string(lives->second));
  }
  if (rewardCount) rewardCount->gameObject()->SetActive(true);
}

// --- the popup

void DailyBonusPopup::RemapReferences(const Engine::CloneMap& map) {
  UISystem::UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator);
  // The day buttons sit in a list and are remapped one by one; the single references follow in one
  // call.
  for (auto& button : dailyBonusButtons) map.Remap(button);
  map.Remap(claimButton, multipleGiftBoxUI, revealButtonUI, watchVideoUi, revealButton, collectNow, destroyingAnimation,
            currentBonus);
}

void DailyBonusPopup::OnShow() {
  if (Engine::Animator* a = Animator()) a->SetTrigger("Open");
  InitializePopup();
  Rx::MessageBroker::Default().Receive<DailyBonusRewardCollected>().Subscribe([](const DailyBonusRewardCollected&) {}).AddTo(this);
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::WheelReward);
}

void DailyBonusPopup::InitializePopup() {
  PlayerData* player = Player();
  if (player == nullptr) return;
  const nlohmann::ordered_json& record = player->dailyBonus;
  // Without a stored time the wait is 0, so a player with no record can claim at once.
  const std::optional<int64_t> next = DailyBonusRecord::Number(record, "NextDayTime");
  const int64_t timeLeft = next ? *next - Now() : 0;
  // Keeps a stored value within the week: 0 becomes 1 and 9 becomes 7. A missing value leaves the
  // field as it was.
  if (const auto day = DailyBonusRecord::Number(record, "Day")) currentDay = static_cast<int32_t>(std::clamp<int64_t>(*day, 1, 7));
  if (const auto week = DailyBonusRecord::Number(record, "Week")) currentWeek = static_cast<int32_t>(std::clamp<int64_t>(*week, 1, 4));
  if (record.is_object() && record.contains("NextDayTime")) {
    const double away = (PlayerData::currentLoginTime() - player->lastPlayerLogin).TotalDays();
    // The fraction is cut off before the comparison: 4.9 days away count as 4 and keep the place
    // in the calendar, while 5.0 days start again at week 1, day 1.
    if (static_cast<int64_t>(away) > 4) {
      currentDay = 1;
      currentWeek = 1;
    }
  }
  const bool allCollected = AllStickersCollected();

  // Old listeners go before SetToday adds new ones, so that showing the popup again does not stack
  // claims.
  if (claimButton) claimButton->onClick.RemoveAllListeners();
  if (collectNow) collectNow->onClick.RemoveAllListeners();
  for (size_t i = 0; i < dailyBonusButtons.size(); ++i) {
    DailyBonusHolder* holder = dailyBonusButtons[i].get();
    if (holder == nullptr) continue;
    if (holder->claimButton) holder->claimButton->onClick.RemoveAllListeners();
    const auto d = static_cast<int32_t>(i) + 1;
    if (d < currentDay) {
      const std::string quality = GetGivenRewardType(d);
      const std::optional<int32_t> n = DayNumber(quality);
      // A past day may have been paid with another day's reward. The stored number counts from 0,
      // so "2" shows the good reward of day 3; any other entry is a quality of the day itself.
      holder->SetCompleted(d, n ? GetBundle(currentWeek, *n + 1, DailyLoginReward::Quality_Good) : GetBundle(currentWeek, d, quality));
    } else if (d > currentDay) {
      holder->Init(d, GetBundle(currentWeek, d, DailyLoginReward::Quality_Good));
    } else {
      // Must be set before SelectGift, which works on currentBonus and does nothing without it.
      currentBonus = holder;
      // Zero or less means that the next day has come.
      if (timeLeft < 1) {
        if (claimButton) claimButton->gameObject()->SetActive(true);
        SelectGift(d);
        if (claimButton) {
          const Engine::Ref<Engine::Button> button(claimButton.get());
          claimButton->onClick.AddListener([button] {
            if (Engine::Button* b = button.get()) b->onClick.RemoveAllListeners();
          });
        }
      } else {
        if (claimButton) claimButton->gameObject()->SetActive(false);
        // The wait is still running, so today looks like a coming day and gets no claim handler.
        holder->Init(d, GetBundle(currentWeek, d, DailyLoginReward::Quality_Good));
      }
    }
    // Comes after the button is dressed, since Init hides the mark. A premium mark needs a
    // guaranteed premium sticker; any other chance shows the regular one.
    if (!allCollected && GetHasCollectible(currentWeek, d)) holder->SetStickerTier(GetGuaranteedPremiumSticker(currentWeek, d) ? 1 : 0);
  }
}

std::shared_ptr<Bundle> DailyBonusPopup::GetBundle(int32_t week, int32_t day, const std::string& quality) const {
  const DailyLoginReward::RewardDay* reward = Day(week, day);
  if (reward == nullptr) return nullptr;
  // The good reward is the default, and day 7 has no lesser ones: whatever the quality, it gives
  // CatalogItemId.
  std::string item = reward->CatalogItemId;
  if (day != 7 && quality == DailyLoginReward::Quality_Medium) item = reward->MediumReward;
  if (day != 7 && quality == DailyLoginReward::Quality_Bad) item = reward->BadReward;
  const Bundle* bundle = Ports::Store().GetBundleByItemId(item);
  // Returns a copy, because the bundle travels through button handlers and the fly-in and should
  // not depend on the store's catalogue. An unknown item gives null, which the callers accept.
  return bundle != nullptr ? std::make_shared<Bundle>(*bundle) : nullptr;
}

std::string DailyBonusPopup::GetGivenRewardType(int32_t day) const {
  const PlayerData* player = Player();
  if (player == nullptr || !player->dailyBonus.is_object()) return DailyLoginReward::Quality_Good;
  const auto it = player->dailyBonus.find("Rewards");
  if (it == player->dailyBonus.end() || !it->is_string()) return DailyLoginReward::Quality_Good;
  // The record keeps the list as JSON text inside a string, so it is parsed a second time here.
  // Whatever cannot be read falls back to the good reward.
  std::vector<std::string> rewards;
  if (!System::TryFromJsonText(it->get<std::string>(), rewards)) {
    Engine::Debug::LogWarning("Daily bonus: the stored rewards do not read");
    return DailyLoginReward::Quality_Good;
  }
  if (day < 0 || static_cast<size_t>(day) >= rewards.size()) return DailyLoginReward::Quality_Good;
  const std::string& quality = rewards[static_cast<size_t>(day)];
  // An entry that is neither a quality nor a day number also becomes good, so InitializePopup gets
  // a value it can handle.
  const bool known = quality == DailyLoginReward::Quality_Good || quality == DailyLoginReward::Quality_Medium ||
                     quality == DailyLoginReward::Quality_Bad || DayNumber(quality).has_value();
  return known ? quality : DailyLoginReward::Quality_Good;
}

bool DailyBonusPopup::GetHasCollectible(int32_t week, int32_t day) const {
  const DailyLoginReward::RewardDay* reward = Day(week, day);
  if (reward == nullptr || !reward->Collectible || reward->Collectible->weights.empty()) return false;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
  const GameData* hub = GameData::Instance();
  const int32_t selected = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : -1;
  // The index counts from 0 and the unlock level must lie below the level number: index 19 is
  // level 20, which passes for an unlock level of 19 but not for 20. An unknown level gives 0 and
  // so does not pass an unlock level of 0 or more.
  return constants && constants->CollectiblesUnlockLevel < selected + 1;
}

bool DailyBonusPopup::GetGuaranteedPremiumSticker(int32_t week, int32_t day) const {
  const DailyLoginReward::RewardDay* reward = Day(week, day);
  if (reward == nullptr || !reward->Collectible) return false;
  const auto& weights = reward->Collectible->weights;
  // Guaranteed means no weight at all on the regular sticker: {0, 1} qualifies, {0.3, 0.7} does
  // not, and neither does a list with one entry.
  return weights.size() >= 2 && weights[0] == 0.0f && weights[1] > 0.0f;
}

void DailyBonusPopup::SelectGift(int32_t day) {
  if (!currentBonus) return;
  // The buttons keep this handler, so it holds a reference that can turn empty and not a bare
  // pointer to the popup.
  const Engine::Ref<DailyBonusPopup> self(this);
  currentBonus->SetToday(collectNow.get(), day, GetBundle(currentWeek, day, DailyLoginReward::Quality_Good),
                         [self](const std::shared_ptr<ArgBundle>& args) {
                           if (DailyBonusPopup* popup = self.get()) popup->ClaimRewards(args);
                         });
}

void DailyBonusPopup::ClaimRewards(const std::shared_ptr<ArgBundle>& args) {
  // One claim per opening, whichever button started it.
  if (claimStarted_) return;
  claimStarted_ = true;
  // All three buttons that may carry a claim handler are emptied, not just the one pressed.
  if (collectNow) collectNow->onClick.RemoveAllListeners();
  if (currentBonus && currentBonus->claimButton) currentBonus->claimButton->onClick.RemoveAllListeners();
  if (claimButton) claimButton->onClick.RemoveAllListeners();
  // Closing starts before the account has answered; everything after this has to work with the
  // popup gone.
  CloseAnimation();
  claimBundle_.reset();
  if (args) args->GetObject("rewardBundle").TryGet(claimBundle_);
  // The popup closes meanwhile: the fly-in keeps its own bundle.
  const std::shared_ptr<Bundle> bundle = claimBundle_;
  // Captures the bundle alone, so the fly-in runs whether or not the popup still exists. It starts
  // only after the grant, since a failed claim does not call back.
  ClaimGift([bundle](bool withSticker) { FlyReward(bundle, withSticker); });
}

// True means that a claim was started, not that it was granted; false means a sticker request is
// still waiting. With a sticker on offer that request goes first and the day's reward is opened
// from its answer, otherwise the reward is opened directly.
bool DailyBonusPopup::ClaimGift(std::function<void(bool)> onClaimed) {
  if (waitingOnSticker) return false;
  giftState = OpenGiftState::None;
  // Kept apart from the field, which moves on to the next day once the grant is in.
  const int32_t day = currentDay;
  PlayerData* player = Player();
  if (GetHasCollectible(currentWeek, day) && !AllStickersCollected() && player != nullptr && player->CollectibleProgress) {
    waitingOnSticker = true;
    Models::DailyRewardCollectible request;
    // The request counts from 0: week 2, day 3 is sent as 1 and 2.
    request.weekIndex = currentWeek - 1;
    request.dayIndex = day - 1;
    const Engine::Ref<DailyBonusPopup> self(this);
    player->CollectibleProgress->CollectItem(request, [self, day, onClaimed](const Models::GrantCollectibleRewardResult* result) {
      DailyBonusPopup* popup = self.get();
      if (popup == nullptr) return;
      // An answer without a sticker does not hold the day back: the reward below is opened either
      // way.
      if (result != nullptr && result->Collectibles && !result->Collectibles->Items.empty())
        popup->collectible = result->Collectibles->Items.front();
      popup->waitingOnSticker = false;
      // The flag is cleared just before this, so the wait covers the sticker request and not the
      // reward claim.
      popup->OpenReward(popup->collectible, day, DailyLoginReward::Quality_Good, [onClaimed] {
        if (onClaimed) onClaimed(true);
      });
    });
    return true;
  }
  OpenReward(std::nullopt, day, DailyLoginReward::Quality_Good, [onClaimed] {
    if (onClaimed) onClaimed(false);
  });
  return true;
}

// The return value tells whether a sticker came along and the collectibles data is there to show
// it. It says nothing about the grant, which is reported through onGranted alone.
bool DailyBonusPopup::OpenReward(const std::optional<Models::CollectibleItemResult>& sticker, int32_t rewardDay,
                                 const std::string& quality, std::function<void()> onGranted) {
  if (rewardDay == 0) rewardDay = currentDay;
  const GameManager* app = GameManager::Instance();
  const bool found = sticker.has_value() && app != nullptr && app->CollectiblesData != nullptr;
  const int32_t week = currentWeek;
  // The day after this one; the record moves on only once the account has granted the day, and
  // does so even when the popup has closed before the answer came.
  int32_t nextDay = currentDay + 1;
  int32_t nextWeek = currentWeek;
  // After day 7 the next week begins, and after week 4 the calendar starts over: week 2, day 7
  // leads to week 3, day 1, and week 4, day 7 to week 1, day 1.
  if (nextDay > 7) {
    nextDay = 1;
    nextWeek = nextWeek + 1 >= 5 ? 1 : nextWeek + 1;
  }
  const Engine::Ref<DailyBonusPopup> self(this);
  GiveReward(week, rewardDay, quality, [self, rewardDay, quality, nextDay, nextWeek, onGranted](bool granted) {
    DailyBonusPopup* popup = self.get();
    // A refused claim returns before anything is moved on: the record keeps its day, onGranted is
    // not called and no reward flies.
    if (!granted) {
      Engine::Debug::LogWarning("Daily bonus: the claim failed; today stays claimable");
      ShowLostConnection();
      return;
    }
    // The fields matter only while the popup lives; the player's record below is saved in both
    // cases.
    if (popup != nullptr) {
      popup->currentDay = nextDay;
      popup->currentWeek = nextWeek;
    }
    // Saved before the notification check, so that the check runs after the record has moved to
    // the next day.
    if (PlayerData* player = Player()) player->ResetSaveDailyBonus(nextDay, nextWeek, rewardDay, quality);
    Engine::Debug::Log("Login Time " + std::to_string(nextDay) + " Week " + std::to_string(nextWeek));
    Ports::Notifications().CheckDailyBonusNotification();
    if (onGranted) onGranted();
  });
  return found;
}

void DailyBonusPopup::GiveReward(int32_t week, int32_t day, const std::string& quality, std::function<void(bool)> onDone) {
  Engine::Debug::Log("Login Time \n Reward For Week" + std::to_string(week) + " Day " + std::to_string(day));
  const std::shared_ptr<Bundle> bundle = GetBundle(week, day, quality);

  std::vector<std::string> items;
  // Not parallel to `items`: an item with both a count and a period adds two amounts, and one with
  // neither adds none. Count 2 and period 3600 give one item and the amounts 2 and 3600.
  std::vector<int32_t> amounts;
  int64_t coins = 0;
  int64_t period = 0;
  if (quality == DailyLoginReward::Quality_Bad) {
    items.push_back("FizzlitBomb");
  } else if (bundle) {
    if (bundle->Items) {
      for (const BundleItem& item : *bundle->Items) {
        items.push_back(item.ItemClass);
        if (item.UsageCount != 0) amounts.push_back(static_cast<int32_t>(item.UsageCount));
        if (item.UsagePeriod != 0) {
          amounts.push_back(static_cast<int32_t>(item.UsagePeriod));
          period += item.UsagePeriod;
        }
      }
    }
    if (bundle->VirtualCurrencies) {
      for (const auto& [code, amount] : *bundle->VirtualCurrencies) {
        items.push_back(code);
        amounts.push_back(static_cast<int32_t>(amount));
        // Coins are summed apart from the other currencies, because the event carries them in a
        // property of their own.
        if (code == "CO") coins += amount;
      }
    }
  }
  std::map<std::string, std::string> properties{{"Week", std::to_string(week)},
                                                {"Day", std::to_string(day)},
                                                {"Bundle_Id", bundle ? bundle->CatalogItemId : std::string()},
                                                {"TypeofReward", quality},
                                                {"Item", System::ToJsonText(items)},
                                                {"Amount", System::ToJsonText(amounts)},
                                                {"WatchedAd", watchedAd ? "true" : "false"},
                                                {"Origin_Type", "Daily_Bonus"},
                                                {"Origin_Description", "Daily_Bonus_Reward"}};
  // Left out at zero, so the event carries these two properties only for a reward that has coins
  // or a period.
  if (coins > 0) properties["EarnedCoins"] = std::to_string(coins);
  if (period > 0) properties["UsagePeriod"] = std::to_string(period);
  // Sent before the account is asked, so the event stands for a claim that was started, whatever
  // the answer.
  Ports::Analytics().LogEventWithinSession("Daily_Login_Bonus", properties);

  // The bad prize is a consolation the game shows; the account has nothing to grant.
  if (quality == DailyLoginReward::Quality_Bad) {
    // Reported as granted at once, so the caller moves the record on just as it does after an
    // answer from the account.
    if (onDone) onDone(true);
    return;
  }
  Models::ClaimDailyRewardsRequest request;
  request.WeekIndex = week - 1;
  request.DayIndex = day - 1;
  request.Quality = quality;
  AccountService::Instance().ClaimDailyRewards(request, [onDone](const ::TQV::PlayFabService::PlayFabServiceResponse<bool>& response) {
    if (!response.IsSuccess()) {
      if (onDone) onDone(false);
      return;
    }
    // The grant is already final here. The new inventory is fetched on the side: onDone does not
    // wait for it, and a failed fetch only leaves dailyBonusResponse as it was.
    AccountService::Instance().GetUserInventory([](const auto& inventory) {
      if (!inventory.IsSuccess() || !inventory.Result) return;
      if (GameManager* app = GameManager::Instance()) app->dailyBonusResponse = System::Object(*inventory.Result);
    });
    if (onDone) onDone(true);
  });
}

void DailyBonusPopup::FlyReward(const std::shared_ptr<Bundle>& bundle, bool withSticker) {
  if (withSticker) Engine::Debug::LogError("Found Collectable in DailyBonus");
  IRewardFlyIn* layer = UIManager::SpawnCoinHolder(true);
  // The reward has been granted by now, so without a layer or a bundle just the animation is
  // missing.
  if (layer == nullptr || !bundle) return;
  // The sticker's own picture joins the fly-in once the sticker books can name it.
  layer->PurchasedConfirmed(
      bundle->CatalogItemId,
      [](const ArgBundle*) {
        if (const GameManager* app = GameManager::Instance()) app->UpdateInventory(nullptr);
      },
      1.3f, nullptr);
}

void DailyBonusPopup::ShowLostConnection() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  // Reached from a callback that may outlive the popup, so it uses no popup state and gives up
  // quietly when there is no popup manager.
  if (popups == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Message", UISystem::PopupTemplates::Localized("id_string_26", "No connection. Please check your internet and try again."));
  args->PutString("YesText", UISystem::PopupTemplates::Localized("id_ui_17", "OK"));
  args->PutBool("CanClose", true);
  popups->ShowPopup("Harrowind.TQV.GenericConfirmPopup", nullptr, args, true);
}

void DailyBonusPopup::TrackDailyBonusClose() {
  // Reports the day and week as they stand at the call; after a granted claim they are already the
  // next ones.
  std::map<std::string, std::string> properties{{"Week", std::to_string(currentWeek)}, {"Day", std::to_string(currentDay)}};
  Ports::Analytics().LogEventWithinSession("Daily_Login_Bonus_Close", properties);
}

void DailyBonusPopup::CloseAnimation() { CloseWithAnimation(Animator()); }

void DailyBonusPopup::DestroyPanel() {
  if (argBundle) {
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(*argBundle);
  }
  // Calls the base class by name on purpose: the override here only starts the closing animation,
  // so calling that one would play the animation again and not close the popup. The opener's
  // "OnClose" listener runs first, while the popup still has its arguments.
  UISystem::UIBasePopup::ClosePopupClicked();
}

void DailyBonusPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// A close press plays the animation first; the real closing is left to DestroyPanel, which can be
// reached by name through MethodByName.
void DailyBonusPopup::ClosePopupClicked() { CloseAnimation(); }

std::function<void()> DailyBonusPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  // Names this popup does not handle go on to the base class.
  return UISystem::UIBasePopup::MethodByName(name);
}

void DailyBonusPopup::WheelEnd(const std::string&) {
  if (content) content->SetActive(false);
  // The button stays visible but does not react to presses.
  if (claimButton) claimButton->SetInteractable(false);
}

void DailyBonusPopup::GiftOpenComplete(GiftBox* box) {
  OpendGiftBox = box;
  if (!claimButton) return;
  // The button loses its earlier handlers here, so from now on a press closes the popup and does
  // not claim.
  claimButton->onClick.RemoveAllListeners();
  const Engine::Ref<DailyBonusPopup> self(this);
  claimButton->onClick.AddListener([self] {
    DailyBonusPopup* popup = self.get();
    if (popup == nullptr) return;
    // Empties the button on the first press, so a second one does not start the closing again.
    if (popup->claimButton) popup->claimButton->onClick.RemoveAllListeners();
    popup->CloseAnimation();
  });
}

}  // namespace Harrowind::TQV
