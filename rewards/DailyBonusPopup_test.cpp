/*
 * Drives the daily-bonus popup in a headless runtime against a recording account, a fake store and
 * fake analytics. The fixture pins the server clock to one login time, loads a small reward table
 * and maps three catalogue ids to its own bundles. A test writes the player's record, opens the
 * popup, clicks its buttons, then reads what the account, the saved record and the event list
 * received. Tuning and record have to be in place before the popup opens, because the strip is
 * laid out from them. The account answers inside the call, so results can be checked right after a
 * click.
 */
#include "rewards/DailyBonusPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/system/RecordJson.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/DailyBonusTemplates.h"
#include "rewards/StickerInfoPopups.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;

// Answers each daily claim as the test says and records it; holds sticker grants.
class DailyAccount : public RecordingAccountService {
 public:
  // Requests add up over the whole test, so a test that claims more than once clears this list
  // between its cases.
  std::vector<Models::ClaimDailyRewardsRequest> claims;
  std::vector<std::string> stickerRequests;  // reward types
  bool claimsSucceed = true;
  void ClaimDailyRewards(const Models::ClaimDailyRewardsRequest& request, FlagCallback onResponse) override {
    // The request is stored before the answer goes out, so a refused claim is counted too.
    claims.push_back(request);
    ::TQV::PlayFabService::PlayFabServiceResponse<bool> response;
    // A grant carries a true result and no error; a refusal carries an error and leaves the result
    // unset.
    if (claimsSucceed) {
      response.Result = true;
    } else {
      response.error = ::TQV::PlayFabService::PlayFabServiceError{};
    }
    if (onResponse) onResponse(response);
  }
  void GrantCollectibleReward(const Models::GrantCollectibleRewardRequest& request,
                              Callback<Models::GrantCollectibleRewardResult> onResponse) override {
    stickerRequests.push_back(request.GetRewardType());
    ::TQV::PlayFabService::PlayFabServiceResponse<Models::GrantCollectibleRewardResult> response;
    // The grant succeeds with a default-constructed result, so the popup gets an answer that names
    // no particular sticker.
    response.Result.emplace();
    if (onResponse) onResponse(response);
  }
};

// Four weeks of seven days; day 3 of week 1 has a sticker of the weights the test sets.
std::string Rewards(const std::string& weights) {
  // Builds the table as JSON text. The 28 days share the same three catalogue ids, so the id found
  // on a button tells which quality was chosen, not which day it came from.
  std::string weeks;
  for (int32_t w = 0; w < 4; ++w) {
    std::string days;
    for (int32_t d = 1; d <= 7; ++d) {
      if (!days.empty()) days += ",";
      days += R"({"CatalogItemId": "daily.good", "MediumReward": "daily.medium", "BadReward": "daily.bad")";
      // Weeks count from 0 here and days from 1, so this is the third entry of the first week. The
      // weights are pasted in unquoted and must themselves be a JSON array, such as [0, 1].
      if (w == 0 && d == 3) days += R"(, "Collectible": {"weights": )" + weights + "}";
      days += "}";
    }
    weeks += std::string(weeks.empty() ? "" : ",") + R"({"Days": [)" + days + "]}";
  }
  return R"({"DailyBonus": [)" + weeks + "]}";
}

// Serves as both the login time and the server's time at login, so record times worked out from it
// are the same on every run.
const System::DateTime kLogin = System::DateTime(2026, 12, 1, 12, 0, 0, System::DateTimeKind::Utc);

