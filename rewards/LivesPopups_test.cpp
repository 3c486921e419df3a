/*
 * Drives the lives popups through the real popup manager in a headless runtime, with a recording
 * account and fake adverts. A test sets balances or the clock, opens a popup, runs a few frames,
 * clicks its buttons and checks the texts, the visible buttons and the requests recorded. The
 * account answers inside the call itself, so results can be checked right after a click. The
 * mailbox tests reuse the same fixture and add stars and unlimited lives. Popups are closed
 * between openings within a test, because they are looked up by type.
 */
#include "rewards/LivesPopups.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/Clock.h"
#include "rewards/testing/RefillPopupTest.h"
#include "rewards/LivesMailBoxPopup.h"
#include "rewards/LivesPopupTemplates.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;

// Records the refills and free lives and answers them at once.
class LivesAccount : public RecordingAccountService {
 public:
  std::vector<int32_t> refills;  // costs
  std::vector<int32_t> added;
  // The answer carries an engaged but default result, which is what the popup's success path asks
  // for. The currency argument is not recorded.
  void RefillLives(int32_t cost, const std::string&, Callback<Models::RefillLivesResult> onResponse) override {
    refills.push_back(cost);
    ::TQV::PlayFabService::PlayFabServiceResponse<Models::RefillLivesResult> response;
    response.Result.emplace();
    if (onResponse) onResponse(response);
  }
  void AddLives(int32_t amount, Callback<Models::AddLivesResult> onResponse) override {
    added.push_back(amount);
    ::TQV::PlayFabService::PlayFabServiceResponse<Models::AddLivesResult> response;
    response.Result.emplace();
    if (onResponse) onResponse(response);
  }
};

// Starts each test with 100 coins, exactly the refill price, with no lives, and with an advert
// that is ready.
class OutOfLives : public Testing::RefillPopupTest<LivesAccount> {
 protected:
  OutOfLives() {
    LivesPopupTemplates::Register(*manager->popupPrefabGroup);
    hub->playerData->Currencies["CO"] = CurrencyData("CO", 100, 0, 0, int64_t{0});
    hub->playerData->Currencies["HE"] = CurrencyData("HE", 0, 48, 5, int64_t{0});
    EXPECT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"TitleConstants", R"({"HeartRefillCost": 100, "HeartRefillCurrency": "CO"})"},
                     {"FreeLivesData", R"({"NonBuyers": [15, 30, 60]})"}},
        true));
    // A counter of 0 selects the table's first entry, and a rest ending now leaves the advert free
    // to be watched.
    hub->preferences->SetFreeLiveCounter(0);
    hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now());
  }
  OutofLifesPopup* Open(std::shared_ptr<ArgBundle> args = nullptr) {
    manager->ShowPopup("Harrowind.TQV.OutofLifesPopup", nullptr, args ? args : std::make_shared<ArgBundle>(), false);
    // A few frames let the popup be created and shown before it is looked up.
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<OutofLifesPopup>();
  }
  // Minutes until the advert is free again, measured with the same shiftable clock the popup uses.
  double RestMinutes() const { return (hub->preferences->LifeRefillLocalTime() - System::DateTime::Now()).TotalSeconds() / 60.0; }
};

TEST_F(OutOfLives, EachFreeLifeOfTheDayRestsTheAdvertLongerUpToTheLastEntry) {
  // The table has three entries, so the fourth pass checks that the last one repeats.
  for (const double minutes : {15.0, 30.0, 60.0, 60.0}) {
    // Ends the previous rest but leaves the day's counter alone, so the button is back while the
    // rest still grows.
    hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now());
    OutofLifesPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->watchVideoButton->gameObject()->activeSelf());
    popup->watchVideoButton->onClick.Invoke();
    // The tolerance is 0.1 of a minute, 6 seconds, to allow for time passing during the test.
    EXPECT_NEAR(RestMinutes(), minutes, 0.1);
    // Without this the next lookup by type could return the old popup.
    CloseAll();
  }
  EXPECT_EQ(account->added, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(adverts->placements.front(), "OutOfLives");

  // While it rests the popup shows the resting twin with its countdown.
  OutofLifesPopup* popup = Open();
  // The fourth pass left a rest of 60 minutes that was not reset, so this opening falls within it.
  EXPECT_FALSE(popup->watchVideoButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->watchVideoDisabledButton->activeSelf());
  EXPECT_FALSE(popup->timerCounter->text.empty());
}

