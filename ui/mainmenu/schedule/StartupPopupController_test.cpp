/*
 * Runs the start-up popup controller frame by frame against a real popup manager and fake ports,
 * and checks what it queues, at which priority, and when it reports completion. Most cases follow
 * one path: set up flags, hooks or tuning data, call TriggerPopups, read the manager's schedule
 * before any frame runs, then advance frames until the callback arrives. Tuning data, hooks,
 * preferences and the application version are process-wide, so cases that change them put them
 * back or clear them. The menu cases replace the fake main-menu port with the real service, and
 * the last case needs no scene at all.
 */
#include "ui/mainmenu/schedule/StartupPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppTableRegistration.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TuningManifest.h"
#include "ui/framework/popups/InvisibleTaskPopup.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/scenes/SceneInitializers.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/framework/widgets/SurveyPopups.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"
#include "session/ports/testing/FakeMainMenu.h"

namespace Harrowind::TQV {
namespace {

using Utilities::Testing::TestLogCapture;

// An idle world map with the popup manager's schedule and the scheduler on its object.
class StartupSchedule : public UISystem::Testing::PopupTest {
 protected:
  Ports::Testing::ScopedFakeMainMenu mainMenuPort;
  StartupSchedule() {
    // The scene has to be registered before it can be loaded by name; its builder is empty because
    // the cases need only an active world map.
    Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("WorldMap");
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The hub gets the fixture's own manager, so what the controller schedules can be read back
    // through Queued().
    app->popupManager = manager;
    mainMenuPort->onIsHome = [] { return true; };
    runtime.RunFrames(1);  // the map is loaded
    controller = Engine::GameObject::Create("StartupPopups")->AddComponent<StartupPopupController>();
    // Subscribed before any trigger, so even a completion published inside TriggerPopups is
    // counted.
    completions = Rx::MessageBroker::Default().Receive<StartupPopupController::ScheduleCompleted>().Subscribe(
        [this](const StartupPopupController::ScheduleCompleted&) { ++published; });
    runtime.RunFrames(1);
  }
  ~StartupSchedule() override {
    // The handler captures this fixture, so it must be gone before the members it counts into.
    completions.Dispose();
    // The tuning singleton outlives the fixture; a manifest left here would offer its upgrade
    // notice in the next case.
    TuningData::Instance().TuningManifest = nullptr;
  }

  // Lists the waiting entries in schedule order as name and priority. Task entries carry a "uid"
  // in their bundle, such as "Collecting SpellBooks"; an entry without one is listed under its
  // panel's type name.
  std::vector<std::pair<std::string, int32_t>> Queued() const {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& entry : manager->scheduledPopUps)
      out.emplace_back(entry->GetArgBundle()->GetString("uid", entry->panel), entry->priority);
    return out;
  }

  GameManager* app = nullptr;
  StartupPopupController* controller = nullptr;
  Rx::Disposable completions;
  // Counts ScheduleCompleted messages, apart from the callbacks, so that a case can compare the
  // order of the two.
  int published = 0;
  TestLogCapture log;
};

// With nothing to queue, TriggerPopups finishes before it returns: no frame is run between the
// call and the checks. The callback reads the message count while it runs, and seeing 0 there and
// 1 afterwards proves that it comes before the message.
TEST_F(StartupSchedule, AnEmptyScheduleCompletesInlineOnce) {
  int called = 0;
  int publishedAtCallback = -1;
  controller->TriggerPopups([&] {
    ++called;
    publishedAtCallback = published;
  });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(publishedAtCallback, 0) << "the menu hears first";
  EXPECT_EQ(published, 1);
  EXPECT_TRUE(app->initialPopupsShown);
  EXPECT_FALSE(manager->IsScheduleRunning());
  EXPECT_TRUE(log.Has("[Trace] ScheduledPopups Completed False", Engine::LogType::Log));
  // The counter moves to the start of the last band even though no step queued anything.
  EXPECT_TRUE(log.Has("[Trace] Popup Priority 151", Engine::LogType::Log));

  // A later schedule of someone else's does not complete it again.
  manager->SchedulePopUp(Utilities::FullTypeName<UISystem::Testing::CountingPopup>(), 5, nullptr, nullptr, nullptr);
  manager->ShowScheduledPopups(nullptr);
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->getTopMostPopup(false) != nullptr; }, 60));
  manager->getTopMostPopup(false)->ClosePopup();
  ASSERT_TRUE(runtime.RunUntil([&] { return !manager->IsScheduleRunning(); }, 60));
  // Extra frames give a late second completion time to show up before the counts are compared.
  runtime.RunFrames(5);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(published, 1);
}

