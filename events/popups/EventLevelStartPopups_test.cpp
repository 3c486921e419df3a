/*
 * Opens the event popups in a simulated runtime, taps their buttons and checks what reaches the
 * events and the scene loader. The fixture schedules four events and replaces their quits, and in
 * part their attempts and loads, by counters, so a check reads a number instead of a side effect.
 * Popups get their event through a bundle made by With. Time moves only when a case advances it,
 * which lets the cases look just before and just after a delay. A second fixture adds a bonus
 * level's record on top of the first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/popups/EventLevelStartPopups.h"
#include "events/kinds/TQVTreasureHuntEvent.h"
#include "events/popups/EventLevelStartTemplates.h"
#include "events/popups/MordquillTowerLevelStartPopup.h"
#include "events/kinds/TQVClimbPattern.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "events/screens/EventInfoPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "ui/level/start/PreboosterAd.h"
#include "tuning/tables/BonusLevels.h"
#include "ui/framework/popups/MessageBox.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using ::Harrowind::TQV::Testing::LogLines;

// Builds one schedule row. The name and title derive from the type, so "TravelEvent" is titled
// "Tower of TravelEvent"; the fixed dateEnd is what the expiry case later moves the clock past.
std::string WeeklyRow(int32_t id, const std::string& type) {
  return R"({"Id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "nick": ")" + type +
         R"(", "title": "Tower of )" + type + R"(", "actived": true, "rev": 1, "startLevel": 0,
      "dateStart": "2027-01-01T00:00:00Z", "dateEnd": "2028-01-01T00:00:00Z", "loop": true, "period": "excluded",
      "t_limits": "days", "timeLimits": 7, "t_period": "days", "timePeriod": 7})";
}

constexpr const char* kRewards = R"([
  {"RewardId": "EventReward_Small", "idx": 0, "step": 5, "group": "tower"},
  {"RewardId": "EventReward_Final", "idx": 1, "step": 10, "group": "tower", "weights": [80, 20]},
  {"RewardId": "EventReward_Final", "idx": 3, "step": 10, "group": "travel", "weights": [80, 20]}])";
constexpr const char* kTowerLevels =
    R"([{"eventType": "MordquillTower", "steps": 10, "levels": ["1","2","3","4","5","6","7","8","9","10"]}])";

// Counts the level quits the popups ask for.
template <typename Base>
class Quitting : public Base {
 public:
  // Raised in place of the kind's own quit, which does not run, so the event stays as it was for
  // the next popup.
  int quits = 0;
  void OnLevelQuit(const ArgBundle* = nullptr) override { ++quits; }
};

// The treasure hunt itself, its level load counted instead of made.
class CountingHunt : public TQVTreasureHuntEvent {
 public:
  // Quits and loads are only counted, while an attempt is counted and then passed on.
  int quits = 0;
  int attempts = 0;
  int loads = 0;
  void OnLevelQuit(const ArgBundle* = nullptr) override { ++quits; }
  // The real attempt still runs, because the dig case checks that attemptRemains drops.
  void OnLevelAttempt(const ArgBundle* args = nullptr) override {
    ++attempts;
    TQVTreasureHuntEvent::OnLevelAttempt(args);
  }
  void OnPreUpdate(UI::IEventUIFrame*, Option) override {}
  void OnPostUpdate(UI::IEventUIFrame*, Option) override {}
  bool NextStep() override { return false; }

 protected:
  // The hunt's loads end here and never reach the scene loader, so they have to be read from this
  // counter and not from the fixture's.
  void LoadLevel() override { ++loads; }
};

// The trophy-room kinds as the popups see them: time-based events of the type.
class StandInClimb : public TQVTimeBaseRandomLevelEvent {
 public:
  int quits = 0;
  int attempts = 0;
  void OnLevelQuit(const ArgBundle* = nullptr) override { ++quits; }
  void OnLevelAttempt(const ArgBundle* = nullptr) override { ++attempts; }
  void OnPreUpdate(UI::IEventUIFrame*, Option) override {}
  void OnPostUpdate(UI::IEventUIFrame*, Option) override {}
  bool NextStep() override { return false; }
};

// Sets up the events, the popup templates and the scenes in the order they depend on each other:
// schedule and tables first, then the events, then Start, then activation.
class EventLevelStartPopups : public Testing::EventKindsTest {
 protected:
  EventLevelStartPopups() {
    // The rows must be in place before the events below are started and verified against them.
    Testing::PutSchedule("[" + WeeklyRow(120, "MordquillTower") + "," + WeeklyRow(117, "TravelEvent") + "," +
                         WeeklyRow(118, "TrophyRoomClimb") + "," + WeeklyRow(119, "TreasureHunt") + "]");
    PutTables({{"TrophyRoomRewardList", kRewards},
               {"SpecialLevels", kTowerLevels},
               {"TrophyRoomLevelListSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelListSets")},
               {"TrophyRoomLevelTypeSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelTypeSets")}});
    tower = root->AddComponent<Quitting<TQVMordquillTowerEvent>>();
    tower->eventType = TQVEventType::MordquillTower;
    travel = root->AddComponent<Quitting<TQVTravelEvent>>();
    travel->eventType = TQVEventType::TravelEvent;
    trophy = StandIn(TQVEventType::TrophyRoomClimb);
    hunt = root->AddComponent<CountingHunt>();
    hunt->eventType = TQVEventType::TreasureHunt;
    hunt->SetmaxStep(10);
    // The handler needs its list of events before Start runs.
    handler->Loaders = {tower, travel, trophy, hunt};
    Start();
    trophy->VerifyValid(true);
    hunt->VerifyValid(true);
    ClimbPattern::Activate(*trophy, false);
    hunt->ActivateEvent(false);
    // Set again after activation, so the cases begin with ten steps whatever activation left
    // behind.
    trophy->SetmaxStep(10);
    // The out-of-digs popup is replaced by a plain counting one; the cases need only the bundle it
    // receives.
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "OutofDigsPopup",
                                  [] { return UISystem::Testing::BuildCountingPopup<UISystem::Testing::CountingPopup>("OutofDigsPopup"); });
    EventLevelStartTemplates::Register(*manager->popupPrefabGroup);
    // Entering the match scene is what counts as a level load. The loading scene has to exist on
    // the way there but does nothing.
    Engine::SceneManager::Register("MatchThree", [this](Engine::Scene&) { ++loads; });
    Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
    // Lives must be left, or a play tap would stop at the lives check before it loads anything.
    hub->playerData->SetLives(5);
  }

  // The event is stored under its base type, and each popup narrows it to its own kind. That lets
  // a case hand a popup the wrong event on purpose.
  static std::shared_ptr<ArgBundle> With(TQVBaseEvent* event) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(event));
    return args;
  }
  StandInClimb* StandIn(TQVEventType type) {
    auto* event = root->AddComponent<StandInClimb>();
    event->eventType = type;
    event->SetmaxStep(10);
    return event;
  }
  // Advances time and then runs a few frames, so that a closing popup finishes its animation and
  // is really destroyed before it is checked.
  void Settle(double seconds = 2.0) {
    runtime.AdvanceTime(seconds);
    runtime.RunFrames(5);
  }

  Quitting<TQVMordquillTowerEvent>* tower = nullptr;
  Quitting<TQVTravelEvent>* travel = nullptr;
  StandInClimb* trophy = nullptr;
  CountingHunt* hunt = nullptr;
  // Counts match scenes entered through the scene loader. The hunt keeps a separate counter of the
  // same name.
  int loads = 0;
};

TEST_F(EventLevelStartPopups, TheTowerIsDrawnForTheEventAndClimbsOnceASecondAfterOpeningOnlyAfterAWin) {
  // Twelve steps rather than ten, so the drawn tower must follow the event and not a fixed size.
  tower->SetmaxStep(12);
  const int32_t before = tower->currStep();
  const auto showTower = [this](bool afterAWin) {
    auto args = With(tower);
    if (afterAWin) args->PutBool("nextStep", true);
    return OpenSettled<MordquillTowerLevelStartPopup>(args);
  };
  // Runs fewer frames than Settle, because the checks below sit close to the one-second mark.
  const auto wait = [this](double seconds) {
    runtime.AdvanceTime(seconds);
    runtime.RunFrames(2);
  };
  auto* fromInfo = showTower(false);
  ASSERT_NE(fromInfo, nullptr);
  ASSERT_NE(fromInfo->towerView, nullptr);
  EXPECT_EQ(fromInfo->towerView->Tower->childCount(), 2 + 2 + 1) << "two full floors of the event's twelve levels";
  // Three seconds are well past the climb's delay, so an unchanged step shows that opening without
  // "nextStep" never climbs.
  Settle(3.0);
  EXPECT_EQ(tower->currStep(), before);
  // Destroyed directly instead of tapped closed, so no quit is counted; the single quit expected
  // at the end comes from the close button alone.
  Engine::Object::Destroy(fromInfo->gameObject());
  wait(0.0);

  auto* popup = showTower(true);
  ASSERT_NE(popup, nullptr);
  // 0.7 s is before the climb and the further 0.5 s passes it, which brackets the one-second delay
  // from both sides.
  wait(0.7);
  EXPECT_EQ(tower->currStep(), before);
  wait(0.5);
  EXPECT_EQ(tower->currStep(), before + 1);
  // Time goes on after the climb to show that it happens once and does not repeat.
  Settle(3.0);
  EXPECT_EQ(tower->currStep(), before + 1);
  Engine::Object::Destroy(popup->gameObject());
  wait(0.0);

  // Closed just before the second is up, the popup has let go of its event while it closes: the
  // tower stays.
  auto* closed = showTower(true);
  ASSERT_NE(closed, nullptr);
  // The tap falls just before the second is up and the closing animation runs past it, so a climb
  // that still held its event would show in the step.
  wait(0.85);
  TapOn(closed->closeButton.get());
  Settle(3.0);
  EXPECT_EQ(tower->quits, 1);
  // The one step gained belongs to the second popup; the one closed early added none.
  EXPECT_EQ(tower->currStep(), before + 1);
}

TEST_F(EventLevelStartPopups, PlayLoadsTheEventLevelOnceAndRetryTextTouchesOnlyTheActivePlayText) {
  auto args = With(travel);
  args->PutBool("TryAgain", true);
  auto* popup = OpenSettled<TravelEventLevelStartPopup>(args);
  ASSERT_NE(popup, nullptr);
  // Counts the active captions as well as comparing their texts, since a popup with no active
  // caption would pass the text checks alone.
  int active = 0;
  for (const auto& text : popup->playText) {
    if (text->gameObject()->activeSelf()) {
      ++active;
      EXPECT_EQ(text->text, "Try Again");
    } else {
      EXPECT_NE(text->text, "Try Again");
    }
  }
  EXPECT_EQ(active, 1);
  TapOn(popup->playButton.get());
  // The second tap comes while the popup is closing and must find no listener left.
  TapOn(popup->playButton.get());
  runtime.RunUntil([&] { return loads > 0; }, 600);
  // The extra frames give a second load time to appear before the count is read.
  runtime.RunFrames(30);
  EXPECT_EQ(loads, 1);
}

TEST_F(EventLevelStartPopups, AnEndedPeriodClosesThePopupShowsTheExpiredBoxAndLoadsNothing) {
  auto* popup = OpenSettled<MordquillTowerLevelStartPopup>(With(tower));
  ASSERT_NE(popup, nullptr);
  // The popup destroys itself, so it is watched through a Ref, which turns false when the object
  // is gone.
  const Engine::Ref<MordquillTowerLevelStartPopup> ref(popup);
  // The clock moves only after the popup is open: the event was valid at opening and the ended
  // period is met at the play tap.
  clock.now = Testing::kPeriodStart + 400 * 86400;  // past the row's end
  TapOn(popup->playButton.get());
  Settle();
  EXPECT_FALSE(ref);
  const auto boxes = Engine::Object::FindObjectsOfType<MessageBox>(false);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->info->text, "Event Date is expired!!");
  EXPECT_EQ(boxes[0]->yesButtonText->text, "Quit Event");
  // Waits once more with the box still open, so a late load would be caught.
  Settle();
  EXPECT_EQ(loads, 0);
}

TEST_F(EventLevelStartPopups, ClosingAsksTheClimbsAndTheHuntToQuitButNotTheLoopOrTheSeasons) {
  auto* seasonal = root->AddComponent<Quitting<TQVDudavOrur>>();
  seasonal->eventType = TQVEventType::DudavOrur;
  auto* loop = root->AddComponent<Quitting<TQVEndGameLoop>>();
  loop->eventType = TQVEventType::EndGameLoop;
  struct Case {
    std::string name;
    std::function<UISystem::UIBasePopup*()> open;
    // The counter is read through a function, because it has to be looked up after the popup has
    // closed and not when the table is built.
    std::function<int()> quits;
    int expected;
  };
  const std::vector<Case> cases = {
      {"tower", [&] { return OpenSettled<MordquillTowerLevelStartPopup>(With(tower)); }, [&] { return tower->quits; }, 1},
      {"travel", [&] { return OpenSettled<TravelEventLevelStartPopup>(With(travel)); }, [&] { return travel->quits; }, 1},
      {"trophy", [&] { return OpenSettled<TrophyRoomLevelStartPopup>(With(trophy)); }, [&] { return trophy->quits; }, 1},
      {"hunt", [&] { return OpenSettled<TreasureHuntLevelStartPopup>(With(hunt)); }, [&] { return hunt->quits; }, 1},
      {"seasonal", [&] { return OpenSettled<ZelvadorDudavOrurLevelStartPopup>(With(seasonal)); }, [&] { return seasonal->quits; }, 0},
      {"loop", [&] { return OpenSettled<EndGameLoopLevelStartPopup>(With(loop)); }, [&] { return loop->quits; }, 0},
  };
  for (const Case& c : cases) {
    UISystem::UIBasePopup* popup = c.open();
    ASSERT_NE(popup, nullptr) << c.name;
    const Engine::Ref<UISystem::UIBasePopup> ref(popup);
    TapOn(popup->closeButton.get());
    Settle();
    EXPECT_FALSE(ref) << c.name;
    EXPECT_EQ(c.quits(), c.expected) << c.name;
  }
  // Six popups were opened and closed by now, and none of them may have started a level.
  EXPECT_EQ(loads, 0);
}

TEST_F(EventLevelStartPopups, EachPopupNamesItsAdvertPlacementAndOffersOnceTheStepFailedOftenEnough) {
  PutTables({{"DwimbleWheelAppearTrophy", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/DwimbleWheelAppearTrophy")},
             {"DwimbleWheelAppearEGL", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/DwimbleWheelAppearEGL")}});
  // Adverts are made ready for all three placements, so readiness cannot be the reason an offer
  // stays hidden.
  for (const char* placement : {PreboosterAd::PreLevelBoosterTrophyRoom, PreboosterAd::PreLevelBoosterEGL,
                                PreboosterAd::PreLevelBoosterSeasonal})
    adReady[placement] = true;
  auto* seasonal = root->AddComponent<Quitting<TQVDudavOrur>>();
  seasonal->eventType = TQVEventType::DudavOrur;
  // The seasonal stand-in plays any event level the fixture's climbs hold.
  for (TQVTimeBaseRandomLevelEvent* event : std::initializer_list<TQVTimeBaseRandomLevelEvent*>{trophy, tower, travel})
    if (!seasonal->CurrLevelData) seasonal->CurrLevelData = event->CurrLevelData;
  ASSERT_TRUE(seasonal->CurrLevelData);
  auto* loop = root->AddComponent<Quitting<TQVEndGameLoop>>();
  loop->eventType = TQVEventType::EndGameLoop;
  struct Case {
    std::string name;
    std::function<LevelStartPopup*()> open;
    TQVTimeBaseEvent* event;
    std::string placement;
    // Tells whether the popup is expected to show its offer after enough failures.
    bool offers;
  };
  const std::vector<Case> cases = {
      {"trophy", [&] { return OpenSettled<TrophyRoomLevelStartPopup>(With(trophy)); }, trophy, PreboosterAd::PreLevelBoosterTrophyRoom, true},
      {"travel", [&] { return OpenSettled<TravelEventLevelStartPopup>(With(travel)); }, travel, PreboosterAd::PreLevelBoosterTrophyRoom, true},
      {"seasonal", [&] { return OpenSettled<ZelvadorDudavOrurLevelStartPopup>(With(seasonal)); }, seasonal,
       PreboosterAd::PreLevelBoosterSeasonal, true},
      {"loop", [&] { return OpenSettled<EndGameLoopLevelStartPopup>(With(loop)); }, loop, PreboosterAd::PreLevelBoosterEGL, true},
      {"tower", [&] { return OpenSettled<MordquillTowerLevelStartPopup>(With(tower)); }, tower, PreboosterAd::PreLevelBooster, false},
  };
  for (const Case& c : cases) {
    // Failure counts outlive a popup, so each case starts from none.
    SmartHint::ClearAll();
    // The popup is opened twice: first without failures, when the offer must stay hidden, then
    // with three of them.
    for (const bool failedEnough : {false, true}) {
      // Every shipped threshold of a first step is 3 or less for a player who never paid.
      SmartHint::SaveData* fails = SmartHint::GetData(c.event->eventType);
      // Failures are stored under currStep() + 1, the same number the popups pass to the advert
      // check; a different step would leave the offer hidden.
      if (failedEnough && fails != nullptr)
        for (int i = 0; i < 3; ++i) fails->IncreaseFailureLevel(c.event->currStep() + 1);
      LevelStartPopup* popup = c.open();
      ASSERT_NE(popup, nullptr) << c.name;
      // Only a case that expects no offer may lack the advert widget. It is still closed before
      // the next round.
      if (!popup->preboosterAd) {
        EXPECT_FALSE(c.offers) << c.name;
        TapOn(popup->closeButton.get());
        Settle();
        continue;
      }
      // The placement is checked on both rounds, because it is set before the check and so is
      // there even while the offer is hidden.
      EXPECT_EQ(popup->preboosterAd->AdPlacementName(), c.placement) << c.name;
      EXPECT_EQ(popup->preboosterAd->gameObject()->activeSelf(), failedEnough && c.offers) << c.name << " " << failedEnough;
      // Only the climbs hand the offer their event, which then names the advert's analytics.
      EXPECT_EQ(popup->preboosterAd->HasTQVEvent(), failedEnough && (c.name == "trophy" || c.name == "travel")) << c.name;
      TapOn(popup->closeButton.get());
      Settle();
    }
  }
  // Leaves no failure counts behind for the cases that run afterwards.
  SmartHint::ClearAll();
}

TEST_F(EventLevelStartPopups, APopupWithoutItsKindOfEventClosesAtOnceAndLoadsNothing) {
  LogLines log;
  // Two ways to have no usable event: no bundle at all, and a travel event given to the
  // trophy-room popup. Each must log one refusal, hence the count of 2.
  const Engine::Ref<UISystem::UIBasePopup> none(OpenSettled<MordquillTowerLevelStartPopup>(nullptr));
  const Engine::Ref<UISystem::UIBasePopup> other(OpenSettled<TrophyRoomLevelStartPopup>(With(travel)));
  Settle();
  EXPECT_FALSE(none);
  EXPECT_FALSE(other);
  EXPECT_EQ(log.Count("no event of its kind"), 2);
  EXPECT_EQ(loads, 0);
}

TEST_F(EventLevelStartPopups, ClimbBannersAndStepText) {
  struct Case {
    int32_t maxStep;
    int32_t banner;
  };
  // 8 steps take the next larger banner of 10, while 12 gets none although a 15 exists.
  for (const Case& c : std::vector<Case>{{5, 5}, {8, 10}, {10, 10}, {15, 15}, {12, 0}})
    EXPECT_EQ(EventLevelStart::BannerSize(c.maxStep), c.banner) << c.maxStep;

  using M = EventLevelStart::StepMark;
  // A 10-step climb at its fourth level: three ticked, the fourth next, the rest open.
  const auto marks = EventLevelStart::StepMarks(4, 10, 9);
  const std::vector<M> expected = {M::Complete, M::Complete, M::Complete, M::Next, M::InComplete,
                                   M::InComplete, M::InComplete, M::InComplete, M::InComplete};
  ASSERT_EQ(marks.size(), expected.size());
  for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(marks[i], expected[i]) << i;
  // On the last level none is next; an 8-step climb leaves the larger banner's last item as designed.
  for (const auto& mark : EventLevelStart::StepMarks(10, 10, 9)) EXPECT_EQ(mark, M::Complete);
  // Eight steps on nine items: the item at index 8 gets no mark at all, which is different from an
  // incomplete one.
  EXPECT_FALSE(EventLevelStart::StepMarks(3, 8, 9)[8].has_value());

  // Twelve steps have no banner, so the popup must fall back to text. The step shown counts from
  // one, so currStep 2 reads as step 3.
  trophy->SetmaxStep(12);
  trophy->SetcurrStep(2);
  auto* popup = OpenSettled<TrophyRoomLevelStartPopup>(With(trophy));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->trophyBanner, nullptr);
  EXPECT_EQ(popup->eventStepText->text, "Step 3/12");
}

TEST_F(EventLevelStartPopups, TheHuntDigsOnceAndLoadsAfterTheDigOrSendsThePlayerForDigs) {
  // Subtracting the current count brings the digs to 0, whatever activation gave.
  hunt->AddAttempttCount(-hunt->attemptRemains);
  auto* popup = OpenSettled<TreasureHuntLevelStartPopup>(With(hunt));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->attemptRemainsText->text, "0");
  TapOn(popup->playButton.get());
  runtime.RunFrames(3);
  // Without digs the press must not count as an attempt, and the popup on top must hold the very
  // same bundle, not a copy.
  EXPECT_EQ(hunt->attempts, 0);
  EXPECT_EQ(manager->OPEN_DIALOGS.back().popup->argBundle, popup->argBundle);
  Engine::Object::Destroy(manager->OPEN_DIALOGS.back().popup->gameObject());
  runtime.RunFrames(2);
  // The out-of-digs popup got this popup's bundle: its refresh shows the new count.
  hunt->AddAttempttCount(3);
  const auto refresh = popup->argBundle->GetListner("Refresh");
  ASSERT_TRUE(refresh);
  refresh(*popup->argBundle);
  EXPECT_EQ(popup->attemptRemainsText->text, "3");

  TapOn(popup->playButton.get());
  // The second press must cost nothing: 3 digs become 2.
  TapOn(popup->playButton.get());
  EXPECT_EQ(hunt->attempts, 1);
  EXPECT_EQ(hunt->attemptRemains, 2) << "one dig a press";
  // The dig plays 0.8 s; the level loads a second after it has ended.
  const float pressed = Engine::Time::time();
  runtime.RunUntil([&] { return hunt->loads > 0; }, 600);
  // 0.8 s of digging and 1 s of waitTime make 1.8 s; the tolerance leaves room for whole frames.
  EXPECT_NEAR(Engine::Time::time() - pressed, 1.8f, 0.1f);
  EXPECT_EQ(hunt->loads, 1);
}

TEST_F(EventLevelStartPopups, LevelPlaysTrophyRoomPopupCarriesTheEventAndGoesOnWithTheLoadedLevel) {
  auto args = With(trophy);
  args->PutBool("StartLevelCustom", true);
  int played = 0;
  args->AddListner("OnPlay", [&](const ArgBundle&) { ++played; });
  int published = 0;
  // Subscribed before the popup opens, because the message is sent while it is being filled.
  auto token = Rx::MessageBroker::Default().Receive<OnTrophyRoomLevelStart>().Subscribe(
      [&](const OnTrophyRoomLevelStart&) { ++published; });
  auto* popup = OpenSettled<TrophyRoomLevelStartPopup>(args);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->tqvEvent.get(), trophy);
  // An ended period would also stop the play tap, so it is ruled out first and the remaining time
  // is printed if it fails.
  EXPECT_FALSE(trophy->IsInvalidPeriod()) << trophy->TimeSeconds();
  EXPECT_EQ(published, 1);
  TapOn(popup->playButton.get());
  Settle();
  EXPECT_EQ(played, 1);
  EXPECT_EQ(loads, 0);  // the level is already loaded behind it
  // The handler refers to a local counter, while the default broker lives on after this case, so
  // the subscription has to end here.
  token.Dispose();
}

TEST_F(EventLevelStartPopups, TheTrophyFailPopupCountsDownToTheStepFallenBackTo) {
  struct Case {
    int32_t curr, next;
    std::vector<std::string> shown;  // at 0, 0.5 s and 1.4 s, and later
  };
  // From 7 to 5 the text changes at 0.45 s and 1.35 s, just before the samples at 0.5 s and 1.4 s,
  // and then rests. From 4 to 6 there is nothing to count down, so the text never changes.
  const std::vector<Case> cases = {{7, 5, {"Step 7/10", "Step 6/10", "Step 5/10", "Step 5/10"}},
                                   {4, 6, {"Step 4/10", "Step 4/10", "Step 4/10", "Step 4/10"}}};
  for (const Case& c : cases) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("maxStep", 10);
    args->PutInt("currStep", c.curr);
    args->PutInt("nextStep", c.next);
    // Opened without settling: waiting for the opening to finish could use up the first change
    // before the starting text is read.
    auto* popup = Open<TrophyRoomLevelFailPopup>(args);
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(1);
    std::vector<std::string> shown{popup->eventStepText->text};
    // These are steps of time and not moments: the samples fall at 0.5 s, 1.4 s and 3.4 s.
    for (double at : {0.5, 0.9, 2.0}) {
      runtime.AdvanceTime(at);
      runtime.RunFrames(1);
      shown.push_back(popup->eventStepText->text);
    }
    EXPECT_EQ(shown, c.shown) << c.curr;
    Engine::Object::Destroy(popup->gameObject());
    runtime.RunFrames(2);
  }
}

// ---- the bonus level

class BonusLevelPopups : public EventLevelStartPopups {
 protected:
  // Builds the record by hand and imports the level by name. If the level list is missing, it
  // imports null, and the first bonus case stops at its check of levelData().
  BonusLevelPopups() {
    EventInfoTemplates::Register(*manager->popupPrefabGroup);
    record.Id = 3;
    record.levelId = 6;
    record.levelName = "Level0002";
    const auto levels = TuningData::Instance().Get<LevelList>();
    record.Import<BonusLevels::Data>(levels ? levels->GetLevelDataByName("Level0002") : nullptr);
  }
  std::shared_ptr<ArgBundle> WithRecord() const {
    auto args = std::make_shared<ArgBundle>();
    // Stored as a CustomLevel::Info under "LevelInfo", the type and key the start popup asks for.
    args->PutObject("LevelInfo", record, true);
    return args;
  }
  template <typename P>
  std::vector<P*> Showing() const {
    return Engine::Object::FindObjectsOfType<P>(false);
  }

  CustomLevel::Info record;
};

TEST_F(BonusLevelPopups, TheInfoButtonSwapsInTheInfoPopupWhoseCloseReopensTheSameLevelAndPlayLoadsIt) {
  // Without a level in the record the comparisons below would pass on two nulls.
  ASSERT_TRUE(record.levelData());
  auto* popup = OpenSettled<BonusLevelStartPopup>(WithRecord());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->currentLevelData, record.levelData());
  EXPECT_TRUE(LevelHelper::IsCurrentBonusLevelData());
  // The banner names the bonus level, not the next main level.
  ASSERT_NE(popup->CurrlevelBanner(), nullptr);
  const TitleBanner* banner = popup->CurrlevelBanner()->GetComponent<TitleBanner>();
  ASSERT_TRUE(banner && banner->levelNumber);
  EXPECT_EQ(banner->levelNumber->text, "Bonus Level");
  // Taken before the info button is tapped, since this popup will be destroyed and its raw pointer
  // must not be used afterwards.
  const Engine::Ref<BonusLevelStartPopup> first(popup);

  TapOn(popup->infoBtn.get());
  Settle();
  EXPECT_FALSE(first);
  auto infos = Showing<BonusLevelInfoPopup>();
  ASSERT_EQ(infos.size(), 1u);
  TapOn(infos[0]->closeButton.get());
  Settle();
  EXPECT_TRUE(Showing<BonusLevelInfoPopup>().empty());
  auto again = Showing<BonusLevelStartPopup>();
  ASSERT_EQ(again.size(), 1u);
  // The popup that came back is a new object, so its id and level show that the record travelled
  // through the info popup's close callback.
  ASSERT_TRUE(again[0]->bonusLevelInfo);
  EXPECT_EQ(again[0]->bonusLevelInfo->Id, 3);
  EXPECT_EQ(again[0]->currentLevelData, record.levelData());
  // Going to the info popup and back must not start a level.
  EXPECT_EQ(loads, 0);

  TapOn(again[0]->playButton.get());
  TapOn(again[0]->playButton.get());
  runtime.RunUntil([&] { return loads > 0; }, 600);
  runtime.RunFrames(30);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(hub->CurrentActiveLevel(), record.levelData());
}

TEST_F(BonusLevelPopups, PlayFromTheInfoPopupLoadsTheLevelWithoutBringingBackTheStartPopup) {
  auto* popup = OpenSettled<BonusLevelStartPopup>(WithRecord());
  ASSERT_NE(popup, nullptr);
  TapOn(popup->infoBtn.get());
  Settle();
  auto infos = Showing<BonusLevelInfoPopup>();
  ASSERT_EQ(infos.size(), 1u);
  TapOn(infos[0]->playButton.get());
  Settle();
  // Checked right after the info popup closes and again once the level has loaded, because its
  // close callback is what would bring the start popup back.
  EXPECT_TRUE(Showing<BonusLevelStartPopup>().empty());
  runtime.RunUntil([&] { return loads > 0; }, 600);
  runtime.RunFrames(30);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(Showing<BonusLevelStartPopup>().empty());
}

TEST_F(BonusLevelPopups, WithoutARecordTheStartPopupClosesAndTheMenusInfoPopupLoadsTheRecordItself) {
  LogLines log;
  // Without a bundle the popup logs its warning once and closes by itself, so it is held by a Ref
  // and not used directly.
  const Engine::Ref<BonusLevelStartPopup> none(OpenSettled<BonusLevelStartPopup>(nullptr));
  Settle();
  EXPECT_FALSE(none);
  EXPECT_EQ(log.Count("no bonus level under LevelInfo"), 1);
  EXPECT_EQ(loads, 0);

  // The menu opens the info popup alone for a bonus level of id 0: no "PlayLevel", only the record.
  auto* info = OpenSettled<BonusLevelInfoPopup>(WithRecord());
  ASSERT_NE(info, nullptr);
  // No "PlayLevel" listener is in this bundle, so the info popup has to load the level from the
  // record alone.
  TapOn(info->playButton.get());
  runtime.RunUntil([&] { return loads > 0; }, 600);
  runtime.RunFrames(30);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(hub->CurrentActiveLevel(), record.levelData());
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
