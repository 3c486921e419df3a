/*
 * Checks the reward testers by calling Test() and reading what the real popup, panel, effect
 * holder and loop widget then show. The fixture supplies what the testers look up: a GameManager
 * that carries the base fixture's popup manager, and the registered templates. Frames and time are
 * moved by hand through runtime, so a test has to advance them before it reads anything that
 * opens, starts or animates later. Captured log lines tell which gift box a panel started with and
 * that the loop's "result" node finished.
 */
#include "tools/test/TestRewardScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "events/screens/FxCanvasHolder.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "store/BundleRewardPopup.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

namespace {

using Harrowind::TQV::UI::UIRewardPanelHandler;
using Harrowind::Utilities::Testing::TestLogCapture;

class RewardScreens : public UISystem::Testing::PopupTest {
 protected:
  RewardScreens() {
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The popup tester reaches its manager through GameManager::Instance(); without this link its
    // Test() would do nothing.
    app->popupManager = manager;
    app->initialPopupsShown = true;
    Harrowind::TQV::RewardPanelTemplates::Register();
    Harrowind::TQV::UI::FxCanvasHolder::RegisterTemplates();
    TestRewardScreens::RegisterTemplates();
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, BundleRewardPopup::TemplateName, BundleRewardPopup::BuildTemplate);
  }
  template <typename T>
  T* Tester() {
    // Each call makes a new object, so testers in one test share no fields or spawned children.
    return Engine::GameObject::Create("Tester")->AddComponent<T>();
  }

  TestLogCapture log;
  GameManager* app = nullptr;
};

TEST_F(RewardScreens, TheRewardPopupOpensAtOnceWithTheSampleBundleOrWaitsBehindAnOpenPopup) {
  Tester<TestBundleRewardPopup>()->Test();
  runtime.RunFrames(2);
  auto* popup = dynamic_cast<BundleRewardPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->bundleItem, nullptr);
  EXPECT_EQ(popup->bundleItem->CatalogItemId, "daily.w1.d6");
  ASSERT_TRUE(popup->rewardPanelHandler);
  // The tester puts only the bundle into its arguments, so the title seen here has to come from
  // the popup itself.
  EXPECT_EQ(popup->rewardPanelHandler->arg->GetString("Title", ""), popup->title) << "the template's title";
  EXPECT_TRUE(popup->rewardPanelHandler->IsInitialized);
  EXPECT_TRUE(log.Has("[RewardDebug] BonusGiftBox GiftBox ", Engine::LogType::Log)) << "the panel started on the bundle";
  popup->ClosePopupClicked();
  // Gives the closed popup time to leave, so that the one opened next is what the testers have to
  // wait behind.
  runtime.AdvanceTime(1.0);

  // Behind another popup it is scheduled, once however often it is asked.
  ASSERT_NE(Open(), nullptr);
  auto* tester = Tester<TestBundleRewardPopup>();
  tester->Test();
  tester->Test();
  runtime.RunFrames(2);
  EXPECT_FALSE(manager->PopupTypeOpen("BundleRewardPopup"));
  EXPECT_EQ(manager->ScheduledPopupCount(), 1);
}

TEST_F(RewardScreens, ThePanelsArgumentsFollowTheTestersFlags) {
  struct Case {
    bool sticker, noGiftBox, woodGiftBox;
  };
  // The three cases are no flags, sticker without a gift box, and wooden box; they expect
  // "BonusGiftBox", no box and "ChestBox" in turn.
  for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{false, false, true}}) {
    auto* tester = Tester<TestUIRewardPanel>();
    tester->rewardPanel = Harrowind::TQV::RewardPanelTemplates::CommonPanel;
    tester->isSticker = c.sticker;
    tester->isNoGiftBox = c.noGiftBox;
    tester->isWoodGiftBox = c.woodGiftBox;
    // Made anew for each case, so that a gift box line logged by an earlier case cannot satisfy
    // this one.
    const TestLogCapture boxes;
    const auto boxed = [&](const std::string& label) { return boxes.Has("[RewardDebug] " + label + " GiftBox ", Engine::LogType::Log); };
    tester->Test();
    auto* panel = tester->gameObject()->GetComponentInChildren<UIRewardPanelHandler>();
    ASSERT_NE(panel, nullptr);
    const ArgBundle& args = *panel->arg;
    EXPECT_EQ(args.ContainsKey("ObjSticker"), c.sticker);
    EXPECT_EQ(args.GetBool(UIRewardPanelHandler::ConstForceNotUseGiftBox, false), c.noGiftBox);
    EXPECT_EQ(args.GetString("LabelGiftBox", ""), c.woodGiftBox ? "ChestBox" : "");
    EXPECT_EQ(args.GetString("Title", ""), "Reward Title");
    EXPECT_TRUE(args.GetBool("tapButton", false));
    // OnInitial starts the sample bundle: in the asked gift box, or without one.
    EXPECT_EQ(boxed("ChestBox"), c.woodGiftBox);
    // The default box is expected only when neither flag interferes, which holds for the first
    // case alone.
    EXPECT_EQ(boxed("BonusGiftBox"), !c.noGiftBox && !c.woodGiftBox);
    // Removes this case's tester together with the panel spawned below it before the next case
    // begins.
    Engine::Object::Destroy(tester->gameObject());
    runtime.AdvanceTime(0.1);
  }
  // Without a template nothing spawns.
  auto* bare = Tester<TestUIRewardPanel>();
  // rewardPanel is still empty here, so Test() logs its error and returns before instantiating.
  bare->Test();
  EXPECT_EQ(bare->gameObject()->GetComponentInChildren<UIRewardPanelHandler>(), nullptr);
}

TEST_F(RewardScreens, TheSpellBooksArriveWithTheTestersCount) {
  Tester<TestUIFxCanvasHolder>()->Test();
  auto* holder = Engine::Object::FindObjectOfType<Harrowind::TQV::UI::FxCanvasHolder>();
  ASSERT_NE(holder, nullptr);
  bool counted = false;
  // One matching text is enough. The tester's argValue of 5 must appear as "+5".
  for (const Engine::Text* text : holder->GetComponentsInChildren<Engine::Text>(true)) counted |= text->text == "+5";
  EXPECT_TRUE(counted);
}

TEST_F(RewardScreens, TheLoopWidgetShowsTheCountThenTheIncomingAndMovesItsBar) {
  Engine::GameObject* shown = Engine::Object::Instantiate(std::string(TestRewardScreens::EGLWidgetTemplate));
  auto* test = shown->GetComponent<TestUIEGL>();
  // Start needs a frame to run ResetValues; before it the container is empty and the bar has no
  // count.
  runtime.RunFrames(1);
  ASSERT_TRUE(test->widget && test->container);
  Engine::Text* count = test->widget->ProgressBar->textNumber.get();
  EXPECT_EQ(count->text, "3 / 50");
  test->Test();
  // No frame has passed since Test(), so the "result" node must finish within the call itself.
  EXPECT_TRUE(log.Has("Done", Engine::LogType::Log));
  const ActionBehaviour::BaseNode* number = test->container->GetNode("number");
  EXPECT_EQ(number->gameObject()->GetComponent<Engine::Text>()->text, "+1");
  EXPECT_TRUE(test->container->gameObject()->activeSelf());
  // Half a second is longer than the bar's 0.3 second move, so the text has reached 3 + 1 = 4.
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(count->text, "4 / 50");
}

}  // namespace
