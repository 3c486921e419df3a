// Every shipped level played headless for twenty of the hint's moves: each move settles, and the
// resting board keeps no ready-made line and no empty playable cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "matchthree/board/cells/BoardResources.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/obstacles/FireHydrantObject.h"
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"
#include "matchthree/mechanics/obstacles/PathBlockObject.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/GeneratedLevels.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Moves = 20;
constexpr int FramesPerMove = 600;

// The level plays on for as long as the test wants: no goal is met, no limit runs out.
void PutGoalsOutOfReach(LevelPlayRig& rig) {
  for (VictoryCondition& condition : rig.game->activeLevel->victoryConditions) condition.numValue = 100000;
  rig.game->SetremainingLimit(1000);
}

void PlayHintedMove(LevelPlayRig& rig) {
  const auto hinted = rig.HintedMove();
  ASSERT_TRUE(hinted.has_value()) << rig.Picture();
  rig.Play(*hinted);
  ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the move never settled\n" << rig.Picture();
}

TEST(ShippedLevelsPlay, TwentyHintMovesSettleEveryTime) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(BoardResources::DataRoot()) / "Levels" / "Source"))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    BoardLogCapture quiet;
    LevelPlayRig rig(5);
    ASSERT_TRUE(rig.LoadShipped("Episodes/" + name));
    PutGoalsOutOfReach(rig);
    ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the first board never settled";
    for (int move = 1; move <= Moves; ++move) {
      SCOPED_TRACE(move);
      ASSERT_NO_FATAL_FAILURE(PlayHintedMove(rig));
      ASSERT_EQ(rig.ReadyMadeGroup(), "");
      ASSERT_EQ(rig.EmptyPlayableCell(), "");
    }
  }
}

// Boards the settle soak found hanging: the obstacle's other cells were swapped, shuffled and
// dropped like tiles, and its clearing then emptied the cells it had started on, under tiles
// that had fallen there, so that they waited on each other for ever. Thirty moves on each; every
// move settles, and the obstacles' cells stay where they stood.
TEST(ShippedLevelsPlay, ObstaclesOfSeveralCellsStandStillAndEveryMoveSettles) {
  struct Case {
    const char* name;
    const char* shipped;  // nullptr: the made-up board of the obstacle
    const char* obstacle;
    uint32_t seed;
  };
  const auto kind = [](const char* type) {
    const auto& all = GeneratedLevels::MultiCellObstacles();
    for (size_t k = 0; k < all.size(); ++k)
      if (std::string(all[k].type) == type) return k;
    return all.size();
  };
  for (const Case& c : {Case{"bed frame and beehive", "Episodes/Level0024", nullptr, 2},
                        Case{"bed frame and beehive", "Episodes/Level0024", nullptr, 40},
                        Case{"bed frame", nullptr, "LazyBedFrame", 1},
                        Case{"bed frame", nullptr, "LazyBedFrame", 102}}) {
    SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(c.seed));
    BoardLogCapture quiet;
    LevelPlayRig rig(static_cast<int32_t>(c.seed));
    if (c.shipped != nullptr) {
      ASSERT_TRUE(rig.LoadShipped(c.shipped));
    } else {
      const size_t k = kind(c.obstacle);
      ASSERT_LT(k, GeneratedLevels::MultiCellObstacles().size());
      rig.Load(LevelSource::Parse(GeneratedLevels::Source(k, c.seed), c.obstacle));
    }
    PutGoalsOutOfReach(rig);
    ASSERT_TRUE(rig.Settle(FramesPerMove));
    for (int move = 1; move <= 30; ++move) {
      SCOPED_TRACE(move);
      const auto hinted = rig.HintedMove();
      ASSERT_TRUE(hinted.has_value()) << rig.Picture();
      const int32_t left = rig.game->remainingLimit();
      rig.Play(*hinted);
      ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the move never settled\n" << rig.Picture();
      if (hinted->swapWith) {
        EXPECT_EQ(rig.game->remainingLimit(), left - 1) << "the board refused the hint's swap";
      }
      for (int32_t x = 0; x < rig.board->gridX; ++x)
        for (int32_t y = 0; y < rig.board->gridY; ++y) {
          const MatchThreeBlock* block = rig.board->GetBlock(x, y);
          ASSERT_NE(block, nullptr);
          ASSERT_NE(block->tilePos(), nullptr);
          ASSERT_EQ(block->tilePos()->ToString(), TileCoordinate(x, y).ToString()) << "a cell holds another cell's tile";
        }
    }
  }
}

// Boards the writer accepts with gaps above the tiles, whose spawners stand below the gaps: each
// is dealt, and every move settles with every playable cell filled again.
TEST(ShippedLevelsPlay, BoardsWithGapsOnTopAreDealtAndEveryMoveSettles) {
  const std::string head = "limit 40\ncolors Red Green Blue Yellow\ngoal Red 500\nboard\n";
  const std::string rows = ". . . . .\n. . . . .\n. . . . .\n. . . . .\n";
  for (const std::string& top : {std::string("o o o o o\no o o o o\n"), std::string("o . o . o\no o . o o\n")}) {
    SCOPED_TRACE(top);
    BoardLogCapture quiet;
    LevelPlayRig rig(3);
    rig.Load(LevelSource::Parse(head + top + rows, "gaps.txt"));
    ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the first board never settled\n" << rig.Picture();
    ASSERT_EQ(rig.EmptyPlayableCell(), "");
    for (int move = 1; move <= Moves; ++move) {
      SCOPED_TRACE(move);
      ASSERT_NO_FATAL_FAILURE(PlayHintedMove(rig));
      ASSERT_EQ(rig.EmptyPlayableCell(), "") << rig.Picture();
    }
  }
}