class DailyBonus : public ::testing::Test {
 protected:
  // Declared ahead of the port that binds it, since members are built in the order they are
  // declared.
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  DailyBonus() : runtime(0.02) {
    UseOfflineTestAccount<DailyAccount>(account);
    account->loginServerTime = kLogin;
    TimestampHelper::SetServerTimeAtLogin(kLogin);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = RewardPanelTemplates::RewardSprites();
    RewardPanelTemplates::Register();
    CoinsHolderTemplates::Register();
    good.CatalogItemId = "daily.good";
    good.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}};
    medium.CatalogItemId = "daily.medium";
    medium.Items = std::vector<BundleItem>{{"hammer", "HammerBooster", 2, 0}};
    bad.CatalogItemId = "daily.bad";
    bad.Items = std::vector<BundleItem>{{"bomb", "FizzlitBomb", 1, 0}};
    // Hands out pointers to the fixture's own bundles, which stay valid as long as the fixture
    // does. An id outside the three gives null.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* {
      return id == "daily.good" ? &good : id == "daily.medium" ? &medium : id == "daily.bad" ? &bad : nullptr;
    };
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.emplace_back(name, properties);
    };
    LoadTuning("[0, 1]");
    // Index 20 lies above both unlock levels in the tuning, 0 for stickers and 3 for the bonus, so
    // neither is held back by level.
    hub->levelInfo->SetSelectedLevelIndex(20);
  }
  ~DailyBonus() override {
    TuningData::Destroy();
    TimestampHelper::ClearServerTime();
    ReleaseOfflineTestAccount();
  }
  static void LoadTuning(const std::string& weights) {
    // The earlier tuning is dropped first, so a test can call this again with other weights in the
    // middle of its run.
    TuningData::Destroy();
    ASSERT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"DailyLoginReward", Rewards(weights)},
                     {"TitleConstants", R"({"CollectiblesUnlockLevel": 0, "DailyLoginBonus": true, "DailyLoginBonusUnlockLevel": 3})"},
                     {"Collectibles", R"({"Collections": [{"id": "book", "items": [{"id": "s1"}]}]})"}},
        true));
  }
  // The stored record; `away` whole days since the previous login.
  void Record(int32_t day, int32_t week, int64_t nextFromNow, double away = 1.0,
              std::optional<std::vector<std::string>> rewards = std::nullopt) {
    // A reference, so the hub's own record is replaced in place and nothing of an earlier case
    // stays behind.
    auto& record = hub->playerData->dailyBonus;
    record = nlohmann::ordered_json::object();
    record["Day"] = day;
    record["Week"] = std::to_string(week);
    // Counted in seconds from the login time: -10 makes the reward due already, 3600 puts it an
    // hour ahead.
    record["NextDayTime"] = std::to_string(Now() + nextFromNow);
    // The list is stored as JSON text inside a string value. Without a list the key is left out
    // altogether, which is a case of its own for the popup.
    if (rewards) record["Rewards"] = System::ToJsonText(*rewards);
    hub->playerData->lastPlayerLogin = kLogin.AddDays(-away);
  }
  static int64_t Now() { return TimestampHelper::GetTimestamp(kLogin); }
  DailyBonusPopup* Open() {
    Engine::GameObject* object = DailyBonusTemplates::BuildDailyBonusPopup();
    auto* popup = object->GetComponent<DailyBonusPopup>();
    runtime.RunFrames(1);
    // OnShow is called by hand, as no popup system opens the screen here.
    popup->OnShow();
    return popup;
  }
  // A missing object counts as inactive.
  static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
  std::string Saved(const char* key) const {
    // Walks the writes from the newest back, so with several claims in one test the latest saved
    // record is the one read. Writes without a daily-bonus entry are passed over, and with none at
    // all the result is empty.
    for (auto it = account->writes.rbegin(); it != account->writes.rend(); ++it) {
      const auto found = it->data.find("DailyBonus");
      if (found == it->data.end()) continue;
      const auto record = nlohmann::ordered_json::parse(found->second);
      const auto& value = record.at(key);
      // The record mixes strings and numbers, so both come back as plain text: a day saved as the
      // number 4 and one saved as "4" both read as 4.
      return value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {};
  }

  // Declared after the ports, so it is built once they exist and destroyed before they are.
  Engine::HeadlessRuntime runtime;
  DailyAccount* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  Bundle good, medium, bad;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// The two cases sit on either side of the limit: 4.5 days away keeps day 4 of week 2, while
// exactly 5.0 goes back to day 1 of week 1.
TEST_F(DailyBonus, TheStripShowsTakenDaysTodayAndTheRestAndRestartsAfterFiveDaysAway) {
  const struct {
    const char* name;
    int32_t day, week;
    double away;
    int32_t shownDay, shownWeek;
  } cases[] = {
      {"four whole days away keep the day", 4, 2, 4.5, 4, 2},
      {"five whole days away restart", 4, 2, 5.0, 1, 1},
  };
  for (const auto& c : cases) {
    Record(c.day, c.week, -10, c.away);
    DailyBonusPopup* popup = Open();
    EXPECT_EQ(popup->currentDay, c.shownDay) << c.name;
    EXPECT_EQ(popup->currentWeek, c.shownWeek) << c.name;
    ASSERT_EQ(popup->dailyBonusButtons.size(), 7u);
    for (int32_t d = 1; d <= 7; ++d) {
      DailyBonusHolder* holder = popup->dailyBonusButtons[static_cast<size_t>(d - 1)].get();
      // With day 4 shown, days 1 to 3 carry the tick; after a restart at day 1 no day does.
      EXPECT_EQ(Active(holder->completedTickMark), d < c.shownDay) << c.name << " day " << d;
      EXPECT_EQ(holder->dayValue, d);
    }
    EXPECT_EQ(popup->currentBonus.get(), popup->dailyBonusButtons[static_cast<size_t>(c.shownDay - 1)].get());
    EXPECT_TRUE(popup->claimButton->gameObject()->activeSelf()) << c.name;
    // The popup is removed and a frame run before the next case builds its own.
    Engine::Object::Destroy(popup->gameObject());
    runtime.RunFrames(1);
  }
}

// The list is read at the day's own number, not one below it: day 1 takes entry 1, "bad", and day
// 2 takes entry 2, "medium". The "good" at entry 0 therefore does not show on day 1.
TEST_F(DailyBonus, TakenDaysShowTheQualityTheyGaveOrTheGoodRewardWithoutARecord) {
  Record(4, 1, -10, 1.0, std::vector<std::string>{"good", "bad", "medium", "5", "good", "good", "good"});
  DailyBonusPopup* popup = Open();
  const auto shown = [&](int32_t day) { return popup->dailyBonusButtons[static_cast<size_t>(day - 1)]->rewardBundle; };
  ASSERT_TRUE(shown(1) && shown(2) && shown(3));
  EXPECT_EQ(shown(1)->CatalogItemId, "daily.bad");
  EXPECT_EQ(shown(2)->CatalogItemId, "daily.medium");
  EXPECT_EQ(shown(3)->CatalogItemId, "daily.good");  // a number names a day's good reward
  Engine::Object::Destroy(popup->gameObject());
  runtime.RunFrames(1);

  Record(4, 1, -10);  // no "Rewards"
  popup = Open();
  for (int32_t d = 1; d < 4; ++d) EXPECT_EQ(popup->dailyBonusButtons[static_cast<size_t>(d - 1)]->rewardBundle->CatalogItemId, "daily.good");
}

TEST_F(DailyBonus, BeforeTheNextDayNothingClaims) {
  Record(2, 1, 3600);
  DailyBonusPopup* popup = Open();
  EXPECT_FALSE(popup->claimButton->gameObject()->activeSelf());
  // Index 1 is day 2, today's button. It and the collect button are both tried, since either could
  // start a claim.
  popup->dailyBonusButtons[1]->claimButton->onClick.Invoke();
  popup->collectNow->onClick.Invoke();
  EXPECT_FALSE(popup->claimStarted());
  EXPECT_TRUE(account->claims.empty());
  EXPECT_FALSE(StartupPopupController::IsDailyBonusDue());
}

// The cases cover the wrap from the last day of week 4 to week 1, the step from day 7 into the
// next week, and a plain step within a week.
TEST_F(DailyBonus, AClaimAdvancesTheWeekStripAndSavesTheNextDayADayFromNow) {
  const struct {
    int32_t day, week, nextDay, nextWeek;
  } cases[] = {{7, 4, 1, 1}, {7, 2, 1, 3}, {3, 1, 4, 1}};
  for (const auto& c : cases) {
    account->claims.clear();
    Record(c.day, c.week, -10);
    EXPECT_TRUE(StartupPopupController::IsDailyBonusDue());
    DailyBonusPopup* popup = Open();
    // Read just before the click with no frame in between, so the saved time must be exactly this
    // plus 86400 seconds, one day.
    const int64_t claimedAt = TimestampHelper::GetTimestamp(TimestampHelper::CurrentServerTime());
    popup->collectNow->onClick.Invoke();
    popup->dailyBonusButtons[static_cast<size_t>(c.day - 1)]->claimButton->onClick.Invoke();  // one claim per opening
    ASSERT_EQ(account->claims.size(), 1u) << c.day << "/" << c.week;
    // The account counts weeks and days from 0, the record from 1: day 7 of week 4 is sent as week
    // 3, day 6.
    EXPECT_EQ(account->claims[0].WeekIndex, c.week - 1);
    EXPECT_EQ(account->claims[0].DayIndex, c.day - 1);
    EXPECT_EQ(account->claims[0].Quality, "good");
    EXPECT_EQ(Saved("Day"), std::to_string(c.nextDay));
    EXPECT_EQ(Saved("Week"), std::to_string(c.nextWeek));
    EXPECT_EQ(Saved("NextDayTime"), std::to_string(claimedAt + 86400));
    runtime.RunFrames(120);
  }
}

TEST_F(DailyBonus, AFailedClaimKeepsTodayClaimable) {
  account->claimsSucceed = false;
  Record(2, 1, -10);
  const std::string before = hub->playerData->dailyBonus.dump();
  DailyBonusPopup* popup = Open();
  popup->collectNow->onClick.Invoke();
  EXPECT_EQ(account->claims.size(), 1u);
  // The whole record is compared as text, so a change to any field would show, not just to the
  // day.
  EXPECT_EQ(hub->playerData->dailyBonus.dump(), before);
  EXPECT_TRUE(StartupPopupController::IsDailyBonusDue());
}

// Weights [0, 1] leave the first tier no chance, so the mark shows tier 1; [0.7, 0.3] leave both
// open and it shows tier 0.
TEST_F(DailyBonus, StickerDaysShowTheirMarkAndAskForTheSticker) {
  const struct {
    const char* weights;
    int32_t tier;
  } cases[] = {{"[0, 1]", 1}, {"[0.7, 0.3]", 0}};
  for (const auto& c : cases) {
    // Loaded before the popup opens, because the mark is set while the strip is laid out.
    LoadTuning(c.weights);
    account->stickerRequests.clear();
    Record(3, 1, -10);
    DailyBonusPopup* popup = Open();
    StickerIcon* mark = popup->dailyBonusButtons[2]->stickerContainer.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->gameObject()->activeSelf()) << c.weights;
    EXPECT_EQ(mark->StickerTier(), c.tier) << c.weights;
    EXPECT_FALSE(popup->dailyBonusButtons[1]->stickerContainer->gameObject()->activeSelf());
    popup->collectNow->onClick.Invoke();
    ASSERT_EQ(account->stickerRequests.size(), 1u) << c.weights;
    EXPECT_EQ(account->stickerRequests[0], "daily");
    EXPECT_EQ(account->claims.size(), 1u);
    runtime.RunFrames(120);
    account->claims.clear();
  }

  // With every sticker collected: no mark and no request.
  hub->playerData->CollectibleProgress->Progress["book"].items["s1"].tier = 1;
  // The tuning holds a single sticker, s1, so one progress entry completes the collection. The
  // day's ordinary reward is still claimed.
  account->stickerRequests.clear();
  Record(3, 1, -10);
  DailyBonusPopup* popup = Open();
  EXPECT_FALSE(popup->dailyBonusButtons[2]->stickerContainer->gameObject()->activeSelf());
  popup->collectNow->onClick.Invoke();
  EXPECT_TRUE(account->stickerRequests.empty());
  EXPECT_EQ(account->claims.size(), 1u);
}

