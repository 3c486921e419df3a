// The streak's screens: the bar's slots and icon, the lose panel's timing, and the level screens'
// areas filled from the running streak event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/engine/TQVStreakEvent.h"
#include "events/engine/testing/EventTestSupport.h"
#include "events/screens/StreakBarSlot.h"
#include "events/screens/StreakLosePopup.h"
#include "events/screens/StreakTemplates.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::UI {
namespace {

using EventSystem::TQVStreakEvent;

// The tests compare sprites by pointer, so two pictures made here are different even under the
// same name.
std::shared_ptr<const Engine::Sprite> Picture(const std::string& name) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Shared ground for the screen tests: a headless runtime, a log capture and one sized area to
// build into. No event system is started here, so the tests on this fixture set counts by hand.
class StreakScreens : public ::testing::Test {
 protected:
  // The step of 0.01 s makes a hundred frames one second, fine enough for the 0.1 s steps and the
  // tolerances of two to five frames used below.
  StreakScreens() : runtime(0.01) {
    area = Engine::CreateUiObject("Area", nullptr)->gameObject();
    static_cast<Engine::RectTransform*>(area->transform())->SetSizeDelta({900.0f, 230.0f});
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  Engine::GameObject* area = nullptr;
};

TEST_F(StreakScreens, EnableSlotsTurnsTheStepsOnAndWritesTheTotal) {
  StreakBarSlot* bar = StreakTemplates::BuildBar(*area);
  ASSERT_EQ(bar->slots.size(), 5u);
  bar->Initialize({}, true);
  // Taken before any step is turned on, so the check further down proves that the fourth slot was
  // left alone.
  const auto open = bar->slots[3]->SlotImg->sprite;

  bar->EnableSlots(0, 9);  // nothing to show
  EXPECT_EQ(bar->streaknumber->text, "");
  // Three steps reached: indexes 0 and 1 are faded, while index 2 keeps full white and carries the
  // mark.
  bar->EnableSlots(3, 12);
  for (size_t i = 0; i < 3; ++i) {
    const StreakSlot& slot = *bar->slots[i];
    EXPECT_EQ(slot.SlotImg->sprite, slot.activespr) << i;
    EXPECT_EQ(slot.SlotImg->color, i < 2 ? bar->_streakSlotFadedColor : Engine::Color::white()) << i;
    EXPECT_EQ(slot.selected->activeSelf(), i == 2) << i;
  }
  EXPECT_EQ(bar->slots[3]->SlotImg->sprite, open);
  EXPECT_FALSE(bar->slots[3]->selected->activeSelf());
  EXPECT_EQ(bar->streaknumber->text, "Wins = 12");

  // Initialised once: a second call keeps the first tap and fading.
  int taps = 0;
  bar->Initialize([&] { ++taps; }, false);
  EXPECT_TRUE(bar->m_showActiveSlotsAsFaded);
  // The first call stored an empty callback, so the tap does nothing and the counter from the
  // second call stays at 0.
  bar->OnClick();
  EXPECT_EQ(taps, 0);
}

// "streak4" is in the second container only and "streak0" in the first, while "streak9" is in
// neither. That covers a hit behind a miss, the fallback name, and no result when the fallback is
// empty.
TEST_F(StreakScreens, IconsComeFromTheFirstContainerThatHasThem) {
  auto first = std::make_shared<SpritesContainer>();
  auto second = std::make_shared<SpritesContainer>();
  const auto four = Picture("streak4");
  const auto fallback = Picture("streak0");
  first->sprites.push_back({"streak0", fallback, {}});
  second->sprites.push_back({"streak4", four, {}});

  auto* single = Engine::CreateUiObject("NewBar", nullptr)->gameObject()->AddComponent<NewStreakBarSlot>();
  single->iconSprites = {first, second};
  EXPECT_EQ(single->GetSprite("streak4", ""), four);
  EXPECT_EQ(single->GetSprite("streak9", "streak0"), fallback);
  EXPECT_EQ(single->GetSprite("streak9", ""), nullptr);

  // The slot is put together by hand with just the parts UpdateIcon touches. The bar has no total
  // text, so writing the total is skipped.
  auto* slot = Engine::CreateUiObject("Slot", single->transform())->gameObject()->AddComponent<StreakSlot>();
  slot->SlotImg = slot->gameObject()->AddComponent<Engine::Image>();
  slot->selected = Engine::CreateUiObject("Selected", slot->transform())->gameObject();
  // The mark starts off, so finding it on afterwards shows that UpdateIcon did it.
  slot->selected->SetActive(false);
  single->slots = {slot};
  // The count of 4 is higher than the number of slots; the single-slot bar puts the count's
  // picture on its first slot whatever the count is.
  single->UpdateIcon("streak4", 4, 7);
  EXPECT_EQ(slot->SlotImg->sprite, four);
  EXPECT_TRUE(slot->selected->activeSelf());
}

// Samples the panel frame by frame and notes when a text changes, a lid closes and the panel
// hides, then checks the order and spacing of those times.
TEST_F(StreakScreens, TheLosePanelCountsDownClosesTheLidsAndFadesOut) {
  auto* streak = Engine::GameObject::Create("Streak")->AddComponent<TQVStreakEvent>();
  streak->animationStreak = 3;
  streak->animationTotalStreak = 7;
  streak->showloseAnimation = true;
  StreakLosePopup* panel = StreakTemplates::BuildLosePanel(*area);
  // Setting the event by hand keeps the panel from looking it up, as no event manager runs in this
  // fixture.
  panel->tqv = streak;
  int completed = 0;
  panel->onComplete = [&] { ++completed; };

  // This call closes the first slot and Initialize opens the lost ones, so in this order the three
  // slots start open.
  panel->ShowNewLoseStreakAnimation();
  panel->Initialize();
  const double start = Engine::Time::time();
  std::vector<std::pair<std::string, double>> totals;
  std::vector<std::pair<size_t, double>> lids;
  double hiddenAt = -1.0;
  std::vector<bool> closed(5, false);
  // The state is read before the frame runs, so the first sample shows what the two calls did at
  // once. The limit of 400 frames, four seconds, ends the loop even if the panel never hides.
  for (int frame = 0; frame < 400 && hiddenAt < 0.0; ++frame) {
    const double now = Engine::Time::time() - start;
    if (totals.empty() || totals.back().first != panel->totalStreakNumber->text) totals.push_back({panel->totalStreakNumber->text, now});
    for (size_t i = 0; i < 3; ++i) {
      const StreakSlot& slot = *panel->streakSlots[i];
      // The lids follow a half-second wait and the bar's run of one second, so a closed picture in
      // the first second is not taken for a lid closing.
      if (!closed[i] && now > 1.0 && slot.SlotImg->sprite == slot.disableSpr) {
        closed[i] = true;
        lids.push_back({i, now});
      }
    }
    if (!panel->gameObject()->activeSelf()) hiddenAt = now;
    runtime.RunFrames(1);
  }

  // "Wins = 7" at once and again at 0.3 s, then down to 0, one every 0.1 s.
  ASSERT_EQ(totals.size(), 8u);
  EXPECT_EQ(totals.front().first, "Wins = 7");
  // Entry 7 - v holds the value v: 7 is at index 0 and 0 at index 7, due at 0.3 + 0.7 = 1.0 s. The
  // first entry's time is left out, because that text is already there at the start and writing it
  // again at 0.3 s changes nothing.
  for (int v = 7; v >= 0; --v) {
    const auto& [text, at] = totals[static_cast<size_t>(7 - v)];
    EXPECT_EQ(text, "Wins = " + std::to_string(v));
    if (v < 7) {
      EXPECT_NEAR(at, 0.3 + 0.1 * (7 - v), 0.03) << v;
    }
  }
  // The lids close from the last step reached down, 0.1 s apart, then the panel fades for 1 s.
  ASSERT_EQ(lids.size(), 3u);
  EXPECT_EQ(lids[0].first, 2u);
  EXPECT_EQ(lids[1].first, 1u);
  EXPECT_EQ(lids[2].first, 0u);
  EXPECT_NEAR(lids[1].second - lids[0].second, 0.1, 0.02);
  EXPECT_NEAR(lids[2].second - lids[1].second, 0.1, 0.02);
  // After the last lid one more step of 0.1 s passes before the fade, so the panel hides about 1.1
  // s later.
  EXPECT_NEAR(hiddenAt - lids[2].second, 0.1 + StreakLosePopup::FadeSeconds, 0.05);
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);
  EXPECT_FLOAT_EQ(panel->bar->fillAmount(), 0.0f);
  EXPECT_FALSE(streak->showloseAnimation);
  // Half a second more shows that the end is reported once and not repeated.
  runtime.RunFrames(50);
  EXPECT_EQ(completed, 1);
}

// Adds a running event system with one active streak event, for the tests that go through the
// screens' port instead of building the parts themselves.
class StreakAreasFromTheEvent : public StreakScreens {
 protected:
  StreakAreasFromTheEvent() {
    // The schedule is put in place and the event added before the system starts. The helper object
    // ends with this constructor, while the manager and event pointers taken from it are used by
    // the test afterwards.
    EventSystem::Testing::PutSchedule(R"([{"Id": 101, "type": "Streak", "actived": true}])");
    EventSystem::Testing::EventSystemObject system;
    manager = system.manager;
    streak = system.Add<TQVStreakEvent>();
    system.Start();
    StreakTemplates::Register(group);
  }
  // The flag is static and would outlast the fixture; clearing it keeps this loaded state from
  // reaching the next test.
  ~StreakAreasFromTheEvent() override { EventSystem::TQVEventManager::IsLoaded = false; }

