/*
 * Drives the collect-objective rail on a headless runtime: step rows and a schedule go into the
 * tuning store, the manager loads them, and the tests call the counting, commit and step methods
 * directly, then read the step, the save record and the log. The fixtures stack: Rail wires the
 * event objects, RailPresentation adds the widget with its bar and a bundle lookup, and RailInfo
 * adds the info popup. Step rows and extra event components have to be in place before Start(),
 * because that is where the events load. The first two tests stand apart and check the plain
 * objective and the habitat receiver without a fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "events/engine/RewardHelper.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/WidgetCollectObjective.h"
#include "events/popups/CollectObjectiveInfoPopup.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "events/kinds/TQVObjective.h"
#include "events/kinds/TQVOverrideObjectiveEvent.h"
#include "foundation/core/TestLogCapture.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/player/Bundle.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/RewardTableRegistration.h"
#include "models/habitats/HabitatsService.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using MatchThree::PuzzlePiece;
using Testing::EventClock;
using Testing::RecordWrites;

constexpr int64_t kStart = 1709251200;  // 2024-03-01 00:00 UTC

// The idx values follow list order from 0. These goals are running totals: with 5, 10 and 20,
// progress 19 has reached two tiers. The rail's own rows differ, since each of those counts its
// goal from the start of its step.
TQVObjective::Steps Steps(std::initializer_list<int32_t> goals) {
  TQVObjective::Steps steps;
  int32_t idx = 0;
  for (int32_t goal : goals) {
    EventRewardStepItem row;
    row.idx = idx++;
    row.step = goal;
    steps.Items.push_back(row);
  }
  return steps;
}

// A tier is the number of goals reached, with the goal itself included: 4 gives 0, 5 gives 1, and
// 99 stays at 3 because there are only three rows.
TEST(TQVObjective, TiersCommitsAndHabitatActions) {
  TQVObjective objective(TQVEventType::Halloween, Steps({5, 10, 20}));
  for (const auto& [progress, tier] : {std::pair{4, 0}, {5, 1}, {19, 2}, {20, 3}, {99, 3}})
    EXPECT_EQ(objective.FindTierByNum(progress), tier) << progress;

  // Before a step is chosen the count and the goal are both 0, and that must not pass as a
  // finished step.
  EXPECT_FALSE(objective.IsSuccess());  // goal 0
  EXPECT_EQ(objective.CommitObjectives(), 0);
  EXPECT_FALSE(objective.IsDirty);
  // A commit returns the amount it moved and empties the gathered count: 7 go from accquiredCount
  // to count. The empty commit above moved nothing, so it left IsDirty unset.
  objective.AddCollectCount(7);
  EXPECT_EQ(objective.concurrentCount(), 7);
  EXPECT_EQ(objective.CommitObjectives(), 7);
  EXPECT_TRUE(objective.IsDirty);
  EXPECT_EQ(objective.count, 7);
  EXPECT_EQ(objective.accquiredCount, 0);

  // UpdateNext takes a zero-based row index. Index 3 is past the three rows, so it is refused, and
  // goal and reward stay on row 1.
  ASSERT_TRUE(objective.UpdateNext(1));
  EXPECT_EQ(objective.goal, 10);
  EXPECT_FALSE(objective.UpdateNext(3));
  EXPECT_EQ(objective.goal, 10);
  EXPECT_EQ(objective.reward, &objective.list.Items[1]);

  // One call can complete several tiers: 12 passes both 5 and 10, so two actions are added, named
  // by the id and a one-based tier. The result tells whether something new was added, which is why
  // the same 12 returns false the second time.
  TQVHabitatObjective serum(TQVEventType::EndGameLoop, "serum", Steps({5, 10, 20}));
  EXPECT_FALSE(serum.UpdateActionCompleted(3));
  EXPECT_TRUE(serum.UpdateActionCompleted(12));
  EXPECT_FALSE(serum.UpdateActionCompleted(12));
  EXPECT_EQ(serum.habitatProgress.ActionsCompleted, (std::vector<std::string>{"serum T1", "serum T2"}));
  EXPECT_EQ(serum.habitatProgress.SetsCompleted, 2);
}

TEST(TQVHabitatReceiver, MarksEnteringAndLeavingItsGroupOnly) {
  Engine::HeadlessRuntime runtime;
  VariantDataSet record("TQV-EndGameLoop");
  int calls = 0;
  auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<TQVHabitatReceiver>();
  receiver->Register("EGL", &record, [&calls] { ++calls; });
  Habitat egl, other, third;
  egl.GroupId = "EGL";
  other.GroupId = "SEA";
  third.GroupId = "SKY";
  auto& broker = Rx::MessageBroker::Default();
  // Neither side of this move belongs to the EGL group, so the record must not even gain the key
  // and the callback must stay silent.
  broker.Publish(HabitatManager::Transition{other, third});
  EXPECT_FALSE(record.hasKey("cmap"));
  EXPECT_EQ(calls, 0);
  // The transition is filled as from, then to: entering the group writes "1" and leaving it writes
  // "0". The callback runs once for each of the two writes.
  broker.Publish(HabitatManager::Transition{other, egl});
  EXPECT_EQ(record["cmap"].asString(), "1");
  broker.Publish(HabitatManager::Transition{egl, other});
  EXPECT_EQ(record["cmap"].asString(), "0");
  EXPECT_EQ(calls, 2);
}

// The rail on the event system's object, with the schedule row and the steps in the store.
class Rail : public ::testing::Test {
 protected:
  // The habitat manager answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IHabitats> habitatsPort{std::make_shared<Harrowind::TQV::HabitatsService>()};
  // The runtime, clock and recorders are declared further down, but as members they are all
  // constructed before this body runs, so it can already create game objects.
  Rail() {
    // Row 31 only schedules the Easter egg. Its component is not created here; a test that wants
    // it running adds it to the root and to Loaders before Start().
    Testing::PutSchedule(R"([{"Id": 30, "type": "CollectObjective", "nick": "rail", "title": "rail_title", "actived": true, "rev": 1,
        "dateStart": "2024-03-01T00:00:00Z", "dateEnd": "2030-01-01T00:00:00Z", "loop": true, "period": "excluded",
        "t_limits": "days", "timeLimits": 7, "t_period": "days", "timePeriod": 7},
        {"Id": 31, "type": "EasterEgg", "nick": "egg", "title": "egg_title", "actived": true, "rev": 1,
        "dateStart": "2024-03-01T00:00:00Z", "dateEnd": "2030-01-01T00:00:00Z", "loop": true, "period": "excluded",
        "t_limits": "days", "timeLimits": 7, "t_period": "days", "timePeriod": 7}])");
    // Two blue steps followed by a green one give both kinds of step change: the first keeps the
    // objective type, the second switches it.
    PutSteps(R"([{"RewardId": "a", "ObjectiveItem": "BlueTile", "GoalName": "Blue", "TypeName": "p", "Goal": 30},
                 {"RewardId": "b", "ObjectiveItem": "BlueTile", "GoalName": "Blue", "TypeName": "p", "Goal": 20},
                 {"RewardId": "c", "ObjectiveItem": "GreenTile", "GoalName": "Green", "TypeName": "p", "Goal": 10}])");
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    // The handler link and the loader list are set by hand here, ahead of the Initialize call in
    // Start().
    manager->eventHandler = handler;
    rail = root->AddComponent<TQVCollectObjectiveEvent>();
    handler->Loaders.push_back(rail);
    // The hook reads the level field at the time of each call, so a test changes the active level
    // just by assigning the field.
    LevelHelper::SetCurrentActiveLevelHook([this] { return level; });
  }
  // The loaded flag and the level hook are static and outlive the fixture. The hook captures this,
  // so leaving it set would let a later test call into a destroyed object.
  ~Rail() override {
    TQVEventManager::IsLoaded = false;
    LevelHelper::SetCurrentActiveLevelHook(nullptr);
  }
  // Tests call this again after the constructor has put its own rows; a table fetched afterwards
  // holds the newest set. The rail picks rows up on loading, so a test that wants it to run on
  // them calls this before Start().
  void PutSteps(const std::string& json) {
    RegisterRewardTables(TuningData::Instance());
    TuningData::Instance().Load(TitleDataMap{{"CollectObjectivesRewardList", json}}, false);
  }
  // The ASSERT leaves only this helper; after a failure here the calling test still continues.
  void Start() {
    manager->Initialize();
    TQVEventManager::ApplyLoadData();
    ASSERT_NE(rail->CurrentStep(), nullptr);
  }
  // The level stays in force until the next assignment. Until the first one the hook returns null,
  // meaning no active level.
  void PlayEventLevel(TQVEventType type) {
    auto data = std::make_shared<EventLevels::Data>();
    data->SetEventType(type);
    level = data;
  }
  static PuzzlePiece Tile(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 1, 1); }

  Engine::HeadlessRuntime runtime;
  // One hour after the start date of both schedule rows, inside their first seven-day window.
  EventClock clock{kStart + 3600};
  RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  std::shared_ptr<const LevelList::Data> level;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;
  TQVCollectObjectiveEvent* rail = nullptr;
};

TEST_F(Rail, CountsOnlyTheStepsTypeAndCommitsOnAWin) {
  Start();
  ITQVObjectiveCounter* counter = TQVObjectiveEvents::Counter(TQVEventType::CollectObjective);
  ASSERT_EQ(counter, rail);
  // Stands for pieces left over from an earlier level; entering a level has to clear them.
  rail->CurrentStep()->accquiredCount = 9;
  rail->OnLevelEnter();
  EXPECT_EQ(rail->AccquiredCount(), 0);
  EXPECT_TRUE(counter->AddObjectiveItem(Tile(EColorType::Blue)));
  EXPECT_FALSE(counter->AddObjectiveItem(Tile(EColorType::Green)));
  EXPECT_TRUE(counter->IsObjectiveType(EBlockType::RegularTile, EColorType::Blue, 0));
  // AddObjectiveCount adds its number without a type check. The total is 1 blue tile plus 35, so
  // the refused green tile and the IsObjectiveType query added nothing.
  EXPECT_TRUE(counter->AddObjectiveCount(35));  // 7 moves left
  EXPECT_EQ(rail->AccquiredCount(), 36);

  // A climb level's win keeps nothing; a travel win commits.
  for (TQVEventType type : {TQVEventType::TrophyRoomClimb, TQVEventType::TreasureHunt}) {
    PlayEventLevel(type);
    // The first pass starts with the 36 from above, so 41 pieces are dropped there and 5 in the
    // second pass; the committed count stays 0 in both.
    rail->AddObjectiveCount(5);
    rail->OnLevelComplete();
    EXPECT_EQ(rail->CurrentStep()->count, 0) << static_cast<int>(type);
    EXPECT_EQ(rail->AccquiredCount(), 0);
  }
  PlayEventLevel(TQVEventType::TravelEvent);
  rail->AddObjectiveCount(12);
  // Taken before the win, so the check after the tick proves that a write has happened since.
  const size_t before = writes.written.size();
  rail->OnLevelComplete();
  EXPECT_EQ(rail->CommittedCount(), 12);
  EXPECT_EQ(rail->CurrentStep()->count, 12);
  // The commit is saved by the next tick, without a visit to the menu.
  handler->Tick();
  ASSERT_GT(writes.written.size(), before);
  // The counter is stored as text inside a val object, hence the quoted 12 in the search string.
  EXPECT_NE(writes.written.back().second.find(R"("currCounter":{"val":"12"})"), std::string::npos) << writes.written.back().second;

  rail->AddObjectiveCount(4);
  rail->OnLevelFail();
  EXPECT_EQ(rail->AccquiredCount(), 0);

  // The give-up warning asks the rail itself; a confirmed give-up drops the level's pieces.
  ASSERT_EQ(ICollectLoseAnswers::Current(), rail);
  EXPECT_EQ(ICollectLoseAnswers::Current()->CollectIcon(), "icon_BlueTile");
  rail->AddObjectiveCount(3);
  // Cleared first, so the last check shows that the give-up itself sets it. This is the event's
  // flag, not the IsDirty of the current step.
  rail->IsDirty = false;
  ICollectLoseAnswers::Current()->ResetCollected();
  EXPECT_EQ(rail->AccquiredCount(), 0);
  EXPECT_TRUE(rail->IsDirty);
}

TEST_F(Rail, SurplusCarriesOnlyToAStepOfTheSameType) {
  // Declared before the analytics port, so the list outlives the callback that refers to it.
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  analyticsPort->onEvent = [&sent](const std::string& name, const std::map<std::string, std::string>& properties) {
    sent.emplace_back(name, properties);
  };
  Start();
  // 45 pieces against a goal of 30 leave 15 over. The next step is blue too, so it opens with a
  // count of 15.
  rail->AddObjectiveCount(45);
  rail->Commit();
  ASSERT_TRUE(rail->NextStep());
  // The commit and the step change together send one event, and its numbers travel as strings.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, "Rail_To_Moon_Progress");
  EXPECT_EQ(sent[0].second.at("Rail_Completed"), "1");
  EXPECT_EQ(sent[0].second.at("Rail_Max_Level"), "3");
  // The Easter egg's row ends later: whether it is on goes along.
  EXPECT_EQ(sent[0].second.at("egg"), "false");
  EXPECT_EQ(rail->CurrentStep()->count, 15);
  // The state is what is still missing from the goal: 20 - 15 = 5.
  EXPECT_EQ(rail->CurrentStep()->state, 5);
  // The arrived value trails the count after a live step change, so the carried 15 are still left
  // for the bar to show. A step loaded from the save starts with both equal.
  EXPECT_EQ(rail->CurrentStep()->arrived, 0);
  // 15 carried plus 25 make 40, which is 20 over the goal. The next step wants green tiles, so
  // that surplus is dropped and its count starts at 0.
  rail->AddObjectiveCount(25);
  rail->Commit();
  ASSERT_TRUE(rail->NextStep());
  EXPECT_EQ(rail->CurrentStep()->type, EUIObjectiveTypes::GreenTile);
  EXPECT_EQ(rail->CurrentStep()->count, 0);

  rail->AddObjectiveCount(10);
  rail->Commit();
  // False means the rail has no further step, not that the call failed: the current step is gone,
  // done is set, and the saved index is 3, one past the last row. From then on counting calls
  // return false.
  EXPECT_FALSE(rail->NextStep());
  EXPECT_EQ(rail->CurrentStep(), nullptr);
  EXPECT_TRUE((*rail->SaveData())["done"].asBool());
  EXPECT_EQ((*rail->SaveData())["currStep"].asInt(), 3);
  EXPECT_FALSE(rail->AddObjectiveCount(1));
  EXPECT_FALSE(rail->AddObjectiveItem(Tile(EColorType::Blue)));
}

TEST_F(Rail, ALoadedStepShowsItsCountAtOnceAndABadRowIsSkipped) {
  Start();
  (*rail->SaveData())["currStep"].SetasInt(1);
  (*rail->SaveData())["currCounter"].SetasInt(8);
  // The record was edited by hand to row 1 with 8 pieces; loading it again rebuilds the step as a
  // restart would.
  rail->ApplyLoadData(false);
  ASSERT_NE(rail->CurrentStep(), nullptr);
  EXPECT_EQ(rail->CurrentStep()->arrived, 8);
  // Row 1 has a goal of 20, so 8 collected pieces leave 12.
  EXPECT_EQ(rail->CurrentStep()->state, 12);

  // A row naming no objective type is left out, the others stay.
  PutSteps(R"([{"RewardId": "a", "ObjectiveItem": "NoSuchPiece", "Goal": 3},
               {"RewardId": "b", "ObjectiveItem": "GreenTile", "Goal": 4}])");
  const auto table = TuningData::Instance().Get<CollectObjectivesReward>();
  ASSERT_TRUE(table);
  // Dropping the bad row closes the gap: the green row was second in the JSON and now sits at
  // index 0.
  ASSERT_EQ(table->MaxStep(), 1);
  EXPECT_EQ(table->Items[0].TargetItem, EUIObjectiveTypes::GreenTile);
}

TEST_F(Rail, TheEasterEggReplacesTheRailsObjectiveOnly) {
  // The egg joins the loaders before Start(), after which it is expected to be the registered
  // override.
  auto* egg = root->AddComponent<TQVEasterEggEvent>();
  handler->Loaders.push_back(egg);
  auto setting = std::make_shared<SpecialBlockEventSetting>();
  setting->objectiveIconTargeted = "blue_icon";
  setting->objectiveIconReplaced = "egg_icon";
  setting->flyingAnimator = ParticleEffectType::ParticleEffect_FlyingHomingBomb;
  setting->destroyingAnimator = ParticleEffectType::ParticleEffect_ScoredBlock;
  egg->eventBlockAssets = setting;
  Start();
  ASSERT_EQ(TQVObjectiveEvents::Override(), egg);

  ::ParticleEffectType effect{};
  const struct {
    TileEffectTriggerType trigger;
    EColorType color;
    bool replaced;
    ::ParticleEffectType effect;
  } cases[] = {
      {TileEffectTriggerType::Damage, EColorType::Blue, false, ::ParticleEffectType{}},
      {TileEffectTriggerType::Destroy, EColorType::Blue, true, ParticleEffectType::ParticleEffect_ScoredBlock},
      {TileEffectTriggerType::Execute, EColorType::Blue, true, ParticleEffectType::ParticleEffect_FlyingHomingBomb},
      {TileEffectTriggerType::Destroy, EColorType::Green, false, ::ParticleEffectType{}},
  };
  // The effect variable is shared on purpose. The green case follows one that wrote the homing
  // bomb, so its expected default proves that a refusal resets the output instead of leaving the
  // old value there.
  for (const auto& c : cases) {
    EXPECT_EQ(egg->TryGetEffectType(c.trigger, EBlockType::RegularTile, c.color, effect), c.replaced);
    EXPECT_EQ(effect, c.effect);
  }
  // A cleared objective block plays the replaced effect through the tile effects' rule.
  const auto& rule = MatchThree::IBlockEffects::Replacement();
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule(TileEffectTriggerType::Destroy, EBlockType::RegularTile, EColorType::Blue),
            std::optional(ParticleEffectType::ParticleEffect_ScoredBlock));

  std::string icon;
  EXPECT_TRUE(egg->TryGetObjectiveTarget(std::string("blue_icon"), icon, "x"));
  EXPECT_EQ(icon, "egg_icon");
  // On a miss the output becomes the fallback "x", replacing the egg_icon left by the call before.
  EXPECT_FALSE(egg->TryGetObjectiveTarget(std::string("red_icon"), icon, "x"));
  EXPECT_EQ(icon, "x");
  // No replacement in a bonus level.
  level = std::make_shared<BonusLevels::Data>();
  // The same trigger, block and colour were replaced above; only the active level has changed.
  EXPECT_FALSE(egg->TryGetEffectType(TileEffectTriggerType::Destroy, EBlockType::RegularTile, EColorType::Blue, effect));
  std::string word;
  EXPECT_FALSE(egg->TryReplaceWord("Blue", word, "fallback"));
  EXPECT_EQ(word, "fallback");
}


// The rail's widget with its bar, and a bundle for every step, so the presentations can run.
class RailPresentation : public Rail {
 protected:
  // Each reward id resolves to the same bundle, so a missing reward cannot stop a presentation.
  // The lookup is registered under this, which is the key the destructor clears it with.
  RailPresentation() {
    RewardHelper::SetBundleLookup(this, [this](const std::string&) -> const Bundle* { return &bundle; });
    Engine::RectTransform* rect = Engine::CreateUiObject("WidgetCollectObjective", nullptr);
    widget = rect->gameObject()->AddComponent<UI::WidgetCollectObjective>();
    widget->Id = TQVEventType::CollectObjective;
    widget->ProgressBar = Engine::CreateUiObject("Bar", rect)->gameObject()->AddComponent<FillBar>();
  }
  // Runs before the bundle member is destroyed, so the lookup cannot hand out a dangling pointer.
  ~RailPresentation() override { RewardHelper::ClearBundleLookup(this); }
  // Each step needs one piece of the same type, so n pieces finish n steps with the surplus
  // carried along. It replaces the three default rows and has to come before Start().
  void SameTypeSteps(int count) {
    std::string rows = "[";
    for (int i = 0; i < count; ++i)
      rows += std::string(i ? "," : "") + R"({"RewardId": "r)" + std::to_string(i) + R"(", "ObjectiveItem": "BlueTile", "Goal": 1})";
    PutSteps(rows + "]");
  }
  // OnUpdate starts the presentation as a routine; the frames afterwards let it run to its end
  // before the test looks at the result.
  void Update() {
    rail->OnUpdate(widget, TQVBaseEvent::Option::None);
    runtime.RunFrames(400);
  }
  // Compares the whole message, so a search for "5" does not match "15". Each comparison adds 0 or
  // 1 to the total.
  size_t Presented(const std::string& text) const {
    size_t n = 0;
    for (const auto& line : log.lines) n += line.message == "[Rewards] StartEventRailToMoonReward : " + text;
    return n;
  }

  Bundle bundle;
  UI::WidgetCollectObjective* widget = nullptr;
};

TEST_F(RailPresentation, SevenStepsAtOnceAreHandedOverFiveThenTwo) {
  SameTypeSteps(7);
  Start();
  // Seven pieces would finish all seven steps, but limitOnce is 5. The first update therefore
  // stops at index 5 with two pieces still to use, and the second presents the remaining two and
  // ends the rail.
  rail->AddObjectiveCount(7);
  rail->Commit();
  Update();
  EXPECT_EQ(Presented("5"), 1u);
  EXPECT_EQ(rail->currStep(), 5);
  // No reward panel in this scene: the presentation ends and frees the later updates.
  EXPECT_FALSE(rail->IsRunningAnimation);
  EXPECT_FALSE(rail->coRewardRtn);
  Update();
  EXPECT_EQ(Presented("2"), 1u);
  EXPECT_EQ(rail->CurrentStep(), nullptr);
  EXPECT_EQ((*rail->SaveData())["currStep"].asInt(), 7);
  EXPECT_TRUE((*rail->SaveData())["done"].asBool());
}

TEST_F(RailPresentation, AStepFoundFinishedAtLoadIsPresentedOnce) {
  SameTypeSteps(3);
  Start();
  (*rail->SaveData())["currCounter"].SetasInt(1);
  rail->ApplyLoadData(false);
  // One saved piece meets the goal of 1, so the step is already finished before a widget update
  // has run.
  ASSERT_TRUE(rail->CurrentStep()->IsSuccess());
  Update();
  // The second update gives a repeated presentation the chance to show up; the count below must
  // still be 1.
  Update();
  size_t presentations = 0;
  // Finding the text at position 0 makes this a prefix test, so a presentation is counted whatever
  // its number of rows.
  for (const auto& line : log.lines) presentations += line.message.rfind("[Rewards] StartEventRailToMoonReward", 0) == 0;
  EXPECT_EQ(presentations, 1u);
  EXPECT_EQ(rail->currStep(), 1);
  EXPECT_FALSE(rail->IsRunningAnimation);
}

// The info popup from its template, shown and closed without a popup manager.
class RailInfo : public RailPresentation {
 protected:
  // The arguments, the close listener and the splash group are set before OnShow, which fills the
  // popup from them and from the running events.
  UI::CollectObjectiveInfoPopup* Show() {
    auto* popup = UI::CollectObjectiveInfoPopup::Build()->GetComponent<UI::CollectObjectiveInfoPopup>();
    popup->argBundle = std::make_shared<ArgBundle>();
    popup->argBundle->AddListner("OnClose", [this](const ArgBundle&) { ++closed; });
    auto group = std::make_shared<SpritesContainer>();
    // The pictures are keyed by event type name and are separate objects, so comparing pointers
    // tells which one the popup chose.
    group->sprites = {{"CollectObjective", railSplash, ""}, {"EasterEgg", eggSplash, ""}};
    popup->splashGroup = group;
    popup->OnShow();
    return popup;
  }

  std::shared_ptr<Engine::Sprite> railSplash = std::make_shared<Engine::Sprite>();
  std::shared_ptr<Engine::Sprite> eggSplash = std::make_shared<Engine::Sprite>();
  int closed = 0;
};

TEST_F(RailInfo, FillsOnceFromTheRailMarksItAndCallsOnCloseOnce) {
  Start();
  UI::CollectObjectiveInfoPopup* popup = Show();
  EXPECT_EQ(popup->tqvEvent.get(), rail);
  EXPECT_EQ(popup->titleLoc->string_id, "rail_title");
  EXPECT_EQ(popup->eventSplash->sprite, railSplash);
  EXPECT_TRUE(popup->progressBar->gameObject()->activeSelf());
  // The bar shows the count and goal of the first step, 30 blue tiles with none collected yet.
  EXPECT_EQ(popup->progressBar->ProgressBar->textNumber->text, "0 / 30");
  // Showing the popup is what clears the event's new mark.
  EXPECT_FALSE(rail->IsNewMark());
  // Shown again, it keeps what it was filled with.
  popup->titleLoc->string_id = "kept";
  popup->OnShow();
  EXPECT_EQ(popup->titleLoc->string_id, "kept");

  // The reference turns false once the popup is destroyed, while the raw pointer would dangle, so
  // it has to be taken before closing.
  const Engine::Ref<UI::CollectObjectiveInfoPopup> shown(popup);
  popup->CloseAnimation();
  // Time and frames advance in two rounds, so the close has room to finish and a second OnClose
  // call would be counted as well.
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(shown) << "the popup stays after its close";
}

TEST_F(RailInfo, TheEasterEggsRowAndThemeWhileItRuns) {
  auto* egg = root->AddComponent<TQVEasterEggEvent>();
  handler->Loaders.push_back(egg);
  auto setting = std::make_shared<SpecialBlockEventSetting>();
  auto themed = std::make_shared<Engine::Sprite>();
  setting->spriteContainer = std::make_shared<SpritesContainer>();
  // The theme gets a splash of its own, so a popup that took the picture from there would fail the
  // last check.
  setting->spriteContainer->sprites = {{"Splash", themed, ""}};
  egg->eventBlockAssets = setting;
  Start();
  // The egg's title and splash are expected only while its period is on, so this is checked before
  // the popup is built.
  ASSERT_TRUE(TQVEventManager::IsOnPeriod(TQVEventType::EasterEgg));
  UI::CollectObjectiveInfoPopup* popup = Show();
  EXPECT_EQ(popup->tqvEvent.get(), rail);
  EXPECT_EQ(popup->titleLoc->string_id, "egg_title");
  // The splash by the egg's type; the theme would have put the egg's own picture first.
  EXPECT_EQ(popup->eventSplash->sprite, eggSplash);
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