TEST_F(DailyBonus, TheBadPrizeSendsNothingAndReportsItsBomb) {
  Record(2, 1, -10);
  DailyBonusPopup* popup = Open();
  bool answered = false;
  // The callback runs before GiveReward returns, so the local it captures is still alive and can
  // be checked on the next line.
  popup->GiveReward(1, 2, "bad", [&](bool granted) { answered = granted; });
  EXPECT_TRUE(answered);
  EXPECT_TRUE(account->claims.empty());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, "Daily_Login_Bonus");
  // Items are reported as a JSON array in text form, even when there is only one.
  EXPECT_EQ(events.back().second.at("Item"), R"(["FizzlitBomb"])");
  EXPECT_EQ(events.back().second.at("TypeofReward"), "bad");
  // Day 7 grants the good reward whatever quality is asked.
  EXPECT_EQ(popup->GetBundle(1, 7, "bad")->CatalogItemId, "daily.good");
}

// An unreadable time counts as not due, and the check leaves the stored day at 2 instead of
// resetting the record.
TEST_F(DailyBonus, ARecordWhoseTimeDoesNotReadOffersNoBonus) {
  Record(2, 1, -10);
  hub->playerData->dailyBonus["NextDayTime"] = "soon";
  EXPECT_FALSE(StartupPopupController::IsDailyBonusDue());
  EXPECT_EQ(hub->playerData->dailyBonus["Day"], 2);
}

}  // namespace
}  // namespace Harrowind::TQV
