// The level controller's own bookkeeping: the answers to the board's blocks, the remaining limit
// and its listeners, moves added and spent with the assistant's custom drops, the input blocks,
// the counted clears, the reward multiplier and the booster manager's callback.
#include <gtest/gtest.h>

#include <memory>

#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/testing/StubTutorial.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/BoardTestRig.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A tutorial whose step is showing and lets the player use column 1 alone.
class ShowingTutorial : public TQV::Testing::StubTutorial {
 public:
  ShowingTutorial() { running = true; }
  bool CanUseTile(int32_t x, int32_t) const override { return x == 1; }
};

// No two neighbouring tiles in a row or column share a colour, so the board starts without a run
// of equal tiles. Five of its twenty tiles are red, short of the goal of 10, so clearing a single
// red leaves the level far from won.
LevelData SmallLevel() {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                            "Y B G R Y\nB G R Y B\nG R Y B G\nR Y B G R\n",
                            "test.txt");
}

// The steps build on each other: what one sets stays set for the next unless it is put back, so
// their order matters.
TEST(MatchThreeGame, CellsAreUsableUnlessAPopupOrTheTutorialSaysNo) {
  BoardTestRig rig{2, 1};
  auto* game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThreeGame>();
  EXPECT_EQ(MatchThreeGame::Instance(), game);
  MatchThreeBlock* block = rig.At(1, 0);
  rig.board->matchGame = game;
  EXPECT_TRUE(block->IsTouchEnable());
  game->isPopupScreenOpen = true;
  EXPECT_FALSE(block->IsTouchEnable());
  // The popup flag is still true here. A showing step outranks it: the cell in column 1 answers
  // yes again, while column 0 is refused by the tutorial's own rule.
  ShowingTutorial tutorial;
  ITutorialManager::Register(game, &tutorial);
  EXPECT_TRUE(block->IsTouchEnable());
  EXPECT_FALSE(rig.At(0, 0)->IsTouchEnable());
  // The finale outranks the tutorial in turn and refuses even column 1. It goes back to 0 before
  // the booster question.
  game->finale = 2;
  EXPECT_FALSE(block->IsTouchEnable());
  game->finale = 0;
  game->armedBooster = BoosterType::NibblordCake;
  EXPECT_TRUE(block->IsCanSelectForBooster());
  // The tutorial is a local of this test, so its registration is dropped before it goes out of
  // scope.
  ITutorialManager::Register(nullptr, nullptr);
}

TEST(MatchThreeGame, TheRemainingLimitTellsOnlyOfChangesAndMovesBackFromZeroReopenTheRound) {
  BoardLogCapture quiet;
  LevelPlayRig rig(1);
  int told = 0;
  rig.game->onChangeRemainingLimit.Add([&](int32_t) { ++told; });
  // No level is loaded, so the limit is still 0 and setting 0 changes nothing.
  rig.game->SetremainingLimit(0);
  EXPECT_EQ(told, 0) << "the same value tells nobody";
  rig.game->SetremainingLimit(4);
  EXPECT_EQ(told, 1);

  rig.game->SetremainingLimit(0);
  rig.game->IsEndRound = true;
  // Going from 0 to 3 clears the flag. The flag is then raised by hand again, and the step from 3
  // to 5 starts above 0, so it stays raised.
  rig.game->AddMovesRemain(3, ADD_MOVES::Purchased);
  EXPECT_FALSE(rig.game->IsEndRound) << "moves came back from 0";
  rig.game->IsEndRound = true;
  rig.game->AddMovesRemain(2, ADD_MOVES::Purchased);
  EXPECT_TRUE(rig.game->IsEndRound) << "moves added while some were left";
}

// In a row, move is the signed change handed to AddMovesRemain, and the two drop fields are
// customedFirstDrops before and after the call, where -1 stands for no limit.
struct MovesCase {
  int32_t move;
  ADD_MOVES cause;
  int32_t dropsBefore;
  int32_t spentAfter;
  int32_t dropsAfter;
  bool customKept;
};

class AddMoves : public ::testing::TestWithParam<MovesCase> {};

TEST_P(AddMoves, CountSpentMovesAndTheCustomDrops) {
  const MovesCase& c = GetParam();
  BoardLogCapture quiet;
  LevelPlayRig rig(2);
  rig.Load(SmallLevel());
  BlockGenerator& generator = rig.board->blockGenerator->Generator();
  // A custom drop has to be in place before the call, or an empty generator.custom afterwards
  // would say nothing about the move.
  PuzzleRate rate;
  rate.piece = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::White, ETagType::None, 1, 1);
  rate.rate = 1;
  generator.AddCustom(rate, std::make_shared<LimitedWeight>(1, -1));
  rig.game->customedFirstDrops = c.dropsBefore;
  // The limit is read after loading and compared as a difference, so the rows do not depend on the
  // level's starting limit.
  const int32_t before = rig.game->remainingLimit();
  rig.game->AddMovesRemain(c.move, c.cause);
  EXPECT_EQ(rig.game->remainingLimit(), before + c.move);
  // Spent moves are counted by size, not by sign: a move of -2 adds 2, while a purchase of 3 adds
  // nothing.
  EXPECT_EQ(rig.game->totalSpendMoves, c.spentAfter);
  EXPECT_EQ(rig.game->customedFirstDrops, c.dropsAfter);
  EXPECT_EQ(generator.custom.has_value(), c.customKept);
}

