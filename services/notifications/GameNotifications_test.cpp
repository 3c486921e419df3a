/*
 * Drives the notification planner on a headless engine and compares what is left pending with the
 * delay expected, in seconds, for a system id. Tests start from the fixture's hub, tuning tables
 * and planner, bend a few inputs such as lives, climb dates or the level index, and then trigger
 * planning by a pause, a broker message or a direct call. The push test counts registered tokens
 * instead. Scheduled notifications and the event finder are static state shared by the tests, so
 * the fixture clears both when it goes.
 */
#include "services/notifications/GameNotifications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "foundation/core/TestLogCapture.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/IAccountService.h"
#include "platform/vendors/TestNotifications.h"
#include "session/hub/GameData.h"
#include "session/hub/Notificationupdate.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/CurrencyData.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/testing/FakePushRegistration.h"
#include "tuning/titledata/TuningData.h"
#include "ui/mainmenu/news/TitleNewsManager.h"
#include "session/hub/testing/NullTimedEvent.h"

namespace {

using Harrowind::TQV::TuningData;
using Harrowind::TQV::EventSystem::TQVEventLookup;
using Harrowind::TQV::EventSystem::TQVEventType;
using Vendors::TestNotifications;

// The checks look for the SystemId, since Pending() is keyed by it: a planned db_ready shows up as
// 5. The last two rows are there to be refused, one for its empty message and one for its zero id.
constexpr const char* kNotifications = R"([
  {"UniqueId": "refill_lives", "SystemId": 1, "Message_Id": "m_refill"},
  {"UniqueId": "one_life", "SystemId": 2, "Message_Id": "m_one"},
  {"UniqueId": "tr_1day", "SystemId": 3, "Message_Id": "m_tr_day"},
  {"UniqueId": "tr_start", "SystemId": 4, "Message_Id": "m_tr_start"},
  {"UniqueId": "db_ready", "SystemId": 5, "Message_Id": "m_db"},
  {"UniqueId": "wb_7days", "SystemId": 6, "Message_Id": "m_wb"},
  {"UniqueId": "ftue_remind", "SystemId": 7, "Message_Id": "m_ftue"},
  {"UniqueId": "nomsg", "SystemId": 8, "Message_Id": ""},
  {"UniqueId": "noid", "SystemId": 0, "Message_Id": "m_noid"}])";

// A climb of the trophy room between two times.
class Climb : public Harrowind::TQV::EventSystem::Testing::NullTimedEvent {
 public:
  // Both dates start out empty, and the fixture's finder offers the climb only once one of them is
  // set, so a test that leaves them alone runs without a climb.
  std::optional<System::DateTime> start, end;
  std::optional<System::DateTime> StartDate() const override { return start; }
  std::optional<System::DateTime> EndDate() const override { return end; }
  int32_t UniqueId() const override { return 1; }
};