// Entries take the counter in step order; the bands start at 50, 101 and 151.
TEST_F(StartupSchedule, EntriesTakeTheCounterInBands) {
  // The version is process-wide, so the old one is kept and put back at the end of the case.
  const std::string version = Engine::Application::version();
  Engine::Application::SetVersion("2.5.1");
  auto manifest = std::make_shared<TuningManifest>();
  // 2.6.0 is newer than the running 2.5.1, which makes the upgrade notice due.
  manifest->UpgradeNews.push_back({"2.6.0", "Get the new version", "Update"});
  TuningData::Instance().TuningManifest = manifest;
  app->showSpellBookCollectAnimation = true;
  app->showMiniGameKeyCollectAimation = true;

  int called = 0;
  controller->TriggerPopups([&] { ++called; });
  // Read before any frame runs, so all entries are still waiting. Both collect tasks share the
  // band from 101 and take 101 and 102; the notice opens the next band at 151, not at 103.
  EXPECT_EQ(Queued(), (std::vector<std::pair<std::string, int32_t>>{
                          {"Collecting SpellBooks", 101},
                          {"Collecting MiniGameKey", 102},
                          {"Harrowind.TQV.PromoteNewVersionPopup", 151}}));
  // The counter holds the next free priority: the notice took 151, leaving 152.
  EXPECT_EQ(StartupPopupController::popupPriority(), 152);
  const auto& notice = manager->scheduledPopUps.back()->GetArgBundle();
  EXPECT_EQ(notice->GetString("Message", ""), "Get the new version");
  EXPECT_EQ(notice->GetString("Title", ""), "Update");
  // With entries waiting, completion is held back until the schedule has run, unlike the empty
  // schedule, which completes inline.
  EXPECT_EQ(called, 0);

  // Without a menu the tasks end at once and the notice shows; its close lets the schedule end.
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->isShowingPopupOfType<PromoteNewVersionPopup>(); }, 300));
  manager->dismissAllOpenPopups();
  ASSERT_TRUE(runtime.RunUntil([&] { return called == 1; }, 300));
  EXPECT_EQ(published, 1);
  EXPECT_TRUE(Queued().empty());

  // The world map closing resets the counter for the next arrival, whose first band starts at 0.
  controller->SetEnabled(false);
  // The counter is read through the class, not the instance, and disabling the controller is what
  // sets it back to 0.
  EXPECT_EQ(StartupPopupController::popupPriority(), 0);
  controller->SetEnabled(true);
  // Only the spell-book flag is up for the second arrival, so a single entry at 101 is expected.
  app->showSpellBookCollectAnimation = true;
  app->showMiniGameKeyCollectAimation = false;
  controller->TriggerPopups([&] { ++called; });
  EXPECT_EQ(Queued(), (std::vector<std::pair<std::string, int32_t>>{{"Collecting SpellBooks", 101}}))
      << "the new-version notice comes on the first arrival only";
  // The last band still moves the counter to 151, but no notice takes that number, so it is not
  // 152 as on the first arrival.
  EXPECT_EQ(StartupPopupController::popupPriority(), 151);
  ASSERT_TRUE(runtime.RunUntil([&] { return called == 2; }, 300));
  Engine::Application::SetVersion(version);
}

