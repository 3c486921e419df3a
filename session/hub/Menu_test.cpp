/*
 * Runs the menu component in a started session, once with a fake facade that records its calls as
 * text and once without one.
 */
#include "session/hub/Menu.h"

#include <gtest/gtest.h>

#include "session/hub/SessionTestSupport.h"

namespace {

class MenuTest : public SessionTest {};

TEST_F(MenuTest, TheOlderMenuSceneBringsUpQuickNavigationInTheMenuState) {
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  auto social = std::make_shared<FakeSocialManager>();
  social->loggedIn = true;
  GameData::Instance()->socialManager = social;
  auto* menu = Engine::GameObject::Create("Menu")->AddComponent<Menu>();
  // Start runs within this frame, not in AddComponent, so the expectations have to follow it.
  runtime.RunFrames(1);
  EXPECT_TRUE(Logged("[TRACE] Loaded MainMenu scene"));
  EXPECT_EQ(menu->pGameData, GameData::Instance());
  EXPECT_EQ(menu->sfUI(), facade);
  EXPECT_TRUE(facade->Called("ShowUI 32"));
  // 0 is the false that turns input off, and 191 is the sum 1 + 2 + 4 + 8 + 16 + 32 + 128.
  EXPECT_TRUE(facade->Called("EnableUIInput 0 191"));
  EXPECT_TRUE(facade->Called("setScaleformState 1"));
  EXPECT_TRUE(menu->loggedIn);
}

TEST_F(MenuTest, WithoutTheOlderScreensTheMenuOnlyNotesTheLogin) {
  StartHub();
  auto* menu = Engine::GameObject::Create("Menu")->AddComponent<Menu>();
  runtime.RunFrames(1);
  // The hub exists here but holds no facade, so this covers the null path of Start.
  EXPECT_EQ(menu->sfUI(), nullptr);
  EXPECT_FALSE(menu->loggedIn);
}

}  // namespace