class GameNotificationsTest : public ::testing::Test {
 protected:
  GameNotificationsTest() {
    TestNotifications::Reset();
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    // OnTheMap loads another scene while the tests go on using hub, so the hub has to survive the
    // change of scene.
    Engine::Object::DontDestroyOnLoad(hub->gameObject());
    // This is an EXPECT because a fatal assertion returns from its function, which a constructor
    // does not allow.
    EXPECT_TRUE(TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"LocalNotifications", kNotifications},
                                     {"EventList", "[]"},
                                     {"WelcomeBackRewardList", R"([{"CatalogItemId": "wb", "WaitTimeDays": 6}])"},
                                     {"TitleConstants", R"({"DailyLoginBonus": true, "DailyLoginBonusUnlockLevel": 4})"}},
        true));
    hub->Prefs()->SetNotificationsEnabled(true);
    // Index 9 keeps the first-level reminder out of the results; the tests that want it set the
    // index to 0.
    hub->levelInfo->selectedLevelIndex = 9;
    SetLives(5, 5, 0);
    // The finder holds this and hands out a pointer to climb, so it must not outlast the fixture;
    // the destructor clears it while climb still exists.
    TQVEventLookup::SetFinder([this](TQVEventType type) {
      TQVEventLookup::Found found;
      if (type == TQVEventType::TrophyRoomClimb && (climb.start || climb.end)) found.timeBased = &climb;
      return found;
    });
    // An empty scene is enough, because the tests need WorldMap to be loaded but nothing inside
    // it.
    Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
    planner = Engine::GameObject::Create("GameNotifications")->AddComponent<GameNotifications>();
    runtime.RunFrames(1);
    planner->isGameLoaded = true;
  }
  ~GameNotificationsTest() override {
    TQVEventLookup::SetFinder(nullptr);
    TestNotifications::Reset();
  }
  void SetLives(int32_t lives, int32_t max, int64_t secondsToNext) {
    // The last argument is an absolute time: secondsToNext of 600 means that the next life is due
    // ten minutes from now.
    hub->playerData->Currencies["HE"] =
        CurrencyData("HE", lives, 48, max, TimestampHelper::CurrentUTCTimestamp() + secondsToNext);
  }
  void OnTheMap() {
    Engine::SceneManager::LoadScene("WorldMap");
    runtime.RunFrames(2);
  }
  // Seconds from now of each pending notification, by id.
  static std::map<int32_t, int64_t> Pending() {
    // Two notifications with the same id share one entry here, so a test that must rule out a
    // second one counts TestNotifications::Pending() itself. Delays are measured from this call
    // and rounded, which absorbs less than half a second of running time.
    std::map<int32_t, int64_t> due;
    for (const auto& n : TestNotifications::Pending())
      due[n.Id] = std::llround((n.DeliveryTime - System::DateTime::UtcNow()).TotalSeconds());
    return due;
  }
  // The fixture's tables with more besides.
  void LoadWith(Harrowind::TQV::TitleDataMap extra) {
    // An entry that the caller passed in stays, because emplace does not overwrite. The title news
    // test keeps its own LocalNotifications this way, while the sales test gets the fixture's.
    extra.emplace("LocalNotifications", kNotifications);
    extra.emplace("EventList", "[]");
    // A failure here is recorded but ends only this helper; the calling test carries on.
    ASSERT_TRUE(TuningData::Instance().Load(extra, true));
  }
  // The backslashes keep T and Z as plain letters in the format string.
  static std::string Iso(const System::DateTime& at) { return at.ToString("yyyy-MM-dd\\THH:mm:ss\\Z"); }
  void Pause() {
    runtime.SetPaused(true);
  }

  Engine::HeadlessRuntime runtime;
  GameData* hub = nullptr;
  GameNotifications* planner = nullptr;
  Climb climb;
};

