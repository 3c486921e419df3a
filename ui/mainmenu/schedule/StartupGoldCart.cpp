// The schedule's gold-cart steps (the offer on the first arrival, again at its unlock level, and
// the daily payout of a running purchase) and the profile prompt.
#include <memory>
#include <string>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/GoldCartDailyClaim.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AdvertsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV {

namespace {

const std::string kGoldCartPopup = "Harrowind.TQV.GoldCartPopup";

// Turns the zero-based level index into the level number. Without game data or level info it gives
// 1.
int32_t PlayerLevel() {
  const GameData* hub = GameData::Instance();
  return (hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0) + 1;
}

int32_t LastPurchaseDays() {
  return Ports::Adverts().DaysSinceLastPurchase();
}

// Server time rather than the device clock, so changing the device's date does not move the offer.
int64_t Now() { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

// A purchase within the cool-down keeps the offer away unless it is on for every player.
bool InPurchaseCoolDown(const TitleConstants& constants) {
  // The bound is exclusive: with a cool-down of 7 days, day 6 is still inside and day 7 is out. A
  // cool-down of 0 does not hold back a purchase made today.
  return !constants.EnableGoldCartForAllUsers && LastPurchaseDays() < constants.GoldCartCoolDownDays;
}

// The first showing of a cycle starts its expiry; the next showing is set from it.
void MarkGoldCartShown(GameManager& app, int64_t now) {
  // A time stamp below 1 means not set. The first-shown stamp must be stored before the update
  // calls, as the dates of the cycle are worked out from it.
  if (app.goldcartFirstShownTimeStamp < 1) {
    app.goldcartFirstShownTimeStamp = now;
    app.UpdateGoldCartFeatureExpireDate();
    app.UpdateGoldCartNextShowndate();
    app.SaveGoldCardProgressData();
  }
  if (app.goldcartNextShowTimeStamp < 1) {
    // Without a next date the stamp stays 0, that is unset, and the next showing tries again.
    app.goldcartNextShowTimeStamp = app.GoldCartNextShownDate ? DateUtils::ToUnixTime(*app.GoldCartNextShownDate) : 0;
    app.UpdateGoldCartNextShowndate();
    app.SaveGoldCardProgressData();
  }
}

}  // namespace

// A running purchase gets its popup and the daily claim, then the step ends. Otherwise the offer
// is shown when it is due, and the claim counters are reset for the next purchase.
void StartupPopupController::CheckGoldCart() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  GameManager* app = GameManager::Instance();
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (AccountService::KidSafeActive() || !constants || app == nullptr || popups == nullptr) return;
  if (PlayerLevel() < constants->GoldCartUnlockLevel || !constants->EnableGoldCart) return;
  const StepHooks& hooks = Hooks();
  const bool running = hooks.isGoldCartPurchaseActive && hooks.isGoldCartPurchaseActive();
  if (running) {
    popups->SchedulePopUp(kGoldCartPopup, NextPriority(), nullptr, nullptr, nullptr);
    // The account pays the day's coins against its own purchase record; the local progress
    // follows only what it paid.
    if (app->IsGoldCartDailyRewardAvailable()) {
      // The answer comes through a callback, so the manager is held in a Ref and tested again
      // before its progress is touched.
      const Engine::Ref<GameManager> held(app);
      GoldCartDailyClaim::Claim([held](bool paid) {
        if (paid && held) held->UpdateGoldCartProgressData();
      });
    }
    return;
  }
  // This lets a recent buyer through when the offer is on for everyone. That is why the days are
  // tested again before the reset below: with a purchase 3 days ago and a cool-down of 7, the
  // offer may show but the claim counters stay.
  if (InPurchaseCoolDown(*constants)) return;
  const int64_t now = Now();
  // An unset next time of 0 also satisfies the second test, so a player who has no cycle yet gets
  // the offer.
  if (!app->IsGoldCartFeatureExpired() || now >= app->goldcartNextShowTimeStamp) {
    if (app->goldcartNextShowTimeStamp > 0 && now >= app->goldcartNextShowTimeStamp) {
      // The next showing has come. Both stamps must be cleared before MarkGoldCartShown, which
      // leaves set stamps alone and would not start a new cycle.
      app->goldcartNextShowTimeStamp = 0;
      app->goldcartFirstShownTimeStamp = 0;
    }
    popups->SchedulePopUp(kGoldCartPopup, NextPriority(), nullptr, nullptr, nullptr);
    // ShowGoldCartOnLevelUp reads this flag and stays quiet once it is set.
    Engine::PlayerPrefs::SetInt("GoldCartPopupSeen", 1);
    Engine::PlayerPrefs::Save();
    MarkGoldCartShown(*app, now);
    if (hooks.refreshGoldCartWidget) hooks.refreshGoldCartWidget(true);
  }
  // Not running and out of the cool-down: a new purchase starts its daily claims from nothing.
  if (LastPurchaseDays() < constants->GoldCartCoolDownDays) return;
  app->noOfDaysSuccessfullyClaimed = 0;
  app->gcDailyRewardClaimTimeStamp = 0;
  app->gcDailyRewardCollected = 0;
  app->SaveGoldCardProgressData();
}

void StartupPopupController::ShowGoldCartOnLevelUp() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  GameManager* app = GameManager::Instance();
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (Engine::PlayerPrefs::GetInt("GoldCartPopupSeen", 0) != 0 || AccountService::KidSafeActive() || !constants ||
      app == nullptr || popups == nullptr)
    return;
  // Requires the unlock level exactly, while CheckGoldCart accepts any level from there on.
  if (PlayerLevel() != constants->GoldCartUnlockLevel || !constants->EnableGoldCart || InPurchaseCoolDown(*constants)) return;
  Engine::Debug::Log("zir_edevi inside ShowGoldCartOnLevelUp -> ");
  const int64_t now = Now();
  // The reverse of the test in CheckGoldCart: an expired offer waits until its next showing is
  // due.
  if (app->IsGoldCartFeatureExpired() && now < app->goldcartNextShowTimeStamp) return;
  popups->SchedulePopUp(kGoldCartPopup, NextPriority(), nullptr, nullptr, nullptr);
  MarkGoldCartShown(*app, now);
  const StepHooks& hooks = Hooks();
  if (hooks.refreshGoldCartWidget) hooks.refreshGoldCartWidget(false);
}

void StartupPopupController::CheckProfilePrompt() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  AccountService& account = AccountService::Instance();
  if (AccountService::KidSafeActive() || !constants || popups == nullptr || account.Implementation() == nullptr) return;
  // An empty avatar id stands for a player without a profile. With UnlockProfile at 10, level 9 is
  // not asked and level 10 is.
  if (PlayerLevel() < constants->UnlockProfile || !account.avatarID().empty()) return;
  Engine::Debug::Log("Invoke Profile Name Popup");
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("firstTimeLeaderboard", true);
  // Opened directly instead of through the schedule, so it does not wait behind queued entries.
  popups->ShowPopup("Harrowind.TQV.PlayerProfilePopup", nullptr, args, false);
}

}  // namespace Harrowind::TQV