// Every run rebuilds the support grants first; unclaimed ones queue the support popup at the head
// of the first band.
TEST_F(StartupSchedule, SupportGrantsAreRebuiltAndQueuedEachRun) {
  // The hooks below capture these locals by reference, so they must be cleared before the case
  // returns.
  int rebuilt = 0;
  bool unclaimed = true;
  StartupPopupController::Hooks().processPlayerSupportItems = [&] { ++rebuilt; };
  StartupPopupController::Hooks().hasUnclaimedSupportItems = [&] { return unclaimed; };
  controller->TriggerPopups([] {});
  EXPECT_EQ(rebuilt, 1);
  // The support popup takes priority 0, the first number of a fresh counter, ahead of the bands at
  // 50, 101 and 151.
  EXPECT_EQ(Queued(), (std::vector<std::pair<std::string, int32_t>>{{"Harrowind.TQV.CustomerSupportPopup", 0}}));
  // The first run's schedule ends; one still running would make the next run skip its checks.
  manager->CancelSchedulePopup();
  manager->scheduledPopUps.clear();
  unclaimed = false;
  controller->TriggerPopups([] {});
  // The rebuild runs again although nothing is unclaimed this time: it does not depend on the
  // answer of the second hook.
  EXPECT_EQ(rebuilt, 2);
  EXPECT_TRUE(Queued().empty());
  // Assigning an empty set drops both lambdas, whose captured locals end with this case.
  StartupPopupController::Hooks() = {};
}

