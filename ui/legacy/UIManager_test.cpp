/*
 * Checks that the manager is a single instance made on demand with one logged warning, and that
 * its panels can be fetched again after being destroyed. The tests run on the LegacyTest fixture,
 * whose log they count and whose frames they step.
 */
#include "ui/legacy/UIManager.h"

#include <gtest/gtest.h>

#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

using LegacyTesting::LegacyTest;
const char* const kWarning = "Creating UIManager dynamically, consider adding one to the scene";

class UIManagerTest : public LegacyTest {};

TEST_F(UIManagerTest, MadeOnDemandOnceAndASecondOneDestroysItself) {
  UIManager* first = UIManager::SafeInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UIManager::getInstance(), first);
  EXPECT_EQ(Count(kWarning), 1);

  Engine::GameObject* second = Engine::GameObject::Create("LaterUIManager");
  second->AddComponent<UIManager>();
  // One frame is run before the lookup so that the extra manager's destruction can take effect.
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::GameObject::Find("LaterUIManager"), nullptr);
  EXPECT_EQ(UIManager::getInstance(), first);
  EXPECT_EQ(Count(kWarning), 1);
}

TEST_F(UIManagerTest, TheLoadingPanelIsMadeAgainOnceDestroyed) {
  UIManager* manager = UIManager::SafeInstance();
  LoadingSF* first = manager->GetLoadingSF();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(manager->GetLoadingSF(), first);
  Engine::Object::Destroy(first->gameObject());
  runtime.RunFrames(1);
  LoadingSF* second = manager->GetLoadingSF();
  ASSERT_NE(second, nullptr);
  manager->DestroySFUI(IScaleformUI::UIScreen::Loading);
  runtime.RunFrames(1);
  EXPECT_NE(manager->GetLoadingSF(), nullptr);
  EXPECT_NE(manager->GetPopUpsSF(), nullptr);  // built from the templates of its two layouts
  // No test HUD panel registered itself here, so the slot reads as none.
  EXPECT_EQ(manager->GetGameHUDSF(), nullptr);
  EXPECT_EQ(UIManager::SpawnCoinHolder(true), nullptr);
}

}  // namespace
