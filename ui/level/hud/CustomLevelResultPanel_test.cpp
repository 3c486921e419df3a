#include "ui/level/hud/CustomLevelResultPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/AnimatorController.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "session/ports/testing/FakeLiveEvents.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/hub/GameManager.h"
#include "tuning/tables/EventLevels.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/testing/HudTestSupport.h"
#include "session/hub/testing/NullTimedEvent.h"

namespace Harrowind::TQV::Testing {
namespace {

using EventSystem::TQVEventType;
using Request = CustomLevelResultPanel::LevelCompleteRequest;

// The event of the level, as the panel reads it: counts its level-complete hook.
class StandInEvent : public EventSystem::Testing::NullTimedEvent {
 public:
  int32_t completed = 0;
  // Steps count from zero here and from one on screen: step 2 gives a StepDisplayNum of 3, in line
  // with the "Step 3/10" text in Result().
  int32_t step = 2, max = 10;
  int32_t UniqueId() const override { return 7; }
  int32_t StepDisplayNum() const override { return step + 1; }
  int32_t TimeSeconds() const override { return 3600; }
  int32_t currStep() const override { return step; }
  int32_t maxStep() const override { return max; }
  void OnLevelComplete(const ArgBundle*) override { ++completed; }
};

class RecordedPanel : public CustomLevelResultPanel {
 public:
  std::vector<Request> sent;

 protected:
  // Takes the place of the real send, so a test can count the requests and read their fields.
  void SendLevelComplete(const Request& request) override { sent.push_back(request); }
};

// Global because the listener is a plain function with no fixture to write to; the fixture's
// constructor sets it back to zero for each test.
int32_t posts = 0;
void CountPost(eGameEvent gameEvent) {
  if (gameEvent == eGameEvent::levelCompletePost) ++posts;
}

class ResultPanel : public HudTest {
 protected:
  ResultPanel() {
    // The HUD's own panel, with its chunks, under a recording panel.
    CustomLevelResultPanel* built = hud->customLevelResultPanel.get();
    // The recorder sits on the built panel's own object and takes over its labels, button and
    // chunks. The small-win fields are not copied, so they stay unset in these tests.
    panel = built->gameObject()->AddComponent<RecordedPanel>();
    panel->eventStepText = built->eventStepText;
    panel->nextStepText = built->nextStepText;
    panel->rewardObjectiveText = built->rewardObjectiveText;
    panel->spellbookCountText = built->spellbookCountText;
    panel->miniGameKey = built->miniGameKey;
    panel->buttonTap = built->buttonTap;
    panel->nodeContainer = built->nodeContainer;
    // The HUD must point at the recorder before the built panel goes; the frame run after Destroy
    // lets the removal finish, leaving one panel to react.
    hud->customLevelResultPanel = panel;
    Engine::Object::Destroy(built);
    runtime.RunFrames(1);
    posts = 0;
    GameEventTrigger::AddListener(&CountPost);
  }
  // A listener left behind would be added again by the next fixture and count each post twice.
  ~ResultPanel() override { GameEventTrigger::RemoveListener(&CountPost); }
  void Play(TQVEventType type) {
    auto level = std::make_shared<EventLevels::Data>();
    level->lvName = "Level0003";
    level->SetEventType(type);
    hub->UpdateActiveLevelData(level);
  }
  static ArgBundle Result() {
    ArgBundle result;
    result.PutString("currStep", "Step 3/10");
    result.PutString("nextStep", "Step 4/10");
    result.PutInt("Level", 3);
    result.PutString("LevelName", "Level0003");
    return result;
  }
  // The victory animation has opened, the tap closes it.
  void TapThrough() {
    // Time for the opening to finish and switch the button on, then the same again for the
    // closing. A failed ASSERT leaves only this helper, and the calling test runs on.
    runtime.AdvanceTime(1.5f);
    runtime.RunFrames(5);
    ASSERT_TRUE(panel->buttonTap->interactable());
    panel->buttonTap->onClick.Invoke();
    runtime.AdvanceTime(1.5f);
    runtime.RunFrames(5);
  }