TEST_F(GameNotificationsTest, SwitchedOffAPauseCancelsAllAndPlansNothing) {
  // Lives below the maximum on the map would normally be announced, and notification 99 is
  // scheduled by hand. An empty result therefore shows both that nothing was planned and that what
  // was already pending is gone.
  SetLives(2, 5, 600);
  OnTheMap();
  hub->Prefs()->SetNotificationsEnabled(false);
  TestNotifications::Schedule({99, "t", "b", System::DateTime::UtcNow().AddHours(1), "", ""});
  Pause();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(GameNotificationsTest, AResumeCancelsAll) {
  hub->levelInfo->selectedLevelIndex = 0;
  Pause();
  // Without something pending first, the last check would pass even if the resume did nothing.
  ASSERT_FALSE(Pending().empty());  // the first-level reminder at least
  runtime.SetPaused(false);
  EXPECT_TRUE(Pending().empty());
}

TEST_F(GameNotificationsTest, OffTheMapOnlyEventsAreAnnounced) {
  SetLives(2, 5, 600);
  climb.start = System::DateTime::UtcNow().AddDays(-1);
  climb.end = System::DateTime::UtcNow().AddHours(30);
  Pause();
  // The climb ends in 30 hours and its one-day notice is due 24 hours before that, which leaves 6
  // * 3600 seconds for id 3. Its start has passed, so id 4 is absent, and the missing lives stay
  // unannounced because the map is not loaded.
  EXPECT_EQ(Pending(), (std::map<int32_t, int64_t>{{3, 6 * 3600}}));
}

TEST_F(GameNotificationsTest, ALateClimbGetsNothing) {
  OnTheMap();
  climb.start = System::DateTime::UtcNow().AddDays(-2);
  // With 1800 seconds left, the moment one day before the end has already gone by, and so has the
  // start.
  climb.end = System::DateTime::UtcNow().AddSeconds(1800);
  Pause();
  EXPECT_FALSE(Pending().count(3));
  EXPECT_FALSE(Pending().count(4));
}

TEST_F(GameNotificationsTest, LivesAreAnnouncedWhenTheyAreBack) {
  struct Case {
    int32_t lives, max;
    std::map<int32_t, int64_t> expected;  // refill_lives (1), one_life (2)
  };
  // A full refill takes the time to the next life plus 1800 seconds for each further one: 2 of 5
  // gives 600 + 2 * 1800 = 4200, and 0 of 5 gives 600 + 4 * 1800 = 7800. The one-life notice is
  // expected only at zero lives and falls on the next recharge.
  const Case cases[] = {
      {2, 5, {{1, 4200}}},             // three missing at 30 min a life, 600 s to the next
      {4, 5, {{1, 600}}},              // one missing: full at the next recharge
      {0, 5, {{1, 7800}, {2, 600}}},   // none left
      {0, 3, {{1, 4200}, {2, 600}}},   // none left, whatever the maximum
      {5, 5, {}},
  };
  OnTheMap();
  for (const Case& c : cases) {
    // Each case starts from an empty list, so a leftover from the case before cannot satisfy it.
    TestNotifications::CancelAllNotifications();
    SetLives(c.lives, c.max, 600);
    planner->CheckLocalNotifications();
    std::map<int32_t, int64_t> lives;
    // Other notices, such as the welcome-back one, can be pending on the map too, so only the two
    // ids about lives are compared.
    for (const auto& [id, seconds] : Pending())
      if (id == 1 || id == 2) lives[id] = seconds;
    EXPECT_EQ(lives, c.expected) << c.lives << "/" << c.max;
  }
}

TEST_F(GameNotificationsTest, TheDailyBonusAndWelcomeBackOnTheMap) {
  OnTheMap();
  // A bonus that came due 10 seconds ago is still announced, 300 seconds from now, while one that
  // is 5000 seconds ahead is announced at its own time.
  hub->playerData->dailyBonus["NextDayTime"] = TimestampHelper::CurrentUTCTimestamp() - 10;
  Pause();
  auto due = Pending();
  // An id that is not pending reads as 0 through operator[], so it fails the comparison.
  EXPECT_EQ(due[5], 300);
  // The reward table waits 6 days, and the notice is expected after 7 full days.
  EXPECT_EQ(due[6], 7 * 86400);
  // The resume drops the first plan, so the second pause is judged on the new bonus time alone.
  runtime.SetPaused(false);
  hub->playerData->dailyBonus["NextDayTime"] = TimestampHelper::CurrentUTCTimestamp() + 5000;
  Pause();
  EXPECT_EQ(Pending()[5], 5000);
}

TEST_F(GameNotificationsTest, RecordsWithoutAMessageOrSystemIdScheduleNothing) {
  // The delay is the same 60 seconds each time, so the record decides: an empty message, a zero
  // system id, or no record under that name.
  planner->CreateScheduledNotifications(int64_t{60}, std::string("nomsg"));
  planner->CreateScheduledNotifications(int64_t{60}, std::string("noid"));
  planner->CreateScheduledNotifications(int64_t{60}, std::string("unknown"));
  EXPECT_TRUE(Pending().empty());
}

TEST_F(GameNotificationsTest, TheSwitchPlansAgain) {
  hub->levelInfo->selectedLevelIndex = 0;
  hub->Prefs()->SetNotificationsEnabled(false);
  // The preference is set before the message goes out, because the plan made in answer depends on
  // its value at that moment.
  Rx::MessageBroker::Default().Publish(Notificationupdate{});
  EXPECT_TRUE(Pending().empty());
  hub->Prefs()->SetNotificationsEnabled(true);
  Rx::MessageBroker::Default().Publish(Notificationupdate{});
  EXPECT_EQ(Pending()[7], 3600);  // the first-level reminder
}

TEST_F(GameNotificationsTest, APushTokenRegistersAtEachOnlineLogin) {
  Ports::Testing::BoundFakePushRegistration push;
  hub->UserId.SetValue(std::string("PLAYER1"));
  for (const char* given : {"", "tok"}) {
    push->tokens.clear();
    planner->pushToken = given;
    planner->RegisterForPush();
    Rx::MessageBroker::Default().Publish(LoginSuccessEvent{.playfabId = "PLAYER1"});
    Rx::MessageBroker::Default().Publish(LoginSuccessEvent{.playfabId = "PLAYER1"});
    Rx::MessageBroker::Default().Publish(LoginSuccessEvent{.newlyCreated = true});  // offline: no backend player
    // With a token, RegisterForPush registers once for the player already known, and the two
    // logins that carry an id register once each, 3 in all. An empty token registers nothing.
    EXPECT_EQ(push->tokens.size(), std::string(given).empty() ? 0u : 3u) << given;
    for (const std::string& token : push->tokens) EXPECT_EQ(token, "tok");
  }
}

TEST_F(GameNotificationsTest, OnlySalesStillAheadAreAnnouncedAtTheirStart) {
  const System::DateTime now = System::DateTime::UtcNow();
  struct Sale {
    const char* id;
    // Hours from now; a negative value lies in the past.
    double startHours, endHours;
    // Ids from 40 up stay clear of the fixture's 1 to 8, so the filter on id >= 40 below leaves
    // only sales. Zero stands for a sale without a notification.
    int32_t notificationId;
  };
  const Sale sales[] = {
      {"ahead", 5, 50, 40},
      {"running", -1, 50, 41},
      {"ended", -50, -1, 42},
      {"silent", 5, 50, 0},
  };
  std::string list;
  for (const Sale& sale : sales)
    list += std::string(list.empty() ? "" : ",") + R"({"Id": ")" + sale.id + R"(", "StartDate": ")" +
            Iso(now.AddHours(sale.startHours)) + R"(", "EndDate": ")" + Iso(now.AddHours(sale.endHours)) +
            R"(", "NotificationId": )" + std::to_string(sale.notificationId) +
            R"(, "NotificationTitle": "t_sale", "NotificationDescription": "m_sale", "Items": []})";
  for (const int featuredLevel : {0, 1}) {
    TestNotifications::CancelAllNotifications();
    LoadWith({{"SalesCalendar", R"({"FeaturedSaleLevel": )" + std::to_string(featuredLevel) + R"(, "Sales": [)" + list + "]}"}});
    planner->CheckLocalNotifications();
    std::map<int32_t, int64_t> announced;
    for (const auto& [id, seconds] : Pending())
      if (id >= 40) announced[id] = seconds;
    // A player with no level completed is below a calendar that wants one.
    const std::map<int32_t, int64_t> expected =
        featuredLevel == 0 ? std::map<int32_t, int64_t>{{40, 5 * 3600}} : std::map<int32_t, int64_t>{};
    EXPECT_EQ(announced, expected) << featuredLevel;
  }
}