// Ants and a flood spread after each move: the hint is searched again on the board they leave,
// so it never offers a cell they have taken (the settle soak met it on the fourth move, seed 1).
TEST(ShippedLevelsPlay, SpreadingRootsLeaveAHintTheFingerCanPlay) {
  BoardLogCapture quiet;
  LevelPlayRig rig(1);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0032"));
  PutGoalsOutOfReach(rig);
  ASSERT_TRUE(rig.Settle(FramesPerMove));
  for (int move = 1; move <= 30; ++move) {
    SCOPED_TRACE(move);
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value()) << "the hint offers no move the finger can make\n" << rig.Picture();
    rig.Play(*hinted);
    ASSERT_TRUE(rig.Settle(FramesPerMove)) << "the move never settled\n" << rig.Picture();
  }
}

// The hydrant's source path becomes its pipes on the board: each one a member still to connect.
TEST(ShippedLevelsPlay, TheHydrantLevelJoinsItsPipesToTheHydrant) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0029"));
  ASSERT_TRUE(rig.Settle(FramesPerMove));
  EXPECT_FALSE(log.Contains("Path block has wrong data!!!"));
  auto* hydrant = rig.board->GetBlock(3, 0)->tilePos()->Cast<FireHydrantObject>();
  ASSERT_NE(hydrant, nullptr);
  EXPECT_EQ(hydrant->ReferCount(), 3);
  for (const auto& cell : {TileCoordinate(3, 1), TileCoordinate(3, 2), TileCoordinate(2, 2)})
    EXPECT_NE(rig.board->GetHiddenBlock(cell)->Cast<PathBlockObject>(), nullptr) << cell.ToString();
}

// A spent move turns the turntable once: its view ends a quarter round and it has nothing left to carry.
TEST(ShippedLevelsPlay, TheTurntableLevelTurnsAfterAMove) {
  BoardLogCapture quiet;
  LevelPlayRig rig(5);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0031"));
  ASSERT_TRUE(rig.Settle(FramesPerMove));
  auto* susan = rig.board->GetHiddenBlock(2, 4)->Cast<LazySusanBlock>();
  ASSERT_NE(susan, nullptr);
  Engine::Transform* view = susan->MatchBlock->blockController->Owner()->transform();
  EXPECT_FLOAT_EQ(view->localRotation(), 0.0f);
  const auto hinted = rig.HintedMove();
  ASSERT_TRUE(hinted.has_value());
  rig.Play(*hinted);
  ASSERT_TRUE(rig.Settle(FramesPerMove));
  EXPECT_TRUE(susan->IsFinish());
  EXPECT_FLOAT_EQ(view->localRotation(), -90.0f);
}

// Level0001 with goals out of reach and one root of the kind planted in a corner, settled.
class PlantedRoot {
 public:
  explicit PlantedRoot(EBlockType kind) : kind_(kind) {}
  bool Plant() {
    if (!rig.LoadShipped("Episodes/Level0001")) return false;
    PutGoalsOutOfReach(rig);
    if (!rig.Settle(FramesPerMove)) return false;
    rig.board->GetBlock(0, 0)->SetPuzzlePiece(PuzzlePiece(kind_, 1, EColorType::None, ETagType::None, 0, 0));
    return true;
  }
  int Cells() const {
    int count = 0;
    for (const MatchThreeBlock* block : rig.board->BlockGridAll()) count += block->blockType() == kind_;
    return count;
  }
  LevelPlayRig rig{5};

 private:
  EBlockType kind_;
};

// Ants and flood grow one cell per spent move, never while the player thinks.
TEST(ShippedLevelsPlay, ARootGrowsOneCellPerMoveAndNotWhileIdle) {
  BoardLogCapture quiet;
  PlantedRoot planted(EBlockType::Ants);
  ASSERT_TRUE(planted.Plant());
  LevelPlayRig& rig = planted.rig;
  const auto ants = [&] { return planted.Cells(); };
  rig.runtime.RunFrames(120);
  EXPECT_EQ(ants(), 1) << "idle frames";
  for (int move = 1; move <= 3; ++move) {
    const int before = ants();
    const auto hinted = rig.HintedMove();
    ASSERT_TRUE(hinted.has_value());
    rig.Play(*hinted);
    ASSERT_TRUE(rig.Settle(FramesPerMove));
    rig.runtime.RunFrames(60);
    EXPECT_LE(ants(), before + 1) << "move " << move;
  }
}

// The flood holds still after a move that cleared a root, and grows one cell after one that
// did not; the board's notice of a cleared root is what tells the two apart.
TEST(ShippedLevelsPlay, TheFloodHoldsStillAfterAMoveThatClearedARoot) {
  BoardLogCapture quiet;
  PlantedRoot planted(EBlockType::Flood);
  ASSERT_TRUE(planted.Plant());
  LevelPlayRig& rig = planted.rig;
  const auto flood = [&] { return planted.Cells(); };
  // The round's end as a spent move leaves it, with the board's notice of a cleared root.
  rig.game->hasARootClearedThisRound = false;
  static_cast<IMatchThreeGame&>(*rig.game).SethasARootClearedThisRound();
  rig.game->roundGrowthPending = true;
  rig.runtime.RunFrames(30);
  EXPECT_EQ(flood(), 1) << "a root was cleared this round";
  rig.game->hasARootClearedThisRound = false;
  rig.game->roundGrowthPending = true;
  rig.runtime.RunFrames(30);
  EXPECT_EQ(flood(), 2) << "no root was cleared this round";
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
