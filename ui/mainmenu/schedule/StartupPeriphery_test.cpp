// The schedule's deep links and promotion codes, its gold-cart steps and the news on return.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/GameManager.h"
#include "session/hub/GoldCartDailyClaim.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace Harrowind::TQV {
namespace {

using Json = nlohmann::ordered_json;

// Runs the startup schedule against hooks that the tests control. The payload fields stand for an
// arriving link, linkedEvents and ordinaryChecks record which steps were reached, and Arrive plays
// one arrival and returns what it queued.
class StartupPeriphery : public Testing::LevelStartTest {
 protected:
  StartupPeriphery() {
    // The gold cart is off by default so that its popup does not turn up in the lists the link
    // tests compare.
    LoadConstants(false);
    account->loginServerTime = System::DateTime(2026, 5, 1, 9, 0, 0);
    auto& hooks = StartupPopupController::Hooks();
    // The hooks are shared by all controllers, so whatever an earlier test left is dropped before
    // new ones are set.
    hooks = {};
    hooks.deepLinkValue = [this](bool conversion, const std::string& key) -> std::optional<Json> {
      const std::optional<Json>& args = conversion ? conversionArgs : deepLinkArgs;
      if (!args) return std::nullopt;
      // A key at the top level wins over the same key inside "click_event", so tests can use
      // either shape of payload.
      if (args->contains(key)) return (*args)[key];
      if (args->contains("click_event") && (*args)["click_event"].contains(key)) return (*args)["click_event"][key];
      return std::nullopt;
    };
    hooks.clearDeepLinks = [this] {
      deepLinkArgs.reset();
      conversionArgs.reset();
    };
    // CONV is on the list on purpose: the conversion test would prove little if that code were
    // refused anyway.
    hooks.isPromoCodeAccepted = [](const std::string& code) { return code == "SPRING" || code == "WINTER" || code == "CONV"; };
    // Records each name but claims just river_run, so cave_dive shows an event that was asked for
    // and did not open.
    hooks.openLinkedEvent = [this](const std::string& name) {
      linkedEvents.push_back(name);
      return name == "river_run";
    };
    // Counts how often the schedule gets past the deep-link step to the ordinary checks.
    hooks.processPlayerSupportItems = [this] { ++ordinaryChecks; };
    controller = Engine::GameObject::Create("StartupPopups")->AddComponent<StartupPopupController>();
    runtime.RunFrames(1);
  }
  ~StartupPeriphery() override {
    // The lambdas capture this fixture, so they must not outlive it. The preferences are removed
    // for the same reason: a left-over seen flag would silence the level-up offer in the next
    // test.
    StartupPopupController::Hooks() = {};
    Engine::PlayerPrefs::DeleteKey("GoldCartPopupSeen");
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // UnlockProfile at 99 keeps the profile prompt out of the way, and a cool-down of 0 days lets
  // the offer through. The argument completes the JSON text with true or false.
  static void LoadConstants(bool goldCart) {
    EXPECT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"TitleConstants", std::string(R"({"QRCodeRedeemLevel": 5, "UnlockProfile": 99, "GoldCartUnlockLevel": 3,
            "GoldCartCoolDownDays": 0, "GoldCartExpireDays": 7, "GoldCartInstantReward": 500, "GoldCartDailyReward": 100,
            "GoldCartActiveDays": 30, "EnableGoldCart": )") + (goldCart ? "true}" : "false}")}},
        true));
  }

  // Empties the schedule first, so the result holds what this arrival queued and nothing from the
  // one before. An entry with a promotion code reads "panel:code".
  std::vector<std::string> Arrive() {
    manager->CancelSchedulePopup();
    manager->scheduledPopUps.clear();
    controller->TriggerPopups([] {});
    std::vector<std::string> queued;
    for (const auto& entry : manager->scheduledPopUps) {
      std::string name = entry->panel;
      if (const auto& args = entry->GetArgBundle(); args && args->ContainsKey("Promocode_Id"))
        name += ":" + args->GetString("Promocode_Id", "");
      queued.push_back(name);
    }
    return queued;
  }
  PlayerData& player() { return *hub->playerData; }

  std::optional<Json> deepLinkArgs;
  std::optional<Json> conversionArgs;
  std::vector<std::string> linkedEvents;
  int ordinaryChecks = 0;
  StartupPopupController* controller = nullptr;
  Utilities::Testing::TestLogCapture log;
};

