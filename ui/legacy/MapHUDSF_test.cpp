/*
 * Checks the map overlay from the outside: calls go in through the facade or the map HUD
 * component, and the results are read from the panel's texts, objects and canvas. Each test first
 * spawns the panel through the fixture and then steps frames where the behaviour under test
 * happens in Update. Presses are made by invoking the buttons' click events, and their effect is
 * read back from the facade, the hub and the log.
 */
#include "ui/legacy/MapHUDSF.h"

#include <gtest/gtest.h>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using Screen = IScaleformUI::UIScreen;

class MapHUDSFTest : public LegacyTesting::LegacyTest {
 protected:
  // The map HUD component; making it has the UI manager spawn its panel from the "MapHud" template.
  MapHUDSF* SpawnedPanel() {
    // The frame run after creation lets the panel's Start wire its buttons before a test presses
    // them.
    facade->CreateUI(Screen::MapHUD);
    runtime.RunFrames(1);
    return MapHUDSF::Instance();
  }
  bool BadgeShown(const MapHUDSF* panel) const {
    return panel->messageNumTxt->transform()->parent()->gameObject()->activeSelf();
  }
};

TEST_F(MapHUDSFTest, MessageCountWritesTheBadgeAndShowsItOnlyAboveZero) {
  MapHUDSF* panel = SpawnedPanel();
  ASSERT_NE(panel, nullptr);
  // The state of a fresh panel is checked first, so the change after the call below is known to
  // come from it.
  EXPECT_EQ(panel->messageNumTxt->text, "0");
  EXPECT_FALSE(BadgeShown(panel));
  facade->SetNumberMessages(1);
  EXPECT_EQ(panel->messageNumTxt->text, "1");
  EXPECT_TRUE(BadgeShown(panel));
}

TEST_F(MapHUDSFTest, SetupHidesTheNewStuffButtonAndSetsTheCount) {
  MapHUDSF* panel = SpawnedPanel();
  ASSERT_NE(panel, nullptr);
  // Switched on by hand first; otherwise the button could be off already and the check after setup
  // would prove nothing.
  panel->ShowNewStuffButton(true);
  // In order: the dress flag, the new-stuff flag (true hides the button), then 4 messages. The
  // panel accepts the other six values and ignores them.
  const ScaleformArgs args{false, true, int32_t{4}, int32_t{300}, false, int32_t{2}, int32_t{0}, int32_t{50}, int32_t{9}};
  EXPECT_TRUE(facade->mapHUD()->CallScaleformMethod("setupMapHUD", &args));
  EXPECT_FALSE(panel->newStuffBtn->gameObject()->activeSelf());
  EXPECT_EQ(panel->messageNumTxt->text, "4");
  EXPECT_TRUE(BadgeShown(panel));
  // Arguments that do not fit reach the caller, which drops the call.
  const ScaleformArgs wrong{int32_t{1}};
  EXPECT_THROW(facade->mapHUD()->CallScaleformMethod("setupMapHUD", &wrong), System::ArgumentException);
}

TEST_F(MapHUDSFTest, LifeTimerIsDroppedAfterOneNotFoundLog) {
  ASSERT_NE(SpawnedPanel(), nullptr);
  // Lines logged while the panel was being spawned are left out of the count.
  const size_t before = log.lines.size();
  facade->UpdateLifeTimer(120);
  // Three frames give a call that was kept and tried again the chance to log more than once.
  runtime.RunFrames(3);
  int32_t notFound = 0;
  for (size_t i = before; i < log.lines.size(); ++i) {
    // Each line adds 0 or 1: it must name the method and must not be an acknowledgement.
    notFound += log.lines[i].message.find("UpdateLifeTimer") != std::string::npos &&
                log.lines[i].message.find("ACK") == std::string::npos;
  }
  EXPECT_EQ(notFound, 1);
  EXPECT_FALSE(facade->IsAddingMessages());
}

TEST_F(MapHUDSFTest, ASecondPanelGetsNoCalls) {
  MapHUDSF* first = SpawnedPanel();
  ASSERT_NE(first, nullptr);
  Engine::GameObject* copy = LegacyScreens::BuildMapHud();
  runtime.RunFrames(1);
  auto* second = copy->GetComponent<MapHUDSF>();
  EXPECT_EQ(MapHUDSF::Instance(), first);
  // The copy's Awake returned before registering, so the count reaches the first panel and the
  // copy keeps its "0".
  facade->SetNumberMessages(7);
  EXPECT_EQ(first->messageNumTxt->text, "7");
  EXPECT_EQ(second->messageNumTxt->text, "0");
}

TEST_F(MapHUDSFTest, PressesRaiseTheComponentsRequests) {
  MapHUDSF* panel = SpawnedPanel();
  ASSERT_NE(panel, nullptr);
  panel->lifeBtn->onClick.Invoke();
  EXPECT_TRUE(facade->IsLifeUIRequested());
  EXPECT_TRUE(hub->lifeButtonClicked);
  EXPECT_TRUE(log.Has("Life Button Pressed", Engine::LogType::Log));
  panel->messageBtn->onClick.Invoke();
  EXPECT_TRUE(facade->mapHUD()->isMessageCenterRequested);
  // The shop request is made on the component directly, without a press on this panel.
  facade->mapHUD()->OnBoosterShopBtnClicked(0);
  EXPECT_EQ(hub->lastPurchaseUI, LastPurchaseUI::CostumeShop);
  EXPECT_EQ(facade->getScaleformState(), ScaleformUI::gameStates::BoosterShop);
}

TEST_F(MapHUDSFTest, ThePanelStandsBackWhileAnotherPopupIsOnTop) {
  MapHUDSF* panel = SpawnedPanel();
  ASSERT_NE(panel, nullptr);
  auto* canvas = panel->GetComponent<Engine::Canvas>();
  runtime.RunFrames(1);
  EXPECT_TRUE(canvas->enabled());
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::SafeInstance();
  ASSERT_NE(popups, nullptr);
  popups->OPEN_DIALOGS.push_back({nullptr, "Harrowind.TQV.MainMenuPopup"});
  // The canvas changes in Update, so a frame has to pass after each change to the list.
  runtime.RunFrames(1);
  EXPECT_TRUE(canvas->enabled());
  popups->OPEN_DIALOGS.push_back({nullptr, "Harrowind.TQV.LevelStartPopup"});
  runtime.RunFrames(1);
  EXPECT_FALSE(canvas->enabled());
  // The entries were pushed by hand with null pointers, so they are taken out before the test
  // ends.
  popups->OPEN_DIALOGS.clear();
}

TEST_F(MapHUDSFTest, HeartIconsAreFoundByExactName) {
  MapHUDSF* panel = SpawnedPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->GetheartIcon("Icon_Heart"), nullptr);
  EXPECT_EQ(panel->GetheartIcon("Icon_Heart")->name, "Icon_Heart");
  // Differs from the stored name by case alone, which is enough to miss.
  EXPECT_EQ(panel->GetheartIcon("icon_heart"), nullptr);
}

}  // namespace