// A second trigger before completion replaces the waiting callback.
TEST_F(StartupSchedule, ASecondTriggerReplacesTheWaitingCallback) {
  // The collect task keeps the first schedule open, so the second trigger arrives while the first
  // callback is still waiting.
  app->showSpellBookCollectAnimation = true;
  std::vector<std::string> calls;
  controller->TriggerPopups([&] { calls.push_back("first"); });
  app->showSpellBookCollectAnimation = true;
  controller->TriggerPopups([&] { calls.push_back("second"); });
  ASSERT_TRUE(runtime.RunUntil([&] { return !calls.empty(); }, 300));
  // Sixty more frames would let a leftover first callback run; the list must still hold just
  // "second".
  runtime.RunFrames(60);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// The interstitial step on a later arrival: each condition in turn ends it with its line, and a
// due advert asks for the default interstitial without holding the schedule.
TEST_F(StartupSchedule, TheInterstitialIsDueOnlyWhenEveryConditionHolds) {
  const auto fake = std::make_shared<Ports::Testing::FakeAdverts>();
  // Binds the fake for the length of this case; the shared pointer kept outside lets the case
  // change its answers between runs.
  const Ports::Testing::ScopedPort<Ports::IAdverts> bound(fake);
  struct Case {
    const char* name;
    bool enabled, removeAdsBought, belowAdLimit;
    int32_t unlockLevel, opportunities, daysSincePurchase;
    const char* line;  // empty: due
  };
  // Each row but the last breaks one condition of the due row. The pairs of values pin the limits:
  // unlock level 1 passes and 2 fails, 3 opportunities pass and 2 fail, and with a limit of 7
  // days, 7 passes and 6 fails.
  const Case cases[] = {
      {"disabled", false, false, true, 1, 3, 9, "Interstitial Ads Disabled"},
      {"remove ads bought", true, true, true, 1, 3, 9, "Remove Ads Purchased"},
      {"advert limit reached", true, false, false, 1, 3, 9, ""},
      {"level too low", true, false, true, 2, 3, 9, "Interstitial Ad not Available3"},
      {"too few opportunities", true, false, true, 1, 2, 9, "Interstitial Ad not Available3"},
      {"recent spender", true, false, true, 1, 3, 6, "Interstitial Ad not Available for Spender6"},
      {"due", true, false, true, 1, 3, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tuning data is loaded anew for each row, since the switch and the unlock level differ; the
    // limit for spenders stays at 7 days throughout.
    ASSERT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"TitleConstants", std::string(R"({"EnableInterstitial": )") + (c.enabled ? "true" : "false") +
                                            R"(, "InterstitialUnlockLevel": )" + std::to_string(c.unlockLevel) +
                                            R"(, "InterstitialNonPayerLimitDays": 7})"}},
        true));
    fake->limitReached = !c.belowAdLimit;
    fake->opportunities = c.opportunities;
    fake->daysSincePurchase = c.daysSincePurchase;
    app->showRemoveAdSale = c.removeAdsBought ? GameManager::RemoveAdSaleBought : GameManager::RemoveAdSaleHidden;
    // Marks this as a later arrival, the kind of run on which the interstitial step applies.
    app->initialPopupsShown = true;
    // Lines logged by the previous row would otherwise satisfy this row's check.
    log.lines.clear();
    controller->TriggerPopups([] {});
    // The name decides, because the advert-limit row has an empty line too and yet queues nothing.
    const bool due = std::string(c.name) == "due";
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    const Entries expected = due ? Entries{{"Interstial_Ads", 101}} : Entries{};
    EXPECT_EQ(Queued(), expected);
    if (*c.line != '\0') {
      EXPECT_TRUE(log.Has(c.line, Engine::LogType::Log));
    }
    // Each row is checked on its queue alone; the schedule is dropped before an advert is asked
    // for, so the requests counted below come from the next loop.
    manager->CancelSchedulePopup();
    manager->scheduledPopUps.clear();
  }

  // Shown: the default placement for this class, the counter set back; a failure only logs.
  const std::vector<std::string>& asked = fake->interstitials;
  const int& resets = fake->opportunityResets;
  for (const bool shown : {true, false}) {
    fake->interstitialSucceeds = shown;
    log.lines.clear();
    bool completed = false;
    controller->TriggerPopups([&] { completed = true; });
    ASSERT_TRUE(runtime.RunUntil([&] { return completed; }, 300)) << "the schedule waits for no advert";
    EXPECT_EQ(log.Has("Interstitial Success", Engine::LogType::Log), shown);
    EXPECT_EQ(log.Has("Int Failed", Engine::LogType::Log), !shown);
  }
  // Both runs ask once for the same placement, but only the one that succeeds resets the
  // opportunities: two requests, one reset.
  EXPECT_EQ(asked, (std::vector<std::string>(2, "DefaultInterstitial Harrowind::TQV::StartupPopupController")));
  EXPECT_EQ(resets, 1);
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{}, true));
}

// The world map's menu entering on its initialiser's message.
class StartupOnTheMenu : public Testing::LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
};

// The menu's own flag is recorded at the moment the schedule completes. One recorded false means
// that the popups finished exactly once and before the menu was entered.
TEST_F(StartupOnTheMenu, WithNoRestoredPurchasesThePopupsStartBeforeTheMenuIsEntered) {
  Engine::RectTransform* canvas = Engine::CreateUiObject("Canvas");
  canvas->gameObject()->AddComponent<Engine::Canvas>();
  MainMenuPopup* menu = MainMenuTemplates::Build(canvas);
  // The menu gets its controller before the initialiser exists, so the link is in place when the
  // initialiser's message arrives.
  menu->startupPopupController =
      Engine::GameObject::Create("StartupPopups")->AddComponent<StartupPopupController>();
  std::vector<bool> enteredAtCompletion;
  Rx::MessageBroker::Default()
      .Receive<StartupPopupController::ScheduleCompleted>()
      .Subscribe([&](const StartupPopupController::ScheduleCompleted&) { enteredAtCompletion.push_back(menu->isEntered); })
      .AddTo(menu);
  Engine::GameObject::Create("SceneInitializer")->AddComponent<SceneInitializerWorldMap>();
  runtime.RunFrames(2);
  EXPECT_FALSE(menu->isEntered) << "entered only on the initialiser's message";
  ASSERT_TRUE(runtime.RunUntil([&] { return menu->isEntered; }, 60));
  EXPECT_EQ(enteredAtCompletion, std::vector<bool>{false});
  EXPECT_TRUE(app->initialPopupsShown);
  EXPECT_TRUE(menu->IsInitialized);
}