const std::string kRedeem = "Harrowind.TQV.QRCodeRedeemPopup";

TEST_F(StartupPeriphery, ACodeScannedAtTheRedeemLevelWaitsAndIsOfferedPastIt) {
  // SelectLevel takes the zero-based index, so 4 is level 5.
  SelectLevel(4);  // level 5, the redeem level itself
  deepLinkArgs = Json{{"click_event", {{"qr_code", "SPRING"}}}};
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  // The default of -1 tells a missing code from one stored with the value 0.
  EXPECT_EQ(player().GetPromoCodes().value("SPRING", -1), 0);
  EXPECT_EQ(player().promocoderewardsremaining, 1);
  EXPECT_FALSE(deepLinkArgs) << "the payloads are cleared by every check";
  EXPECT_EQ(ordinaryChecks, 1);

  // Still at the level: nothing yet.
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  // No new link is set here. The offer comes from the stored code, through the branch that looks
  // at the remaining rewards.
  SelectLevel(5);
  const std::vector<std::string> queued = Arrive();
  EXPECT_EQ(queued, std::vector<std::string>{kRedeem + ":SPRING"});
  EXPECT_EQ(manager->scheduledPopUps.front()->GetArgBundle()->GetFloat("TotalDays", 0), 999.0f);
  // The first two arrivals counted one each; the third stops at the deep-link step and leaves the
  // count at 2.
  EXPECT_EQ(ordinaryChecks, 2) << "the queued redeem popup claims the screen";
}

TEST_F(StartupPeriphery, ARedeemedCodeScannedAgainOffersOnlyAnotherWaitingCode) {
  SelectLevel(9);
  // A value of 1 marks the code as redeemed, so scanning it again finds nothing to offer.
  player().promoCode = Json{{"SPRING", 1}};
  deepLinkArgs = Json{{"qr_code", "SPRING"}};
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  // WINTER at 0 is still waiting. The scanned SPRING merely starts the search, and the popup
  // carries WINTER.
  player().promoCode = Json{{"SPRING", 1}, {"WINTER", 0}};
  deepLinkArgs = Json{{"qr_code", "SPRING"}};
  EXPECT_EQ(Arrive(), std::vector<std::string>{kRedeem + ":WINTER"});
}

TEST_F(StartupPeriphery, ACodeTheAccountRefusesQueuesAndKeepsNothing) {
  // Index 9 is past the redeem level, where an accepted code would be queued; index 2 is below it,
  // where it would be saved. A refused code must do neither.
  for (const int level : {9, 2}) {
    SelectLevel(level);
    deepLinkArgs = Json{{"qr_code", "FREE-COINS"}};
    EXPECT_EQ(Arrive(), std::vector<std::string>{}) << level;
    EXPECT_FALSE(player().GetPromoCodes().contains("FREE-COINS"));
    EXPECT_EQ(player().promocoderewardsremaining, 0);
  }
  EXPECT_TRUE(log.Has("Promotion code refused by the account: FREE-COINS", Engine::LogType::Warning));
}

TEST_F(StartupPeriphery, TheConversionPayloadGivesAnEventNameOnlyAndNeverACode) {
  SelectLevel(9);
  deepLinkArgs = Json{{"event_name", "cave_dive"}};
  // Both payloads name an event; the direct one has to win, so river_run must not be reached yet.
  conversionArgs = Json{{"event_name", "river_run"}, {"qr_code", "CONV"}};
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  EXPECT_EQ(linkedEvents, std::vector<std::string>{"cave_dive"});
  EXPECT_EQ(ordinaryChecks, 1) << "no level opened";

  // The previous arrival cleared both payloads. With no direct event name left, the conversion
  // payload now supplies river_run, while its code is still ignored.
  conversionArgs = Json{{"event_name", "river_run"}, {"qr_code", "CONV"}};
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  EXPECT_EQ(linkedEvents, (std::vector<std::string>{"cave_dive", "river_run"}));
  EXPECT_EQ(ordinaryChecks, 1) << "the opened level claims the screen";
  EXPECT_FALSE(player().GetPromoCodes().contains("CONV"));

  // Other names, a differently cased one and a value that does not read reach no event.
  for (const Json& name : {Json("tower"), Json("River_Run"), Json::object({{"x", 1}})}) {
    deepLinkArgs = Json{{"event_name", name}};
    Arrive();
  }
  // Still the two names from before, as none of the three got past the name check. The checks rise
  // from 1 to 4, one for each of the three arrivals.
  EXPECT_EQ(linkedEvents.size(), 2u);
  EXPECT_EQ(ordinaryChecks, 4);
  EXPECT_TRUE(log.Has("Deep link: the value of \"event_name\" does not read: {\"x\":1}", Engine::LogType::Warning));
}