  RecordedPanel* panel = nullptr;
  StandInEvent event;
};

TEST_F(ResultPanel, TheLastStepHandsOverAtOnceWithTheLevelsSpellBooks) {
  Play(TQVEventType::TravelEvent);
  app->inLevelSpellBookCount = 4;
  // Next step 11 with a maximum of 10 means the last step is done, so the hook and the post must
  // both have come by the time ShowWin returns.
  hud->ShowWin(Result(), true, 11, 10, &event);
  EXPECT_EQ(event.completed, 1);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(panel->resultBundle().GetInt("Spellbooks", -1), 4);
  ASSERT_EQ(panel->sent.size(), 1u);
  EXPECT_EQ(panel->sent[0].NumSpellbooks, 4);
  // "victory" never ran: the tap stays off.
  runtime.AdvanceTime(2.0f);
  runtime.RunFrames(5);
  EXPECT_FALSE(panel->buttonTap->interactable());
  EXPECT_EQ(event.completed, 1);
}

TEST_F(ResultPanel, EveryWinPathRaisesTheEventsHookAndOnePostOnce) {
  struct Case {
    TQVEventType type;
    const char* levelType;
  };
  for (const Case c : {Case{TQVEventType::TravelEvent, "travel"}, Case{TQVEventType::TreasureHunt, "treasure"},
                       Case{TQVEventType::TrophyRoomClimb, "trophy"}}) {
    SCOPED_TRACE(c.levelType);
    Play(c.type);
    // One fixture and one panel live through all three cases, so the counters and the recorded
    // requests start afresh in each.
    event.completed = 0;
    posts = 0;
    panel->sent.clear();
    hud->ShowWin(Result(), false, 4, 10, &event);
    EXPECT_EQ(panel->eventStepText->text, "Step 3/10");
    EXPECT_EQ(panel->nextStepText->text, "Step 4/10");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(panel->resultBundle().GetInt("Spellbooks", -1), 0);
    ASSERT_EQ(panel->sent.size(), 1u);
    EXPECT_EQ(panel->sent[0].LevelType, c.levelType);
    EXPECT_EQ(panel->sent[0].CoinsEarned, 0);
    EXPECT_EQ(panel->sent[0].Level, 3);
    EXPECT_EQ(event.completed, 0);  // not before the panel closes
    TapThrough();
    EXPECT_EQ(event.completed, 1);
    EXPECT_EQ(posts, 1);
    // Two more seconds would bring out a second post raised by a late animation event.
    runtime.AdvanceTime(2.0f);
    runtime.RunFrames(5);
    EXPECT_EQ(posts, 1);
  }
}

TEST_F(ResultPanel, ATrophyRoomsFirstWinRewardTakesTheContinuation) {
  Play(TQVEventType::TrophyRoomReset);
  std::function<void()> held;
  auto events = std::make_shared<Ports::Testing::FakeLiveEvents>();
  Ports::Testing::ScopedPort<ILiveEvents> bound(events);
  // Returning true claims the continuation, so the panel has to wait until it is called. Keeping
  // it in held lets the test pick that moment.
  events->firstLevelReward = [&](EventSystem::ITQVEventInterface* asked, std::function<void()> next) {
    EXPECT_EQ(asked, &event);
    held = std::move(next);
    return true;
  };
  hud->ShowWin(Result(), false, 4, 10, &event);
  TapThrough();
  ASSERT_TRUE(held);
  EXPECT_EQ(event.completed, 0);
  held();  // the reward panel has closed
  runtime.AdvanceTime(1.0f);
  runtime.RunFrames(5);
  EXPECT_EQ(event.completed, 1);
  EXPECT_EQ(posts, 1);
}

TEST_F(ResultPanel, ABundleWithoutItsKeysShowsEmptyTextsAndZeros) {
  Play(TQVEventType::TreasureHunt);
  // The bundle is empty, so numbers fall back to 0 and strings to empty, and one request still
  // goes out.
  EXPECT_NO_THROW(hud->ShowWin(ArgBundle(), false, 2, 5, &event));
  EXPECT_EQ(panel->eventStepText->text, "");
  ASSERT_EQ(panel->sent.size(), 1u);
  EXPECT_EQ(panel->sent[0].Level, 0);
  EXPECT_EQ(panel->sent[0].LevelName, "");
  EXPECT_EQ(panel->sent[0].CoinsSpent, 0);
}

TEST_F(ResultPanel, AFailureReportsOnceItsChunkHasPlayedThenHides) {
  Play(TQVEventType::TrophyRoomClimb);
  int32_t reported = 0;
  hud->ShowFailure([&] { ++reported; });
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(reported, 0);
  // Two seconds outlast the 1.5 second hold that ends the fail_level chunk in the panel's
  // template.
  runtime.AdvanceTime(2.0f);
  runtime.RunFrames(5);
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