TEST_F(GameNotificationsTest, UpcomingTitleNewsIsAnnouncedAtItsTime) {
  // The fixture's other notification records are left out here, so the total of 1 at the end
  // counts title news alone.
  LoadWith({{"LocalNotifications", R"([{"UniqueId": "news_soon", "SystemId": 30, "Message_Id": "m_news"}])"}});
  auto table = std::make_shared<Harrowind::TQV::TitleNews>();
  const System::DateTime now = System::DateTime::UtcNow();
  Harrowind::TQV::TitleNews::Data soon;
  soon.NewsId = "soon";
  soon.Timestamp = now.AddHours(2);
  soon.Notification = "news_soon";
  Harrowind::TQV::TitleNews::Data quiet = soon;  // no notification of its own
  quiet.NewsId = "quiet";
  quiet.Notification.clear();
  // The copy keeps the notification of soon, so its time alone must rule it out.
  Harrowind::TQV::TitleNews::Data past = soon;
  past.NewsId = "past";
  past.Timestamp = now.AddHours(-2);
  table->News = {soon, quiet, past};
  auto news = std::make_shared<TitleNewsManager>();
  TitleNewsManager::Context context;
  context.news = table;
  context.firstLogin = now.AddDays(-10);
  context.now = now;
  // The callback hands back the same prepared context on every call, so the manager's idea of now
  // does not move during the test.
  news->context = [context] { return context; };
  hub->titleNewsManager = news;
  planner->CheckLocalNotifications();
  hub->titleNewsManager = nullptr;
  EXPECT_EQ(Pending()[30], 2 * 3600);
  // Both soon and past name notification 30 and would share one entry in Pending(), so the total
  // is checked as well.
  EXPECT_EQ(TestNotifications::Pending().size(), 1u);
}

}  // namespace
