#include "matchthree/play/MatchFXController.h"

#include <gtest/gtest.h>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MatchFXController, AHomingBombFiredByTheLevelFliesAndItsObjectIsUsedAgain) {
  BoardTestRig rig{4, 4};
  rig.Paint({"abca", "bcab", "cabc", "abca"});
  auto* game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThreeGame>();
  game->board = rig.board;
  rig.board->matchGame = game;

  game->SpawnHomingBomb(*rig.At(0, 0), nullptr, 0.0f, EBlockType::None);
  ASSERT_NE(game->fxController.get(), nullptr);
  EXPECT_EQ(game->fxController->ActiveHomingBombs(), 1);
  EXPECT_EQ(rig.board->DynamicObjects(), 1);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return game->fxController->ActiveHomingBombs() == 0; }, 600));
  EXPECT_EQ(rig.board->DynamicObjects(), 0);

  HomingBomb* again = game->fxController->SpawnHomingBomb(*rig.At(3, 3), 0.0f, EBlockType::None);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(game->fxController->ActiveHomingBombs(), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