// The rest is kept in device time, so a clock put back an hour rests the advert an hour longer.
TEST_F(OutOfLives, AClockMovedBackLengthensTheRest) {
  Open()->watchVideoButton->onClick.Invoke();
  CloseAll();
  ASSERT_NEAR(RestMinutes(), 15.0, 0.1);
  // Sets the clock back 3600 seconds: the stored end stays put, so the 15 minutes left become 15 +
  // 60 = 75.
  System::Clock::SetShiftTicks(-3600 * System::Clock::TicksPerSecond);
  EXPECT_NEAR(RestMinutes(), 75.0, 0.1);
  OutofLifesPopup* popup = Open();
  EXPECT_FALSE(popup->watchVideoButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->watchVideoDisabledButton->activeSelf());
  // Searching backwards from position 0 succeeds only if the text begins with "1", as a countdown
  // of 1 hour 15 minutes does.
  EXPECT_EQ(popup->timerCounter->text.rfind("1", 0), 0u) << popup->timerCounter->text;
  // The shift belongs to the clock, not to the fixture, so it is put back for the tests that
  // follow.
  System::Clock::SetShiftTicks(0);
}

TEST_F(OutOfLives, TheAdvertIsHiddenInKidSafeModeAndPastTheAdvertLimit) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  EXPECT_FALSE(Open()->watchVideoButton->gameObject()->activeSelf());
  CloseAll();
  // Switched off again so that the second check can depend on the advert limit alone.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  adverts->limitReached = true;
  EXPECT_FALSE(Open()->watchVideoButton->gameObject()->activeSelf());
}

TEST_F(OutOfLives, AnUnavailableAdvertOpensTheNoAdvertNoticeOverThePopup) {
  // The fake advert now grants no reward, so the click must open the notice, keep the first popup
  // open beneath it and ask for no life.
  adverts->rewarded = false;
  Open()->watchVideoButton->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_NE(Engine::Object::FindObjectOfType<NoAdAvailablePopup>(), nullptr);
  EXPECT_NE(Engine::Object::FindObjectOfType<OutofLifesPopup>(), nullptr);
  EXPECT_TRUE(account->added.empty());
}

TEST_F(OutOfLives, TheRefillNeedsThePriceAndOneCoinShortOpensOutOfCoins) {
  OutofLifesPopup* popup = Open();
  EXPECT_EQ(popup->refillCostText->text, "100");
  // One coin below the price: no request may reach the account, and the purchase view must be set.
  hub->playerData->Currencies["CO"].SetValue(99);
  popup->buyButton->onClick.Invoke();
  EXPECT_TRUE(account->refills.empty());
  EXPECT_EQ(app->purchaseView, "Lives_Buy");
  CloseAll();

  // Exactly the price must be accepted.
  hub->playerData->Currencies["CO"].SetValue(100);
  popup = Open();
  popup->buyButton->onClick.Invoke();
  EXPECT_EQ(account->refills, (std::vector<int32_t>{100}));
  // No frames have run since the click, so the popup still exists here while it closes, with its
  // button disabled.
  EXPECT_FALSE(popup->buyButton->interactable());
}

TEST_F(OutOfLives, FromTheHeaderItTellsTheLivesHeld) {
  hub->playerData->Currencies["HE"].SetValue(3);
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("AddMoreLives", 1);
  OutofLifesPopup* popup = Open(args);
  EXPECT_EQ(popup->title->text, UISystem::PopupTemplates::Localized("id_string_5", "More Lives"));
  EXPECT_EQ(popup->currentLiveText->text, "3");
  // The spaces around the 3 check that the count stands as a separate word between the two
  // localized parts.
  EXPECT_NE(popup->currentLiveInfo->text.find(" 3 "), std::string::npos);
}

TEST_F(OutOfLives, TheNoAdvertNoticesContinueOnlyClosesAndItsCloseAlsoTellsTheCaller) {
  int32_t told = 0;
  // Each opening gets a fresh bundle whose listener counts the calls in `told`.
  const auto open = [&] {
    auto args = std::make_shared<ArgBundle>();
    args->PutListner("OnClose", [&](const ArgBundle&) { ++told; });
    manager->ShowPopup("Harrowind.TQV.NoAdAvailablePopup", nullptr, args, false);
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<NoAdAvailablePopup>();
  };
  NoAdAvailablePopup* popup = open();
  ASSERT_NE(popup, nullptr);
  popup->ContinueButton->onClick.Invoke();
  // Enough frames for the closing animation to end and the popup to be destroyed, as the next
  // lookup expects.
  runtime.RunFrames(120);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(Engine::Object::FindObjectOfType<NoAdAvailablePopup>(), nullptr);
  popup = open();
  popup->closeButton->onClick.Invoke();
  // Checked without running frames: the listener is called by the click itself, not at the end of
  // the animation.
  EXPECT_EQ(told, 1);
}

