#include "tools/debug/GameAutoPlayScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "habitats/views/HabitatPopupTemplates.h"
#include "habitats/views/HabitatPopups.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"

namespace Harrowind::TQV {
namespace {

// The auto-player knows a popup by the name the popup manager keys it under, whatever its
// namespace; a live event's level-start popup joins the level-start family by its name.
TEST(GameAutoPlayScreens, PopupsAreToldApartByTheirName) {
  const struct {
    const char* className;
    AutoPlayPopup kind;
  } cases[] = {
      {"Harrowind.TQV.LevelStartPopup", AutoPlayPopup::LevelStart},
      {"Harrowind.TQV.TravelEventLevelStartPopup", AutoPlayPopup::LevelStart},
      {"BonusLevelStartPopup", AutoPlayPopup::LevelStart},
      {"Harrowind.TQV.LevelCompletePopup", AutoPlayPopup::LevelComplete},
      {"Harrowind.TQV.LevelTryagainPopup", AutoPlayPopup::TryAgain},
      {"Harrowind.TQV.OutofMovesPopup", AutoPlayPopup::OutOfMoves},
      {"Harrowind.TQV.DailyBonusPopup", AutoPlayPopup::DailyBonus},
      {"EpisodeCompletePopup", AutoPlayPopup::EpisodeComplete},
      {"Harrowind.TQV.ForceCompletePopup", AutoPlayPopup::ForceComplete},
      {"Harrowind.TQV.HabitatRewardsPopup", AutoPlayPopup::HabitatRewards},
      {"Harrowind.TQV.CollectionCompletedPopup", AutoPlayPopup::CollectionCompleted},
      {"Harrowind.TQV.Tutorial.StoryPopup", AutoPlayPopup::Story},
      {"Harrowind.TQV.OneTimeOfferPopup", AutoPlayPopup::OneTimeOffer},
      {"Harrowind.TQV.LevelStartPopupHelper", AutoPlayPopup::Other},
      {"Harrowind.TQV.PurchaseBoosterPopup", AutoPlayPopup::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(GameAutoPlayScreens::PopupKind(c.className), c.kind) << c.className;
}

// A reward panel holds the UI; once its tap button takes input the auto-player taps it, and the
// panel goes its way to its close.
TEST(GameAutoPlayScreens, TapsAWaitingRewardPanelThrough) {
  Engine::HeadlessRuntime runtime(0.02);
  RewardPanelTemplates::Register();
  Engine::GameObject* copy = Engine::Object::Instantiate(std::string(RewardPanelTemplates::CommonPanel));
  Engine::Ref<Engine::GameObject> root(copy);
  auto* panel = copy->GetComponent<UI::UICommonRewardPanelHandler>();
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("tapButton", true);
  int closes = 0;
  args->AddListner("OnClose", [&](const ArgBundle&) { ++closes; });
  panel->InitRewardPanel(args);
  auto bundle = std::make_shared<Bundle>();
  bundle->Items = std::vector<BundleItem>{{"a", "HammerBooster", 1, 0}};
  panel->StartEventBundleReward(bundle, 0);
  runtime.RunFrames(1);

  GameAutoPlayScreens screens;
  uintptr_t last = 0;
  EXPECT_TRUE(screens.UILocked());
  EXPECT_FALSE(screens.ClearOneUILock(last));  // the tap does not answer yet
  runtime.AdvanceTime(1.1);
  EXPECT_TRUE(screens.ClearOneUILock(last));
  runtime.RunFrames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(root);
  EXPECT_FALSE(screens.UILocked());
}

class AutoFinish : public UISystem::Testing::PopupTest {};

// The auto-finish button is read and pressed on the force-complete popup on top only.
TEST_F(AutoFinish, IsPressedOnTheForceCompletePopupWhileItTakesInput) {
  HabitatViewTemplates::RegisterHabitatPopups(*manager->popupPrefabGroup);
  GameAutoPlayScreens screens;
  EXPECT_FALSE(screens.AutoFinishEnabled());
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Habitat", "Nowhere");
  ForceCompletePopup* popup = nullptr;
  manager->ShowPopup<ForceCompletePopup>([&](ForceCompletePopup* shown) { popup = shown; }, args, false);
  runtime.RunFrames(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(screens.TopPopup(), AutoPlayPopup::ForceComplete);
  EXPECT_FALSE(screens.AutoFinishEnabled()) << "a habitat without tuning cannot be finished";
  int presses = 0;
  popup->autoFinishButton->SetInteractable(true);
  popup->autoFinishButton->onClick.AddListener([&] { ++presses; });
  EXPECT_TRUE(screens.AutoFinishEnabled());
  screens.PressAutoFinish();
  EXPECT_EQ(presses, 1);
}

// A popup is known by its instance, not by where it lies: the second of two habitat rewards, shown
// once the first has gone (and often where the first lay), is a popup of its own.
TEST_F(AutoFinish, APopupShownAfterAnotherClosedIsToldApartFromIt) {
  HabitatViewTemplates::RegisterHabitatPopups(*manager->popupPrefabGroup);
  GameAutoPlayScreens screens;
  EXPECT_EQ(screens.TopPopupId(), 0u);
  std::vector<uintptr_t> ids;
  for (int i = 0; i < 2; ++i) {
    ForceCompletePopup* popup = nullptr;
    manager->ShowPopup<ForceCompletePopup>([&](ForceCompletePopup* shown) { popup = shown; }, std::make_shared<ArgBundle>(), false);
    runtime.RunFrames(2);
    ASSERT_NE(popup, nullptr);
    ids.push_back(screens.TopPopupId());
    EXPECT_EQ(ids.back(), static_cast<uintptr_t>(popup->GetInstanceID()));
    popup->ClosePopup();
    runtime.RunFrames(2);
    EXPECT_EQ(screens.TopPopupId(), 0u);
  }
  EXPECT_NE(ids[0], ids[1]);
}

}  // namespace
}  // namespace Harrowind::TQV