  PrefabGroup group;
  Ports::Testing::ScopedPort<Ports::IStreakScreens> screens{std::make_shared<StreakTemplates::Screens>()};
  EventSystem::TQVEventManager* manager = nullptr;
  TQVStreakEvent* streak = nullptr;
};

TEST_F(StreakAreasFromTheEvent, TheBarShowsTheLastCountThenAnimatesToTheNewOne) {
  // Two steps count as shown and NextStep adds a third, so the bar opens at "2/5" with the second
  // slot marked and has one step left to animate.
  streak->AddStreak(true);
  streak->AddStreak(true);
  streak->NextStep();  // the win just played, not shown yet
  Ports::IStreakScreens& areas = Ports::StreakScreens();
  ASSERT_TRUE(areas.ShowBar(*area, {}, true));
  StreakBarSlot* bar = area->GetComponentInChildren<StreakBarSlot>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ProgressBar->textNumber->text, "2/5");
  // Checked on its own first: if the picture were missing, both sides of the next comparison could
  // be null and still be equal.
  ASSERT_NE(bar->GetSprite("streak2", ""), nullptr);
  EXPECT_EQ(bar->ProgressBar->imgStart->sprite, bar->GetSprite("streak2", ""));
  EXPECT_FALSE(bar->slots[2]->selected->activeSelf());
  EXPECT_TRUE(bar->slots[1]->selected->activeSelf());

  areas.UpdateBar(*area);
  // The event's shown count moves to 3 as soon as the update is asked for, while the bar's text
  // and mark are read after 70 frames, 0.7 s, of animation.
  EXPECT_EQ(streak->PreviousCount, 3);
  runtime.RunFrames(70);
  EXPECT_EQ(bar->ProgressBar->textNumber->text, "3/5");
  EXPECT_TRUE(bar->slots[2]->selected->activeSelf());
  EXPECT_EQ(bar->streaknumber->text, "Wins = 3");

  // The lose panel plays only a streak just lost.
  Engine::GameObject* lose = Engine::CreateUiObject("Lose", nullptr)->gameObject();
  EXPECT_FALSE(areas.PlayLose(*lose, {}));
  // Resetting the event is what turns the running streak into a lost one, so the same call that
  // was refused just before now plays.
  streak->ResetEvent(false);
  EXPECT_TRUE(areas.PlayLose(*lose, {}));
  EXPECT_TRUE(lose->GetComponentInChildren<StreakLosePopup>(true)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::UI
