/*
 * Tests EventProgressBar on a small object tree that the fixture builds in a headless runtime.
 * Each test calls InIt twice on the same bar and reads back the fill, the markers and the labels,
 * so rebuilding over earlier state is covered too.
 */
#include "events/screens/EventProgressBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV::UI {
namespace {

// A marker or end marker: child 0 an image, child 1 a text.
Engine::GameObject* Marker(const char* name, Engine::Transform* parent) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  Engine::CreateUiObject("Icon", rect)->gameObject()->AddComponent<Engine::Image>();
  Engine::CreateUiObject("Level", rect)->gameObject()->AddComponent<Engine::Text>();
  // Left inactive, so the later activeSelf checks show that SetProgress switched the markers on.
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

class ProgressBar : public ::testing::Test {
 protected:
  ProgressBar() {
    Engine::RectTransform* root = Engine::CreateUiObject("SeasonalProgressBar");
    Engine::RectTransform* area = Engine::CreateUiObject("Mask", root);
    area->SetSizeDelta({600.0f, 40.0f});
    auto* mask = area->gameObject()->AddComponent<Engine::Image>();
    Engine::CreateUiObject("Fill", area);
    auto* view = root->gameObject()->AddComponent<ProgressBarView>();
    view->mask = mask;
    bar = root->gameObject()->AddComponent<EventProgressBar>();
    bar->progressBarView = view;
    bar->milestoneContainer = Engine::CreateUiObject("Milestones", root)->gameObject();
    // Both templates hang from the root, beside the container. Inside it, the first SetProgress
    // would remove the template together with the old markers.
    bar->milestone = Marker("Milestone", root);
    bar->lastMilestone = Marker("LastMilestone", root);
    // Two separate sprites, because the tests tell locked from unlocked by comparing pointers.
    bar->unlockedSprite = std::make_shared<Engine::Sprite>();
    bar->lockedSprite = std::make_shared<Engine::Sprite>();
    runtime.RunFrames(1);
  }
  Engine::Transform* Markers() const { return bar->milestoneContainer->transform(); }
  static std::string Label(Engine::Transform* marker) { return marker->GetChild(1)->GetComponent<Engine::Text>()->text; }

  // As a member it exists before the constructor body creates the first object.
  Engine::HeadlessRuntime runtime;
  EventProgressBar* bar = nullptr;
};

// Level 7 of 20 fills 0.35 of the bar. The wins at 5, 10 and 15 stand at 0.25, 0.5 and 0.75, and
// only the first is reached.
TEST_F(ProgressBar, MarkersSitAtTheirShareAndUnlockAtTheirLevel) {
  const std::vector<int32_t> smallWins{5, 10, 15};
  bar->InIt(7, 20, &smallWins);
  EXPECT_FLOAT_EQ(bar->progressBarView->Percentage(), 0.35f);
  ASSERT_EQ(Markers()->childCount(), 3);
  const float shares[] = {0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 3; ++i) {
    Engine::Transform* marker = Markers()->GetChild(i);
    const auto* rect = dynamic_cast<Engine::RectTransform*>(marker);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, shares[i]);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, shares[i]);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.5f);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_EQ(Label(marker), std::to_string(smallWins[static_cast<size_t>(i)]));
    EXPECT_EQ(marker->GetChild(0)->GetComponent<Engine::Image>()->sprite, i == 0 ? bar->unlockedSprite : bar->lockedSprite);
  }
  EXPECT_EQ(Label(bar->lastMilestone->transform()), "20");
  EXPECT_TRUE(bar->lastMilestone->activeSelf());

  // The next update rebuilds them; the caller's list stays whole.
  bar->InIt(10, 20, &smallWins);
  EXPECT_EQ(smallWins.size(), 3u);
  // No frame has run since the second InIt, so a count of three means the old markers left the
  // container at once.
  ASSERT_EQ(Markers()->childCount(), 3);
  // Level 10 equals the current level, the boundary case: it counts as reached.
  EXPECT_EQ(Markers()->GetChild(1)->GetChild(0)->GetComponent<Engine::Image>()->sprite, bar->unlockedSprite);
}

TEST_F(ProgressBar, NoSmallWinsMakeNoMarkersAndTheBarIsHeldToFull) {
  bar->InIt(25, 20, nullptr);
  EXPECT_EQ(Markers()->childCount(), 0);
  EXPECT_FLOAT_EQ(bar->progressBarView->Percentage(), 1.0f);
  EXPECT_EQ(Label(bar->lastMilestone->transform()), "20");
  // With a maximum of 0, Share returns 0 instead of dividing 3 by 0.
  bar->InIt(3, 0, nullptr);
  EXPECT_FLOAT_EQ(bar->progressBarView->Percentage(), 0.0f);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