TEST_F(StartupPeriphery, AScheduleAlreadyHoldingEntriesSkipsTheOrdinaryChecks) {
  manager->SchedulePopUp("Harrowind.TQV.SomeoneElsesPopup", 3, nullptr, nullptr, nullptr);
  // Called directly because Arrive would empty the schedule first. The foreign entry is enough for
  // the deep-link step to report a taken screen, even without a link.
  controller->TriggerPopups([] {});
  EXPECT_EQ(ordinaryChecks, 0);
}

TEST_F(StartupPeriphery, ARunningGoldCartIsShownAndTheAccountPaysTheDay) {
  LoadConstants(true);
  SelectLevel(9);
  StartupPopupController::Hooks().isGoldCartPurchaseActive = [] { return true; };
  // An error in the reply stands for a refused claim. The popup is still expected, since it is
  // queued before the claim is made.
  account->grantRewardReply.error = TQV::PlayFabService::PlayFabServiceError{};
  EXPECT_EQ(Arrive(), std::vector<std::string>{"Harrowind.TQV.GoldCartPopup"});
  EXPECT_EQ(account->rewardGrants, std::vector<std::string>{GoldCartDailyClaim::RewardId});
  EXPECT_EQ(app->noOfDaysSuccessfullyClaimed, 0) << "a refused claim records nothing";

  // The first arrival is over; the gold-cart step runs again only on a new run of the app.
  app->initialPopupsShown = false;
  // Clears the error before the successful result is filled in below.
  account->grantRewardReply = {};
  PlayFab::ClientModels::ModifyUserVirtualCurrencyResult paid;
  paid.VirtualCurrency = PlayerData::CURRENCY_CO;
  paid.Balance = 1100;
  paid.BalanceChange = 100;
  account->grantRewardReply.Result = TQV::PlayFabService::Api::Models::GrantRewardResult{};
  account->grantRewardReply.Result->AddCurrency = paid;
  Arrive();
  // Progress moves from 0 to 1 because this claim was paid; the refused one before it left no
  // trace.
  EXPECT_EQ(app->noOfDaysSuccessfullyClaimed, 1);
  EXPECT_EQ(app->gcDailyRewardCollected, 100);
  EXPECT_EQ(player().GetCurrencyValue(PlayerData::CURRENCY_CO), 1100);
  // Counts attempts, not payouts: the refused claim and the paid one.
  EXPECT_EQ(account->rewardGrants.size(), 2u);
}

TEST_F(StartupPeriphery, TheGoldCartOfferStartsItsCycleOnceAndAtItsUnlockLevel) {
  LoadConstants(true);
  SelectLevel(2);  // level 3, the unlock level
  EXPECT_EQ(Arrive(), std::vector<std::string>{"Harrowind.TQV.GoldCartPopup"});
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("GoldCartPopupSeen", 0), 1);
  EXPECT_GT(app->goldcartFirstShownTimeStamp, 0);
  // Shows that the first showing also set the end of the cycle, not just its start.
  ASSERT_TRUE(app->GoldCartExpireDate);
  // An offer without a running purchase must not ask the account for a daily reward.
  EXPECT_TRUE(account->rewardGrants.empty());
  // Later arrivals of the same run: seen already, so the level-up step stays quiet.
  EXPECT_EQ(Arrive(), std::vector<std::string>{});
  // A new run that has not seen it yet, at the unlock level: the level-up step offers it.
  Engine::PlayerPrefs::DeleteKey("GoldCartPopupSeen");
  EXPECT_EQ(Arrive(), std::vector<std::string>{"Harrowind.TQV.GoldCartPopup"});
  // Index 3 is level 4, one past the unlock level of 3. The flag is deleted again so that the
  // level alone can keep the offer away.
  SelectLevel(3);
  Engine::PlayerPrefs::DeleteKey("GoldCartPopupSeen");
  EXPECT_EQ(Arrive(), std::vector<std::string>{}) << "only at the unlock level exactly";
}

