/*
 * Checks the booster button's looks and its countdown on a button built by the real template under
 * a canvas. Each test takes a fresh button from NewButton, changes it through its setters and
 * reads which containers are active. Time is moved by the test runtime, and a recording responder
 * shows how often the end of a countdown was reported.
 */
#include "ui/level/start/BoosterButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Booster = BoosterInfo::BoosterType;

// Records the types instead of a bare count, so a test can check both how often the end was told
// and for which booster.
class CountingResponder : public IBoosterButtonTimerResponder {
 public:
  std::vector<Booster> ended;
  void OnTimerComplete(Booster type) override { ended.push_back(type); }
};

class BoosterButtonTest : public LevelStartTest {
 protected:
  BoosterButton* NewButton() {
    Engine::RectTransform* root = Engine::CreateUiObject("Root");
    root->gameObject()->AddComponent<Engine::Canvas>();
    BoosterButton* button = LevelStartTemplates::BuildBoosterButton(root, "Booster", {0.0f, 0.0f});
    button->timerResponder = &responder;
    button->SetBoosterType(Booster::Fizzlit);
    // One frame lets Start run, which hides the selected look. Without it, Start could undo a look
    // that the test has just set.
    runtime.RunFrames(1);
    return button;
  }
  // Counts from the same clock that the countdown reads; a negative number gives a moment already
  // past.
  static System::DateTime InSeconds(int64_t seconds) {
    return System::DateTime::FromUnixSeconds(TimestampHelper::CurrentUTCTimestamp() + seconds);
  }
  CountingResponder responder;
};

TEST_F(BoosterButtonTest, NewButtonShowsPlusAndNoOtherLook) {
  BoosterButton* button = NewButton();
  EXPECT_EQ(button->itemCountText->text, "+");
  EXPECT_FALSE(button->timerContainer->activeSelf());
  EXPECT_FALSE(button->selectedContainer->activeSelf());
  EXPECT_FALSE(button->freeContainer->activeSelf());
  // SetBoosterType finds the sprite by the row's ItemClass, so this label is the class name and
  // not the enum's name.
  EXPECT_EQ(button->icon->sprite, app->objectiveSprites->GetSpriteByLabel("RowColumnHomingBombsBooster"));
}

TEST_F(BoosterButtonTest, CountBelowOneShowsPlus) {
  BoosterButton* button = NewButton();
  // The limit lies between 0 and 1: 0 and -1 both show "+", while 1 is the first count written as
  // a number.
  for (const auto& [count, shown] : std::vector<std::pair<int32_t, std::string>>{{-1, "+"}, {0, "+"}, {1, "1"}, {12, "12"}}) {
    button->SetItemCount(count);
    EXPECT_EQ(button->itemCountText->text, shown) << count;
  }
}

TEST_F(BoosterButtonTest, EndDateSetTwiceRunsOneCountdown) {
  BoosterButton* button = NewButton();
  button->SetEndDate(InSeconds(90));
  button->SetEndDate(InSeconds(90));
  EXPECT_FALSE(button->button->enabled());
  EXPECT_TRUE(button->timerContainer->activeSelf());
  EXPECT_TRUE(button->selectedContainer->activeSelf());
  EXPECT_FALSE(button->indicatorContainer->activeSelf());
  // 95 seconds pass the end at 90 with room for the one-second steps. Two running countdowns would
  // leave two entries in the list.
  runtime.AdvanceTime(95.0);
  EXPECT_EQ(responder.ended, std::vector<Booster>{Booster::Fizzlit});
  EXPECT_TRUE(button->button->enabled());
  EXPECT_FALSE(button->Selected());
  EXPECT_TRUE(button->normalContainer->activeSelf());
  EXPECT_TRUE(button->indicatorContainer->activeSelf());
  EXPECT_FALSE(button->timerContainer->activeSelf());
  // Further time must add no call, which shows that the routine has ended and does not go on
  // reporting.
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(responder.ended.size(), 1u);
}

TEST_F(BoosterButtonTest, EndDateInThePastEndsAtOnce) {
  BoosterButton* button = NewButton();
  button->SetEndDate(InSeconds(-10));
  // No time has been advanced: the first pass of the countdown runs within SetEndDate and already
  // finds the date past.
  EXPECT_EQ(responder.ended.size(), 1u);
  EXPECT_TRUE(button->button->enabled());
}

TEST_F(BoosterButtonTest, EndDateOnAnInactiveButtonStartsNoCountdown) {
  BoosterButton* button = NewButton();
  button->gameObject()->SetActive(false);
  // A past date would be reported at once by any countdown that started, so the list staying empty
  // proves that none did.
  button->SetEndDate(InSeconds(-10));
  EXPECT_TRUE(button->timerContainer->activeSelf());
  runtime.AdvanceTime(2.0);
  EXPECT_TRUE(responder.ended.empty());
}

TEST_F(BoosterButtonTest, LockingHidesTheSelectedLookUntilUnlocked) {
  BoosterButton* button = NewButton();
  button->SetSelected(true);
  button->SetLocked(true);
  EXPECT_FALSE(button->selectedContainer->activeSelf());
  EXPECT_FALSE(button->normalContainer->activeSelf());
  EXPECT_TRUE(button->lockedContainer->activeSelf());
  EXPECT_FALSE(button->unlockedContainer->activeSelf());
  button->SetLocked(false);
  // The selection made before the lock comes back without another SetSelected call.
  EXPECT_TRUE(button->selectedContainer->activeSelf());
  EXPECT_TRUE(button->unlockedContainer->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