// At level 4, version 1.2.0 and purchases of 5.0, "old" and "spender" are due. "newer" wants
// version 2.0, "later" wants level 9, and "off" is switched off although its price of 0 is met. A
// purchase total equal to the condition is enough.
TEST_F(StartupOnTheMenu, DueSurveysAreQueuedInListOrderByLevelVersionAndPurchases) {
  RegisterAppTables(TuningData::Instance());
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"SurveyData", R"([
    {"SurveyId": "old", "Status": true, "Condition": "Level", "ConditionValue": 3, "AppVersion": "1.0"},
    {"SurveyId": "newer", "Status": true, "Condition": "Level", "ConditionValue": 3, "AppVersion": "2.0"},
    {"SurveyId": "later", "Status": true, "Condition": "Level", "ConditionValue": 9, "AppVersion": "1.0"},
    {"SurveyId": "off", "Status": false, "Condition": "Price", "ConditionValue": 0},
    {"SurveyId": "spender", "Status": true, "Condition": "Price", "ConditionValue": 5}])"}}, true));
  const std::string version = Engine::Application::version();
  Engine::Application::SetVersion("1.2.0");
  SelectLevel(4);
  app->cumulativePrice = 5.0;
  auto* controller = Engine::GameObject::Create("StartupPopups")->AddComponent<StartupPopupController>();
  runtime.RunFrames(1);
  // Keeps the survey entries and leaves out whatever else the run queued. Panel and survey id
  // together show both which popup was chosen and which survey it carries.
  const auto surveys = [&] {
    std::vector<std::string> queued;
    for (const auto& entry : manager->scheduledPopUps)
      if (entry->panel.find("Survey") != std::string::npos)
        queued.push_back(entry->panel + ":" + entry->GetArgBundle()->GetObject("SurveyData").Get<SurveyData::Data>().SurveyId);
    return queued;
  };
  controller->TriggerPopups([] {});
  EXPECT_EQ(surveys(), (std::vector<std::string>{"Harrowind.TQV.SurveyPopup:old", "Harrowind.TQV.SurveyMvpPopup:spender"}));
  // The first run's entries must go, or the list read after the second trigger would still contain
  // them.
  manager->CancelSchedulePopup();
  manager->scheduledPopUps.clear();

  // Kid-safe mode suppresses surveys that were due a moment ago; nothing else changed between the
  // two runs.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  controller->TriggerPopups([] {});
  EXPECT_TRUE(surveys().empty());
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  Engine::Application::SetVersion(version);
}

}  // namespace
}  // namespace Harrowind::TQV

namespace Harrowind::TQV {
namespace {

// The first row's 3 days are the limit and must be exceeded: 3.0 is not due, 3.01 is. An absence
// of 20 days, past the second row's 7, is due as well, and without rows even 30 days are not.
TEST(StartupWelcomeBack, AnAbsenceMustBeLongerThanTheFirstRowsWait) {
  EXPECT_FALSE(StartupPopupController::WelcomeBackDue(30.0)) << "no welcome-back rows";
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"WelcomeBackRewardList", R"([{"CatalogItemId": "a", "WaitTimeDays": 3}, {"CatalogItemId": "b", "WaitTimeDays": 7}])"}},
      true));
  const struct {
    double days;
    bool due;
  } cases[] = {{2.0, false}, {3.0, false}, {3.01, true}, {20.0, true}};
  for (const auto& c : cases) EXPECT_EQ(StartupPopupController::WelcomeBackDue(c.days), c.due) << c.days;
  // Drops the tuning singleton, so the reward rows loaded here do not reach later tests.
  TuningData::Destroy();
}

}  // namespace
}  // namespace Harrowind::TQV
