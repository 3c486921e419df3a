/*
 * These tests open the goals toast in a simulated runtime and check its goal cards, its difficulty
 * banner and the way it closes. StartLevel builds a level and hands it to a MatchThreeGame;
 * OpenToast then opens the popup with an "OnClose" listener that writes to a shared list.
 * StartLevel has to come before OpenToast, because the toast takes its goals from the controller
 * when it shows.
 */
#include "ui/level/start/GoalsToasty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/rx/MessageBroker.h"
#include "ui/level/start/TargetObjectCard.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class GoalsToastyTest : public LevelStartTest {
 protected:
  // A level with the given goals on blue, green, orange, purple and yellow tiles.
  void StartLevel(const std::vector<int32_t>& goals) {
    auto level = std::make_shared<MatchThree::LevelData>();
    // The goal's position picks its colour, so StartLevel takes at most five goals; a sixth would
    // read past the end of this array.
    const ::EColorType colours[] = {::EColorType::Blue, ::EColorType::Green, ::EColorType::Red, ::EColorType::Purple,
                                    ::EColorType::Yellow};
    for (size_t i = 0; i < goals.size(); ++i) {
      MatchThree::VictoryCondition goal;
      goal.piece.blockType = ::EBlockType::RegularTile;
      goal.piece.colorType = colours[i];
      goal.numValue = goals[i];
      level->victoryConditions.push_back(goal);
    }
    // The controller settles first; the toast reads the level it holds when it shows.
    auto* game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThree::MatchThreeGame>();
    runtime.RunFrames(2);
    game->activeLevel = level;
  }
  GoalsToasty* OpenToast(std::vector<std::string>& order) {
    auto args = std::make_shared<ArgBundle>();
    // The listener keeps a reference to the caller's list, so that list must still exist when the
    // toast closes.
    args->PutListner("OnClose", [&order](const ArgBundle&) { order.push_back("OnClose"); });
    GoalsToasty* toast = Open<GoalsToasty>(args);
    runtime.RunFrames(1);
    return toast;
  }
  std::vector<TargetObjectCard*> Cards(GoalsToasty* toast) {
    std::vector<TargetObjectCard*> cards;
    Engine::Transform* group = toast->targetGroup->transform();
    for (int i = 0; i < group->childCount(); ++i) cards.push_back(group->GetChild(i)->gameObject()->GetComponent<TargetObjectCard>());
    return cards;
  }
};

TEST_F(GoalsToastyTest, ShowsFourOfFiveGoalsAndNoCountForAZeroGoal) {
  // Five goals meet four cards: the 40 gets no card, so the last card shows 30. The leading zero
  // tests the card with an empty count.
  StartLevel({0, 12, 20, 30, 40});
  std::vector<std::string> order;
  GoalsToasty* toast = OpenToast(order);
  const auto cards = Cards(toast);
  ASSERT_EQ(cards.size(), 4u);
  // The level still reports all five objectives, so the limit of four comes from the cards and not
  // from the level data.
  ASSERT_EQ(toast->activeLevel->FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning{}).size(), 5u);
  for (TargetObjectCard* card : cards) EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_EQ(cards[0]->Count->text, "");
  EXPECT_EQ(cards[1]->Count->text, "12");
  EXPECT_EQ(cards[3]->Count->text, "30");
  EXPECT_NE(cards[0]->Icon->sprite, nullptr);
}

TEST_F(GoalsToastyTest, TwoGoalsHideTheOtherCards) {
  StartLevel({5, 6});
  std::vector<std::string> order;
  const auto cards = Cards(OpenToast(order));
  EXPECT_TRUE(cards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
  EXPECT_FALSE(cards[3]->gameObject()->activeSelf());
}

TEST_F(GoalsToastyTest, ClosesAfterTwoSecondsThenSignalsOnceInOrder) {
  StartLevel({5});
  std::vector<std::string> order;
  Rx::MessageBroker::Default()
      .Receive<GoalsToasty::GoalsToastyPopupComplete>()
      .Subscribe([&](const GoalsToasty::GoalsToastyPopupComplete&) { order.push_back("Complete"); })
      .AddTo(manager);
  // A Ref is held here, not the raw pointer, because it turns false once the toast is destroyed,
  // and the last check relies on that.
  Engine::Ref<GoalsToasty> toast(OpenToast(order));
  // 1.8 seconds is short of ShowSeconds (2.0), so nothing may have fired yet. The next step brings
  // the total to 3.8, which leaves room for the close to finish.
  runtime.AdvanceTime(1.8);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(toast);
  runtime.AdvanceTime(2.0);
  EXPECT_EQ(order, (std::vector<std::string>{"Complete", "OnClose"}));
  EXPECT_FALSE(toast);
}

TEST_F(GoalsToastyTest, EasyLevelShowsTheRegularBanner) {
  SelectLevel(3);
  hub->UpdateActiveLevelData(TuningData::Instance().Get<LevelList>()->episodes[3]);
  StartLevel({5});
  std::vector<std::string> order;
  GoalsToasty* toast = OpenToast(order);
  EXPECT_TRUE(toast->regularLevelBanner->activeSelf());
  EXPECT_FALSE(toast->hardLevelBanner->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