// In the first row a single move takes the count from 1 to 0 and the custom drop goes with it; in
// the second it goes from 2 to 1 and the drop stays. The cheat of -3 counts as 3 spent moves but
// leaves the custom drop alone.
INSTANTIATE_TEST_SUITE_P(
    MatchThreeGame, AddMoves,
    ::testing::Values(MovesCase{-1, ADD_MOVES::Spend, 1, 1, 0, false},  // the last custom drop
                      MovesCase{-1, ADD_MOVES::Spend, 2, 1, 1, true},
                      MovesCase{-1, ADD_MOVES::Spend, -1, 1, -1, true},   // without limit
                      MovesCase{-2, ADD_MOVES::Spend, 1, 2, 1, true},     // only single moves count down
                      MovesCase{3, ADD_MOVES::Purchased, 0, 0, 0, true},  // added, not spent
                      MovesCase{-3, ADD_MOVES::Cheat, 0, 3, 0, true}));

TEST(MatchThreeGame, InputIsBlockedByTheFlagOrByAHeldCount) {
  BoardLogCapture quiet;
  LevelPlayRig rig(3);
  MatchThreeGame& game = *rig.game;
  // Lowering the flag first leaves the held count as the only thing that can block in the next
  // steps.
  game.SetIsClickBlocker(false);
  EXPECT_FALSE(game.IsClickBlocker());
  game.AddClickBlockCount();
  EXPECT_TRUE(game.IsClickBlocker());
  game.RemoveClickBlockCount();
  EXPECT_FALSE(game.IsClickBlocker());
  // The held count is back to none by now, so this block comes from the flag alone.
  game.SetIsClickBlocker(true);
  EXPECT_TRUE(game.IsClickBlocker());
}

TEST(MatchThreeGame, ClearedTilesAreCountedExceptDuringThePowerBlockFinale) {
  BoardLogCapture quiet;
  LevelPlayRig rig(4);
  rig.Load(SmallLevel());
  const PuzzlePiece red(EBlockType::RegularTile, 0, EColorType::Red, ETagType::None, 1, 1);
  // The controller is not called directly: the message goes through the default broker, so this
  // also checks that the controller listens there.
  Rx::MessageBroker::Default().Publish(MatchThreeGame::TileDestroy{red, nullptr});
  EXPECT_EQ(rig.game->totalTileDestoryCount, 1);
  rig.game->FinaleStateFSM->SetEndGameMode(EndGameMode::PowerBlockGenerationMode);
  Rx::MessageBroker::Default().Publish(MatchThreeGame::TileDestroy{red, nullptr});
  EXPECT_EQ(rig.game->totalTileDestoryCount, 1);
}

TEST(MatchThreeGame, RewardsGrowWithTheLevelsDifficulty) {
  BoardLogCapture quiet;
  Engine::HeadlessRuntime runtime;
  auto* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  // GetRewardMultiplier is static and is handed no level, so the hub filled below has to be the
  // shared instance.
  ASSERT_EQ(GameData::Instance(), hub);
  // With a base of 10 the factor can be read off directly: 3 for VeryHard, 2 for Hard, 1 for both
  // Medium and Easy.
  const std::pair<ELevelDifficulty, int32_t> cases[] = {
      {ELevelDifficulty::VeryHard, 30}, {ELevelDifficulty::Hard, 20}, {ELevelDifficulty::Medium, 10},
      {ELevelDifficulty::Easy, 10}};
  for (const auto& [difficulty, reward] : cases) {
    auto row = std::make_shared<LevelList::Data>();
    row->LevelDifficulty = difficulty;
    hub->UpdateActiveLevelData(row);
    EXPECT_EQ(MatchThreeGame::GetRewardMultiplier(10), reward) << static_cast<int32_t>(difficulty);
  }
}

// The booster manager lives across scenes: its callback must not reach a controller that is gone.
TEST(MatchThreeGame, TheBoosterCallbackLeavesWithTheController) {
  BoardLogCapture quiet;
  LevelPlayRig rig(5);
  auto* manager = Engine::GameObject::Create("BoosterManager")->AddComponent<BoosterManager>();
  // The manager exists before the level is loaded, so the controller can find it and add its one
  // callback.
  rig.Load(SmallLevel());
  EXPECT_EQ(manager->onUpdateBoosterItem.Count(), 1u);
  manager->onUpdateBoosterItem.Invoke(BoosterType::Random3Booster, 2);
  Engine::Object::Destroy(rig.game->gameObject());
  // A frame is run so that the destruction is carried out before the callbacks are counted.
  rig.runtime.RunFrames(1);
  EXPECT_EQ(manager->onUpdateBoosterItem.Count(), 0u);
  // No expectation follows: that the call passes with the controller gone is the check itself.
  manager->onUpdateBoosterItem.Invoke(BoosterType::Random3Booster, -1);
}

// The board asks the level which booster waits for a target: the one the handler selected.
TEST(MatchThreeGame, ABoosterSelectedOnTheHandlerMakesPlainTilesTargets) {
  BoardLogCapture quiet;
  LevelPlayRig rig(5);
  rig.Load(SmallLevel());
  // The board must come to rest first, so that the tile fetched below is not one still in motion.
  ASSERT_TRUE(rig.Settle(600));
  ASSERT_TRUE(rig.game->boosterHandler);
  MatchThreeBlock* tile = rig.board->GetBlock(2, 2);
  EXPECT_FALSE(tile->IsCanSelectForBooster());
  rig.game->boosterHandler->SetBoosterClickType(BoosterType::Tinkerby);
  EXPECT_EQ(rig.game->boosterClickType(), BoosterType::Tinkerby);
  EXPECT_TRUE(tile->IsCanSelectForBooster());
  // Here _Count stands for no booster: selecting it ends the targeting.
  rig.game->boosterHandler->SetBoosterClickType(BoosterType::_Count);
  EXPECT_FALSE(tile->IsCanSelectForBooster());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