// From the unlock level a player without an avatar is asked for a profile at once, in first-time
// mode, ahead of the queued entries; with an avatar, below the level or in kid-safe mode not at all.
TEST_F(StartupPeriphery, TheProfilePromptOpensAtOnceForAPlayerWithoutAvatar) {
  using UISystem::Testing::CountingPopup;
  // Replaces the constants of the fixture, so the limit is level 10, which is index 9.
  EXPECT_TRUE(TuningData::Instance().Load(TitleDataMap{{"TitleConstants", R"({"UnlockProfile": 10})"}}, true));
  // Registers a simple counting popup under the profile popup's name, so the test can find it and
  // read its arguments without the real popup.
  UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "PlayerProfilePopup",
                                [] { return UISystem::Testing::BuildCountingPopup<CountingPopup>("PlayerProfilePopup"); });
  struct Case {
    int32_t levelIndex;
    std::string avatar;
    bool kidSafe;
    bool asks;
  };
  for (const Case& c : {Case{8, "", false, false}, Case{9, "", false, true}, Case{30, "", false, true},
                        Case{9, "avatar_2", false, false}, Case{9, "", true, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.levelIndex + 1) + " avatar '" + c.avatar + "' kid-safe " + std::to_string(c.kidSafe));
    SelectLevel(c.levelIndex);
    account->profileAvatar = c.avatar;
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", c.kidSafe ? 1 : 0);
    // The log keeps growing over the cases, so each case counts from the length it had at its
    // start.
    const size_t before = log.lines.size();
    EXPECT_EQ(Arrive(), std::vector<std::string>{}) << "the prompt never waits in the schedule";
    CountingPopup* shown = Engine::Object::FindObjectOfType<CountingPopup>();
    ASSERT_EQ(shown != nullptr, c.asks);
    size_t logged = 0;
    // Adds 1 for each matching line, as the comparison converts to 0 or 1.
    for (size_t i = before; i < log.lines.size(); ++i) logged += log.lines[i].message == "Invoke Profile Name Popup";
    EXPECT_EQ(logged, c.asks ? 1u : 0u);
    if (shown == nullptr) continue;
    ASSERT_TRUE(shown->argBundle);
    EXPECT_TRUE(shown->argBundle->GetBool("firstTimeLeaderboard", false));
    // The popup must be gone before the next case, or FindObjectOfType would find it there. The
    // frames let the destruction take effect.
    Engine::Object::Destroy(shown->gameObject());
    runtime.RunFrames(2);
  }
}

TEST_F(StartupPeriphery, NewsPublishedInTheBackgroundIsOfferedOnReturn) {
  auto news = std::make_shared<TitleNewsManager>();
  auto table = std::make_shared<TitleNews>();
  TitleNewsManager::Context context;
  context.news = table;
  context.now = System::DateTime(2026, 5, 1);
  // The context is captured by reference and shares the news table, so an item added to the table
  // later is seen without setting the context again.
  news->context = [&context] { return context; };
  hub->titleNewsManager = news;
  // A return with an empty table comes first, to show that returning alone queues nothing.
  controller->OnApplicationPause(false);
  EXPECT_FALSE(manager->ExistInSchedule("Harrowind.TQV.CustomerSupportPopup"));

  TitleNews::Data item;
  item.NewsId = "spring";
  item.Timestamp = System::DateTime(2026, 5, 1);
  table->News.push_back(item);
  controller->OnApplicationPause(true);
  EXPECT_FALSE(manager->ExistInSchedule("Harrowind.TQV.CustomerSupportPopup")) << "nothing on the pause itself";
  controller->OnApplicationPause(false);
  EXPECT_TRUE(manager->ExistInSchedule("Harrowind.TQV.CustomerSupportPopup"));
  // The lambda refers to the local context, so the hub has to let go of the manager before this
  // function ends.
  hub->titleNewsManager = nullptr;
}

}  // namespace
}  // namespace Harrowind::TQV
