// The level controller's answers to the board's blocks.
#include <gtest/gtest.h>

#include "testing/board/BoardTestRig.h"
#include "matchthree/play/MatchThreeGame.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MatchThreeGame, CellsAreUsableUnlessAPopupOrTheTutorialSaysNo) {
  BoardTestRig rig{2, 1};
  auto* game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThreeGame>();
  EXPECT_EQ(MatchThreeGame::Instance(), game);
  MatchThreeBlock* block = rig.At(1, 0);
  rig.board->matchGame = game;
  EXPECT_TRUE(block->IsTouchEnable());
  game->isPopupScreenOpen = true;
  EXPECT_FALSE(block->IsTouchEnable());
  game->tutorialCellCheck = [](const TileCoordinate& c) { return c.x() == 1; };
  EXPECT_TRUE(block->IsTouchEnable());
  game->finale = 2;
  EXPECT_FALSE(block->IsTouchEnable());
  game->finale = 0;
  game->armedBooster = BoosterType::NibblordCake;
  EXPECT_TRUE(block->IsCanSelectForBooster());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