class LivesMailBox : public OutOfLives {
 protected:
  LivesMailBox() { hub->playerData->Currencies["ST"] = CurrencyData("ST", 7, 0, 0, int64_t{0}); }
  // Hides the base fixture's Open, so tests of this class get the mailbox.
  LivesMailBoxPopup* Open() {
    manager->ShowPopup("Harrowind.TQV.LivesMailBoxPopup", nullptr, std::make_shared<ArgBundle>(), false);
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<LivesMailBoxPopup>();
  }
  // The expiry is an absolute UTC time in seconds, so the booster runs for the given time from
  // this moment.
  void GiveUnlimitedLives(int32_t seconds) {
    InventoryItem item;
    item.ItemClass = BoosterList::UnlimitedLivesBooster;
    item.InstanceId = "unlimited";
    item.Expiration = TimestampHelper::CurrentUTCTimestamp() + seconds;
    hub->playerData->UserInventory.AddItem(item);
  }
};

TEST_F(LivesMailBox, TheLivesLineFollowsTheLivesOncePerSecond) {
  PlayerData& player = *hub->playerData;
  // Five lives count as full here, so "Full" must show even though a time for the next life is
  // set.
  player.SetCurrencyData("HE", 5, 1800, 5, TimestampHelper::CurrentUTCTimestamp() + 1700);
  LivesMailBoxPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->heartNumText->text, "5");
  EXPECT_EQ(popup->hertTimerText->text, UISystem::PopupTemplates::Localized("id_string_94", "Full"));
  EXPECT_EQ(popup->hertTimerText->text, "Full");
  EXPECT_FALSE(popup->heartPlusIcon->activeSelf());

  // One life short, read at the next second: the countdown and the plus.
  player.SetCurrencyData("HE", 4, 1800, 5, TimestampHelper::CurrentUTCTimestamp() + 1700);
  // Just over one second, enough for the once-per-second line to refresh; the frames then let it
  // run.
  runtime.AdvanceTime(1.1);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->heartNumText->text, "4");
  // Any digit from 1 to 9 shows a countdown with time left, without fixing its exact format.
  EXPECT_NE(popup->hertTimerText->text.find_first_of("123456789"), std::string::npos) << popup->hertTimerText->text;
  EXPECT_NE(popup->hertTimerText->text, "Full");
  EXPECT_TRUE(popup->heartPlusIcon->activeSelf());

  // Unlimited lives: the infinity sign and their time left; the plus keeps its last state.
  GiveUnlimitedLives(3700);
  runtime.AdvanceTime(1.1);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->heartNumText->text, "∞");
  // The expected text is computed from the player at the same clock time, so the seconds spent so
  // far do not matter.
  EXPECT_EQ(popup->hertTimerText->text, DateUtils::GetCompactReadableTimeDuration(player.UnlimitedLivesTimeRemaining(), 2));
  EXPECT_TRUE(popup->heartPlusIcon->activeSelf());
}

TEST_F(LivesMailBox, CoinsAndStarsGrantedWhileOpenShowAtOnce) {
  LivesMailBoxPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->coinsTxt->text, "100");
  EXPECT_EQ(popup->starText->text, "7");
  hub->playerData->AddCurrency("CO", 250);
  hub->playerData->AddCurrency("ST", 3);
  // 100 + 250 = 350 and 7 + 3 = 10. No frame runs between the grant and the check, so the texts
  // must change within the AddCurrency call, not at the next refresh.
  EXPECT_EQ(popup->coinsTxt->text, "350");
  EXPECT_EQ(popup->starText->text, "10");

  // Closed and reopened: the old popup's subscriptions went with it.
  CloseAll();
  popup = Open();
  ASSERT_NE(popup, nullptr);
  hub->playerData->SubtractCurrency("CO", 50);
  // The balance was 350 when the popup reopened, so 350 - 50 = 300 shows that the new popup
  // follows changes as well.
  EXPECT_EQ(popup->coinsTxt->text, "300");
}

}  // namespace
}  // namespace Harrowind::TQV
