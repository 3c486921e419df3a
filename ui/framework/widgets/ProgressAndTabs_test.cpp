/*
 * Checks a masked bar, a radial ring and a tab controller with a lockable sticker book tab through
 * their visible effects. The first two build a small tree by hand and advance time past a tween.
 * The fixture's tab tests start a hub session, build two tabs and read activity, alpha and
 * interactability after selections. The lock follows the hub's selected level and collected
 * stickers, so tests set those before they select a tab.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIGreyOut.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/PlayerData.h"
#include "ui/framework/widgets/ProgressBarView.h"
#include "ui/framework/widgets/RadialProgressView.h"
#include "ui/framework/widgets/ToggleTabController.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {
namespace {

using Engine::CreateUiObject;

// On a 400 wide mask 0.1 would be 40, so the bar stays at its minimum of 100, while 0.5 gives 200.
// The mask's own fill amount follows the percentage without that minimum.
TEST(ProgressBarView, TheBarGrowsToItsShareOfTheMaskButNoNarrowerThanItsBorder) {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* maskRect = CreateUiObject("Mask");
  maskRect->SetSizeDelta({400.0f, 40.0f});
  Engine::RectTransform* bar = CreateUiObject("Bar", maskRect);
  auto* view = maskRect->gameObject()->AddComponent<ProgressBarView>();
  view->mask = maskRect->gameObject()->AddComponent<Engine::Image>();
  struct Case {
    float percentage;
    float width;
  };
  for (const Case c : {Case{0.0f, 100.0f}, Case{0.1f, 100.0f}, Case{0.5f, 200.0f}}) {
    view->SetPercentage(c.percentage);
    // Longer than the 0.3 s tween, so the final width is read.
    runtime.AdvanceTime(0.35);
    EXPECT_FLOAT_EQ(bar->sizeDelta().x, c.width) << c.percentage;
    EXPECT_FLOAT_EQ(view->mask->fillAmount(), c.percentage);
  }
  // Halfway through its 0.3 s tween the bar is between the two widths.
  view->SetPercentage(1.0f);
  runtime.AdvanceTime(0.15);
  EXPECT_GT(bar->sizeDelta().x, 200.0f);
  EXPECT_LT(bar->sizeDelta().x, 400.0f);
  // No label: the info text goes nowhere.
  view->InfoText("3/10");
}

TEST(RadialProgressView, StartsEmptyAndTweensToTheValue) {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* rect = CreateUiObject("Ring");
  // Kept inactive until the image is assigned, so the view already has it when it becomes active
  // and the ring can start empty.
  rect->gameObject()->SetActive(false);
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  auto* view = rect->gameObject()->AddComponent<RadialProgressView>();
  view->radialImage = image;
  rect->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
  view->SetPercentage(0.75f);
  runtime.AdvanceTime(0.15);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(view->Percentage(), 0.75f);
}

class TabsTest : public SessionTest {
 protected:
  struct Built {
    ToggleButtonView* button;
    Engine::RectTransform* content;
  };
  // Needs root and controller, which Build sets first. The position in tabs is the index that
  // selection reports, so the order of calls matters. The content gets a CanvasGroup because Alpha
  // reads the fade from it.
  Built AddTab(const std::string& name, const std::string& identifier) {
    Engine::RectTransform* rect = CreateUiObject(name, root);
    auto* view = rect->gameObject()->AddComponent<ToggleButtonView>();
    view->Button = rect->gameObject()->AddComponent<Engine::Button>();
    view->OnContainer = CreateUiObject("On", rect)->gameObject();
    Engine::RectTransform* off = CreateUiObject("Off", rect);
    view->OffContainer = off->gameObject();
    Engine::RectTransform* content = CreateUiObject(name + "Content", root);
    content->gameObject()->AddComponent<Engine::CanvasGroup>();
    controller->tabs.push_back({view, identifier, content});
    return {view, content};
  }
  // Two tabs, the second the sticker books with their locked look.
  void Build(float fadeTime) {
    // Everything is wired while the root is inactive and switched on last, so the controller
    // becomes active with its tabs and button in place. Each call builds a fresh tree and points
    // the fixture's fields at it.
    root = CreateUiObject("Tabs");
    root->gameObject()->SetActive(false);
    controller = root->gameObject()->AddComponent<ToggleTabController>();
    controller->TabSwitchFadeTime = fadeTime;
    first = AddTab("episodesTab", "episodes");
    second = AddTab("collectionsTab", "collections");
    // The parts of the locked look hang under the second tab's off container and are not assigned
    // to the controller.
    Engine::Transform* off = second.button->OffContainer->transform();
    greyOut = off->gameObject()->AddComponent<Engine::UIGreyOut>();
    mask = CreateUiObject("Mask", off)->gameObject();
    tip = CreateUiObject("ToolTip", off)->gameObject()->AddComponent<TooltipTrigger>();
    info = CreateUiObject("StickerInfo", root)->gameObject()->AddComponent<Engine::Button>();
    controller->stickerInfoButton = info;
    root->gameObject()->SetActive(true);
  }
  static float Alpha(Engine::RectTransform* content) { return content->GetComponent<Engine::CanvasGroup>()->alpha; }

  Engine::RectTransform* root = nullptr;
  ToggleTabController* controller = nullptr;
  Built first{}, second{};
  Engine::UIGreyOut* greyOut = nullptr;
  Engine::GameObject* mask = nullptr;
  TooltipTrigger* tip = nullptr;
  Engine::Button* info = nullptr;
};

TEST_F(TabsTest, ATapFadesTheOldPanelOutAndTheNewOneIn) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  // A level past the unlock keeps the second tab tappable, which the assertion on its button
  // confirms before the tap.
  hub->levelInfo->selectedLevelIndex = 40;
  Build(0.25f);
  controller->SelectTab("episodes");
  EXPECT_TRUE(first.content->gameObject()->activeSelf());
  EXPECT_FALSE(second.content->gameObject()->activeSelf());
  EXPECT_FALSE(info->gameObject()->activeSelf());
  ASSERT_TRUE(second.button->Button->interactable());

  second.button->Button->onClick.Invoke();
  EXPECT_EQ(controller->selectedTabIndex(), 1);
  // The looks switch at once.
  EXPECT_TRUE(second.button->OnContainer->activeSelf());
  EXPECT_TRUE(first.button->OffContainer->activeSelf());
  EXPECT_TRUE(info->gameObject()->activeSelf());
  EXPECT_TRUE(first.content->gameObject()->activeSelf()) << "left to its fade";
  EXPECT_TRUE(second.content->gameObject()->activeSelf());
  // About half of the 0.25 s fade, so the old panel must be partly transparent; the next step
  // takes the total to 0.32 s, past its end.
  runtime.AdvanceTime(0.12);
  EXPECT_GT(Alpha(first.content), 0.0f);
  EXPECT_LT(Alpha(first.content), 1.0f);
  runtime.AdvanceTime(0.2);
  EXPECT_FALSE(first.content->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(first.content), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(second.content), 1.0f);
}

TEST_F(TabsTest, IdentifiersNameTabsAndSelectingByOneNeverFades) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  hub->levelInfo->selectedLevelIndex = 40;
  Build(0.25f);
  EXPECT_EQ(controller->TabIndexForIndentifier(""), -1);
  EXPECT_EQ(controller->TabIndexForIndentifier("Collections"), -1) << "case counts";
  EXPECT_EQ(controller->TabIndexForIndentifier("collections"), 1);
  controller->SelectTab("episodes");
  // The controller has a 0.25 s fade time, yet the switch must be finished here without any time
  // advancing.
  controller->SelectTab("collections");
  EXPECT_FALSE(first.content->gameObject()->activeSelf()) << "hidden at once";
  EXPECT_FLOAT_EQ(Alpha(second.content), 1.0f);
  controller->SelectTab("unknown");
  EXPECT_EQ(controller->selectedTabIndex(), 1);
  // Selecting the selected tab only looks at the lock again.
  hub->levelInfo->selectedLevelIndex = 0;
  // The tab is already selected, so its content stays, but the level index of 0 now locks its
  // button.
  controller->SelectTab(1, 0.25f);
  EXPECT_TRUE(second.content->gameObject()->activeSelf());
  EXPECT_FALSE(second.button->Button->interactable());
  // HideTab turns the look off and leaves the content.
  controller->HideTab("collections");
  EXPECT_FALSE(second.button->OnContainer->activeSelf());
  EXPECT_TRUE(second.content->gameObject()->activeSelf());
}

TEST(TabsNaming, ATabWithoutIdentifierAnswersToItsButtonsName) {
  Engine::HeadlessRuntime runtime;
  Engine::RectTransform* root = CreateUiObject("Tabs");
  root->gameObject()->SetActive(false);
  auto* controller = root->gameObject()->AddComponent<ToggleTabController>();
  auto* view = CreateUiObject("starsTab", root)->gameObject()->AddComponent<ToggleButtonView>();
  // The identifier is empty and there is no content; once active, the tab must be found by its
  // button object's name and carry that name as its identifier.
  controller->tabs.push_back({view, "", nullptr});
  root->gameObject()->SetActive(true);
  EXPECT_EQ(controller->TabIndexForIndentifier("starsTab"), 0);
  EXPECT_EQ(controller->tabs.front().Identifier, "starsTab");
}

TEST_F(TabsTest, TheStickerBooksOpenPastTheUnlockLevelOrWithOneSticker) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  const int32_t unlock = TitleConstants{}.CollectiblesUnlockLevel;
  struct Case {
    int32_t levelNumber;
    bool sticker;
    bool locked;
  };
  // The unlock level itself is still locked; it takes one level more, or a single sticker at that
  // level.
  for (const Case c : {Case{unlock, false, true}, Case{unlock, true, false}, Case{unlock + 1, false, false}}) {
    // The stored index counts from 0, so level number 10 is index 9.
    hub->levelInfo->selectedLevelIndex = c.levelNumber - 1;
    hub->playerData->CollectibleProgress->Progress.clear();
    // A default item is enough, since its presence under a book is what opens the tab.
    if (c.sticker) hub->playerData->CollectibleProgress->Progress["book"].items["sticker"] = {};
    Build(0.0f);
    controller->SelectTab("episodes");
    SCOPED_TRACE(c.levelNumber);
    EXPECT_EQ(greyOut->enabled(), c.locked);
    // The mask is on when the tab is open, the opposite of the grey-out and the tip.
    EXPECT_EQ(mask->activeSelf(), !c.locked);
    EXPECT_EQ(tip->gameObject()->activeSelf(), c.locked);
    EXPECT_EQ(second.button->Button->interactable(), !c.locked);
    if (c.locked) {
      EXPECT_EQ(tip->Text(), std::to_string(unlock));
    }
  }
}

}  // namespace
}  // namespace Harrowind::TQV
