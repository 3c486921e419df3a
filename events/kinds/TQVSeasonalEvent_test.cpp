/*
 * Drives one seasonal form through its period with recorded doubles in place of popups, bundle
 * rewards, the final reward and the habitat save. The fixture prepares schedule, tables and
 * habitat; Enter() then starts the event and goes inside, Win() plays levels, and updates and
 * frames are run by hand to move the reward flows on. Checks read the saved marks, the recorded
 * popups and the sent analytics. A second fixture starts the same form with one piece of its data
 * lacking and expects it to stay closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "foundation/core/TestLogCapture.h"
#include "events/popups/EventLevelStartPopups.h"
#include "events/popups/EventLevelStartTemplates.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/SceneManager.h"
#include "ui/mainmenu/EventHabitatPlay.h"
#include "platform/engine/GameObject.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::OpenedPopup;

// Steps 3 and 6 pay small wins and step 10 the final reward; the first row is the participant's.
constexpr const char* kRewards = R"([{"RewardId": "EventReward_Hammer", "idx": 0, "step": 0},
  {"RewardId": "EventReward_Small", "idx": 1, "step": 3}, {"RewardId": "EventReward_Medium", "idx": 2, "step": 6},
  {"RewardId": "EventReward_Final", "idx": 3, "step": 10}])";
// Ten levels for ten steps; Enter() checks that the event's maxStep() comes out as 10 before a
// test goes on.
constexpr const char* kSpecialLevels =
    R"([{"eventType": "DudavOrur", "steps": 10, "levels": ["1","2","3","4","5","6","7","8","9","10"]}])";

// The tower-city form with its popups, bundle rewards and final reward recorded.
class RecordedDudavOrur : public TQVDudavOrur {
 public:
  // Kept in opening order together with their arguments, so a test can later fire a popup's
  // OnClose listener or show the popup for real.
  std::vector<OpenedPopup> popups;
  std::vector<std::string> bundleRewards;  // the "EventType" of each
  std::vector<std::string> recordAtFinal;  // "done" and "rwded" as they were when the final reward started

 protected:
  void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) override {
    popups.push_back({popupClass, std::move(args)});
  }
  // Answers at once, so the event's received callback runs inside this call and the marks change
  // without another frame.
  void StartBundleReward(std::shared_ptr<ArgBundle> args, std::shared_ptr<Bundle>, RewardHelper::Received onReceived) override {
    bundleRewards.push_back(args->GetString("EventType", ""));
    onReceived(std::nullopt);
  }
};

// Keeps the habitat saves, each answered as saved.
class HabitatSaves : public RecordingAccountService {
 public:
  int saves = 0;
  // Counts the save and answers success immediately, which keeps the failure log out of the flow.
  void SaveHabitatProgress(const ::TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest&, FlagCallback onResponse) override {
    ++saves;
    if (onResponse) onResponse(::TQV::PlayFabService::PlayFabServiceResponse<bool>{std::nullopt, true});
  }
};

class SeasonalEvent : public Testing::EventKindsTest {
 protected:
  // Only prepares the data and the component. Start() is left to Enter(), so a test may still
  // change something before the event is created.
  SeasonalEvent() {
    UseOfflineTestAccount<HabitatSaves>(habitatSaves, account);
    Testing::PutSchedule("[" + Testing::ScheduleRow(118, "DudavOrur", false) + "]");
    PutTables({{"DecorationRewardList", kRewards}, {"SpecialLevels", kSpecialLevels}});
    dudav = root->AddComponent<RecordedDudavOrur>();
    dudav->eventType = TQVEventType::DudavOrur;
    dudav->eventHabitat.Id = "DudavTown";
    dudav->eventHabitat.GroupId = "DudavOrur";
    // Both sets cost 5 in all: 2 + 3 and 4 + 1. Only the second one is charged when the habitat is
    // completed by force.
    dudav->eventHabitat.Sets = {Set({{"d1", 2}, {"d2", 3}}), Set({{"d3", 4}, {"d4", 1}})};
    handler->Loaders.push_back(dudav);
    frame = Engine::GameObject::Create("Widget")->AddComponent<UI::IEventUIFrame>();
    frame->Id = TQVEventType::DudavOrur;
  }
  // The habitat manager is a singleton, so a habitat entered in one test would otherwise still be
  // current in the next.
  ~SeasonalEvent() override { HabitatManager::Instance().Clear(); }

  static Habitat::HabitatSet Set(std::vector<std::pair<std::string, int32_t>> actions) {
    Habitat::HabitatSet set;
    for (auto& [id, cost] : actions) set.Actions.push_back({id, cost, std::nullopt});
    return set;
  }
  // Started, entered, and the habitat receiver's mark set.
  void Enter() {
    Start();
    ASSERT_TRUE(dudav->MissingData().empty()) << dudav->MissingData();
    ASSERT_EQ(dudav->maxStep(), 10);
    dudav->setting->StartEventSeasonalEventCall = [this](const SeasonalReward::Data* row, bool, RewardHelper::Received onReceived,
                                                         std::function<void()> onClose, std::function<void()>) {
      dudav->recordAtFinal = {Value(EventKeys::Done), Value(EventKeys::Rewarded), row->RewardId.value_or("")};
      // Received comes before closed: the first sets the rewarded mark, the second releases the
      // routine's last wait.
      onReceived(std::nullopt);
      onClose();
    };
    ASSERT_TRUE(dudav->ActivateEvent(false));
    (*dudav->SaveData())[EventKeys::InCustomMap].SetasString("1");
    ASSERT_TRUE(HabitatManager::IsCurrentHabitat("DudavOrur"));
  }
  // One PK per level, so three wins from zero leave a count of 3.
  void Win(int32_t times) {
    ArgBundle args;
    args.PutInt("Seasonal_coins", 1);
    for (int32_t i = 0; i < times; ++i) dudav->OnLevelComplete(&args);
  }
  // "(none)" tells a key that was never written from one that holds "0" or an empty string.
  std::string Value(const char* key) const {
    const Variant* value = dudav->SaveData()->TryGet(key);
    return value ? value->asString() : std::string("(none)");
  }
  size_t Opened(const std::string& popupClass) const {
    return static_cast<size_t>(std::count_if(dudav->popups.begin(), dudav->popups.end(),
                                             [&](const OpenedPopup& p) { return p.popupClass == popupClass; }));
  }
  // Searches from the newest opening and fires its OnClose listener as if the player had closed
  // it; fails the test if no such popup was opened.
  void CloseLast(const std::string& popupClass) {
    for (auto it = dudav->popups.rbegin(); it != dudav->popups.rend(); ++it)
      if (it->popupClass == popupClass) return it->args->GetListner("OnClose")(*it->args);
    FAIL() << popupClass << " not opened";
  }
  // Returns the bundle of the first matching reward event, so an earlier one hides a later one
  // with the same feature; empty when none was sent.
  std::string SentBundle(const std::string& feature) const {
    for (const auto& [name, p] : sent)
      if (name == "SeasonalEvent_Rewards" && p.at("feature") == feature) return p.at("Bundle");
    return {};
  }

  RecordedDudavOrur* dudav = nullptr;
  UI::IEventUIFrame* frame = nullptr;
  HabitatSaves* habitatSaves = nullptr;
};

TEST_F(SeasonalEvent, PlayInsideTheHabitatOpensItsFormsLevelStartAndATapStartsTheLevel) {
  Enter();
  EventLevelStartTemplates::Register(*manager->popupPrefabGroup);
  int loads = 0;
  Engine::SceneManager::Register("MatchThree", [&](Engine::Scene&) { ++loads; });
  Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
  hub->playerData->SetLives(5);
  ASSERT_TRUE(EventHabitatPlay::Play("DudavOrur"));
  ASSERT_EQ(Opened("Harrowind.TQV.ZelvadorDudavOrurLevelStartPopup"), 1u);
  // The recorded opening, shown for real.
  ZelvadorDudavOrurLevelStartPopup* popup = Open<ZelvadorDudavOrurLevelStartPopup>(dudav->popups.back().args);
  ASSERT_NE(popup, nullptr);
  // Gives the popup frames to set itself up before its event and level data are compared with the
  // event's own.
  runtime.RunFrames(2);
  EXPECT_EQ(popup->tqvEvent.get(), dudav);
  EXPECT_EQ(popup->currentLevelData, dudav->CurrLevelData);
  TapOn(popup->playButton.get());
  // Stops as soon as the scene has loaded; 600 is only the upper limit, and the check after it
  // fails if that is reached.
  runtime.RunUntil([&] { return loads > 0; }, 600);
  EXPECT_EQ(loads, 1);
}

TEST_F(SeasonalEvent, SmallWinStepsPayTheirRowOnTheNextUpdateInside) {
  Enter();
  // Two wins stop short of the row at step 3; the third reaches it and sets the pending mark.
  Win(2);
  EXPECT_FALSE(dudav->IsSmallWin());
  Win(1);
  EXPECT_EQ(Value(EventKeys::ShowSmallWin), "1");
  EXPECT_EQ(dudav->CurrentCount(), 3);
  // No frame is run after this update, so the wait for a free screen must pass at once and the
  // payment must finish within the call. That is why the mark is back at "0" and the lock is free
  // straight away.
  dudav->OnUpdate(frame);
  ASSERT_EQ(dudav->bundleRewards, std::vector<std::string>{"DecorationRewardList"});
  EXPECT_EQ(SentBundle("ParticipantReward"), "EventReward_Small");  // the row of step 3
  EXPECT_EQ(Value(EventKeys::ShowSmallWin), "0");
  EXPECT_FALSE(dudav->IsRunningAnimation);
}

TEST_F(SeasonalEvent, TheLastWinCompletesAndTheNextUpdatesForceCompleteAndGoHome) {
  Enter();
  // Passes the small-win steps first. Their payment and analytics are cleared afterwards, so the
  // checks below see only what the last win causes.
  Win(9);
  dudav->OnUpdate(frame);  // pays step 6
  dudav->bundleRewards.clear();
  sent.clear();
  Win(1);
  EXPECT_EQ(Value(EventKeys::ShowSmallWin), "1");
  EXPECT_TRUE(dudav->IsCompleted());
  const auto names = SentNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"SeasonalEvent_Progress", "SeasonalEvent_Complete"}));

  // Read after the last win and before any update, so the difference below is the cost of the
  // forced completion alone.
  const int32_t coins = dudav->CurrentCount();
  dudav->OnUpdate(frame);  // moves the bar to the end
  dudav->OnUpdate(frame);
  // Lets the completion flow get past its opening delay to the popup, where it stops until the
  // popup is closed.
  runtime.RunFrames(2);
  EXPECT_TRUE(dudav->bundleRewards.empty());  // no small win for the last level
  ASSERT_EQ(Opened("Harrowind.TQV.EpisodeCompletePopup"), 1u);
  EXPECT_EQ(dudav->CurrentCount(), coins - 5);  // the last set's tasks, d3 and d4
  // Firing OnClose releases the first wait; the frames after it carry the flow through the final
  // reward and the way home.
  CloseLast("Harrowind.TQV.EpisodeCompletePopup");
  runtime.RunFrames(10);
  // When the final reward was requested, done was already "1" and the rewarded mark did not exist
  // yet; it turns "1" only through the received callback.
  EXPECT_EQ(dudav->recordAtFinal, (std::vector<std::string>{"1", "(none)", "EventReward_Final"}));
  EXPECT_EQ(Value(EventKeys::Rewarded), "1");
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat("DudavOrur"));
  EXPECT_TRUE(dudav->closingWidgetAnimation);
}

TEST_F(SeasonalEvent, AFullyBuiltHabitatIsStillSavedAndPaid) {
  Enter();
  auto& progress = hub->playerData->HabitatProgress;
  HabitatProgress::Data built;
  // Equal to the habitat's two sets, so the check for fewer completed sets than the habitat has
  // fails and the flow takes its other branch: no tasks added, no charge and no popup, but still
  // one save and the final reward.
  built.SetsCompleted = 2;
  progress.AddHabitatProgress("DudavTown", &built, true);
  Win(10);
  const int32_t coins = dudav->CurrentCount();
  dudav->OnUpdate(frame);
  dudav->OnUpdate(frame);
  runtime.RunFrames(10);
  EXPECT_EQ(Opened("Harrowind.TQV.EpisodeCompletePopup"), 0u);
  EXPECT_EQ(dudav->CurrentCount(), coins);
  EXPECT_EQ(habitatSaves->saves, 1);
  EXPECT_EQ(SentBundle("CompleteHabitat"), "EventReward_Final");
  EXPECT_EQ(Value(EventKeys::Rewarded), "1");
}

TEST_F(SeasonalEvent, TheParticipantRewardWaitsOnlyForAFirstEntryAndAFirstRowWithAnId) {
  Enter();
  // A copy of the table, so that blanking the first row's id does not change the shared tuning
  // data.
  auto table = std::make_shared<DecorationReward>(*TuningData::Instance().Get<DecorationReward>("DecorationReward"));
  dudav->setting->SeasonalReward = table;
  // Entered "0" is too early, "1" is pending and "2" is already paid; the last case has the right
  // mark but an empty id, so there is nothing to give.
  for (const auto& [entered, firstId, pending] :
       {std::tuple{"0", "EventReward_Hammer", false}, {"1", "EventReward_Hammer", true}, {"2", "EventReward_Hammer", false},
        {"1", "", false}}) {
    (*dudav->SaveData())[EventKeys::Enter].SetasString(entered);
    table->Items[0].RewardId = firstId;
    EXPECT_EQ(dudav->HasParticipantReward(), pending) << entered << " " << firstId;
  }
  // Entering again leaves the mark as it is.
  HabitatManager::Instance().ReturnToBack(false);
  // The habitat was left just before, so this is a real second entry; it must not reset or advance
  // the mark.
  dudav->ActivateEvent(false);
  EXPECT_EQ(Value(EventKeys::Enter), "1");
}

TEST_F(SeasonalEvent, SavedProgressSkipsEmptyPiecesAndABuildRewritesIt) {
  Enter();
  (*dudav->SaveData())[EventKeys::Progress].SetasString("d1||d2");
  // "d1||d2" splits into d1, an empty piece and d2; the empty one must not turn into a completed
  // task.
  dudav->ApplyLoadData(false);
  EXPECT_EQ(dudav->habitatProgress.ActionsCompleted, (std::vector<std::string>{"d1", "d2"}));

  Win(4);
  HabitatProgress::Data* record = hub->playerData->HabitatProgress.GetHabitatProgress("DudavTown");
  ASSERT_NE(record, nullptr);
  record->AddCompleted("d1");
  record->AddCompleted("d2");
  record->AddCompleted("d3");
  // Four wins give a count of 4, and d3 costs 4, so the build leaves exactly 0.
  dudav->AddObjectiveCount(-4);
  dudav->SaveHabitatProgress();
  EXPECT_EQ(dudav->CurrentCount(), 0);
  // The saved text is rebuilt from the player's record, so the doubled separator put in above is
  // gone.
  EXPECT_EQ(Value(EventKeys::Progress), "d1|d2|d3");
}

TEST_F(SeasonalEvent, ExpiryShowsTheEndingOnceAndClosingItDeactivatesAndLeaves) {
  Enter();
  Win(2);
  // 29 days of 86400 seconds after the period's start, which is past its end. The two updates that
  // follow must open only one ending popup.
  clock.now = Testing::kPeriodStart + 29 * 86400;
  dudav->OnUpdate(frame);
  dudav->OnUpdate(frame);
  ASSERT_EQ(Opened("Harrowind.TQV.ZelvadorDudavOrurEndingPopup"), 1u);
  CloseLast("Harrowind.TQV.ZelvadorDudavOrurEndingPopup");
  // These marks are checked after the close: the date is zeroed and the other two keys are
  // removed, not just emptied.
  EXPECT_EQ(Value(EventKeys::MarkDate), "0");
  EXPECT_FALSE(dudav->SaveData()->hasKey(EventKeys::No));
  EXPECT_FALSE(dudav->SaveData()->hasKey(EventKeys::loop));
  EXPECT_FALSE(HabitatManager::IsCurrentHabitat("DudavOrur"));
}

// The tables lack one thing the event names: the period stays closed and the record as it was.
class SeasonalEventData : public Testing::EventKindsTest {
 protected:
  void ExpectClosed(const char* rewards, const char* specialLevels, bool habitat, const std::string& lacking) {
    // Capturing begins before Start(), because the message that the period stays closed is looked
    // for among the lines logged from here on.
    Utilities::Testing::TestLogCapture log;
    Testing::PutSchedule("[" + Testing::ScheduleRow(118, "DudavOrur", false) + "]");
    PutTables({{"DecorationRewardList", rewards}, {"SpecialLevels", specialLevels}});
    auto* event = root->AddComponent<RecordedDudavOrur>();
    event->eventType = TQVEventType::DudavOrur;
    // The group id is given in all cases; only the habitat's id and sets are left out when it is
    // meant to be lacking.
    event->eventHabitat.GroupId = "DudavOrur";
    if (habitat) {
      event->eventHabitat.Id = "DudavTown";
      // One set without tasks is enough for the habitat to count as present.
      event->eventHabitat.Sets = {Habitat::HabitatSet{}};
    }
    handler->Loaders.push_back(event);
    Start();
    // rfind with position 0 can match only at the start, so the message has to begin with the name
    // of the lacking piece.
    EXPECT_EQ(event->MissingData().rfind(lacking, 0), 0u) << event->MissingData();
    EXPECT_FALSE(event->IsValid());
    EXPECT_FALSE(event->CheckShowInfoPopup());
    EXPECT_FALSE(event->SaveData()->hasKey(EventKeys::No));  // not renewed
    const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
      return line.message.find("stays closed") != std::string::npos;
    });
    EXPECT_TRUE(logged);
  }
};

// Each case removes one piece and supplies the other two, so the reported text can be traced to
// that piece alone.
TEST_F(SeasonalEventData, NoRewardRows) { ExpectClosed("[]", kSpecialLevels, true, "reward table"); }
TEST_F(SeasonalEventData, NoLevelSet) { ExpectClosed(kRewards, "[]", true, "level set"); }
TEST_F(SeasonalEventData, NoHabitat) { ExpectClosed(kRewards, kSpecialLevels, false, "habitat"); }

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
