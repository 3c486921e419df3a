/*
 * Runs the whole level build on a headless engine and checks what comes out: coloured tiles, a
 * move to play, a working reshuffle, and the grouping of tile chunks and hidden paths. The fixture
 * registers the templates and a fake game, then Build takes a board through its setup in the order
 * the mechanics need. Shipped levels come from their files, while the group tests lay out small
 * levels by hand. The last test calls the colour fill directly, without building a level.
 */
#include "matchthree/mechanics/hints/LevelBuildSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/BoardTestRig.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/cells/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/mechanics/BoardMechanics.h"
#include "matchthree/mechanics/groups/TileBlockObject.h"
#include "matchthree/mechanics/hints/LevelShuffleBoard.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A back, cover or child block as far as the build sees one.
class LayerBlock : public MatchBaseBlock {
 public:
  bool TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType) override { return false; }
  bool IsGridType() const override { return false; }
};

class LevelBuildFixture : public ::testing::Test {
 protected:
  // The fixed seed makes the build's random choices repeatable from test to test.
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(11);
    auto catalogue = catalogue_;
    // SetUp runs once per test, so the templates are registered only if an earlier test has not
    // done so.
    if (!Engine::Templates::Has("LevelBuildTest.Tile")) {
      RegisterBoardTileTemplate("LevelBuildTest.Tile", catalogue);
      Engine::Templates::Register("LevelBuildTest.Layer", [] {
        auto* go = Engine::GameObject::Create("LayerBlock");
        go->AddComponent<LayerBlock>();
        return go;
      });
    }
    game = Engine::GameObject::Create("Game")->AddComponent<FakeGame>();
  }

  // Returns null unless the callback has reported success by the time LoadLevelAsync returns, so
  // callers assert on the board first.
  MatchThreeBoard* BuildLevel(const std::string& name) {
    auto level = std::make_shared<LevelData>();
    bool loaded = false;
    level->LoadLevelAsync("Episodes/" + name, [&](bool ok, LevelData&) { loaded = ok; });
    if (!loaded) return nullptr;
    return Build(level);
  }

  MatchThreeBoard* Build(const std::shared_ptr<LevelData>& level) {
    auto* board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    // Setting must be filled before InstallBoardMechanics, because LevelBuildSupport picks its
    // hint settings from it when constructed.
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue_;
    board->Res.block = "LevelBuildTest.Tile";
    board->Res.backBlock = board->Res.coverBlock = board->Res.childBlock = "LevelBuildTest.Layer";
    board->Initialize(game);
    board->Create(level);
    board->ApplyLoadedLevel();
    // The mechanics go in before the blocks are generated, since the build asks them for the
    // colour fill and the group objects.
    InstallBoardMechanics(*board);
    board->GenerateLevelBlocks(0);
    return board;
  }

  // Declared first, so the engine runtime is constructed before the other members and destroyed
  // after them.
  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue_ = Levels::PuzzleBlockSettings::Default();
  FakeGame* game = nullptr;
};

using ShippedLevelBuild = LevelBuildFixture;
using LevelBuildGroups = LevelBuildFixture;

// Every shipped level builds with a move, and its board reshuffles to one within the stalemate's
// 100 calls of 100 dealings.
TEST_F(ShippedLevelBuild, EveryShippedLevelBuildsWithAMoveAndReshuffles) {
  for (int n = 1; n <= 22; ++n) {
    char name[16];
    // Four digits with leading zeros: 1 gives Level0001 and 22 gives Level0022.
    std::snprintf(name, sizeof name, "Level%04d", n);
    SCOPED_TRACE(name);
    // The capture starts before the build, so the messages checked below include those logged
    // while the level is generated.
    BoardLogCapture log;
    MatchThreeBoard* board = BuildLevel(name);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(log.Contains("Path block has wrong data!!!"));
    EXPECT_FALSE(log.Contains("index Out Of Range"));
    EXPECT_FALSE(log.Contains("it should not be here anymore!!!!"));
    ASSERT_TRUE(board->worstHint.has_value());
    for (MatchThreeBlock* block : board->BlockGridAll()) {
      // Kinds that carry no colour may keep None, so only coloured kinds are checked.
      if (Levels::PuzzleBlockSettings::IsColorType(block->blockType())) {
        EXPECT_NE(block->ColorType(), EColorType::None) << block->PosInfo();
      }
    }

    LevelShuffleBoard shuffle(*board);
    shuffle.Initialize();
    ASSERT_TRUE(shuffle.ReshufflePossible());
    bool found = false;
    for (int32_t tryCnt = 0; tryCnt < 100 && !found; ++tryCnt) {
      // A failed dealing is skipped and the next try number used. A successful one is copied to a
      // second shuffle board and searched there, which leaves shuffle holding the dealing to
      // apply.
      if (!shuffle.ReshuffleBoard(tryCnt)) continue;
      LevelShuffleBoard dealt(*board);
      dealt.Preshuffle(shuffle);
      HintData hint;
      found = dealt.FindHint(hint);
    }
    ASSERT_TRUE(found);
    // Reached only with a dealing that has a move, so the search on the live board must find one
    // as well.
    shuffle.ApplyShuffleBlocksToBoard();
    EXPECT_TRUE(board->hintHandler->FindHint().has_value());
  }
}

// A level of regular tiles in three colours that has moves, w x h.
std::shared_ptr<LevelData> TileLevel(int32_t w, int32_t h) {
  auto level = std::make_shared<LevelData>();
  level->Reset(w, h);
  // One step right adds 1 and one step up adds 2, modulo 3, so adjacent cells differ before the
  // corner is changed. For a width of 5 the bottom row is 0 1 2 0 1.
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y)
      level->gridData.PutBlock(EBlockLayer::Mid, x, y,
                               PuzzlePiece(EBlockType::RegularTile, 0, static_cast<EColorType>((x + 2 * y) % 3),
                                           ETagType::None, 0, 0));
  // At width 5 this corner would have colour 1; it becomes Blue, which is 0, like its left
  // neighbour. At width 4 it is already Blue.
  level->gridData.PutBlock(EBlockLayer::Mid, w - 1, 0, PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Blue,
                                                                    ETagType::None, 0, 0));
  return level;
}

// The cell must hold a block, as the result of GetBlock is used unchecked. The pointer is null
// when the block's cell object is not a BlockObjectLinked, which the callers assert on.
std::shared_ptr<BlockObjectLinked> CellObject(MatchThreeBoard& board, int32_t x, int32_t y) {
  return std::dynamic_pointer_cast<BlockObjectLinked>(board.GetBlock(x, y)->tilePosPtr());
}

TEST_F(LevelBuildGroups, TileChunksBecomeOneGroupOfTileBlockObjects) {
  ASSERT_TRUE(Levels::PuzzleBlockSettings::IsTileType(EBlockType::Shelf));
  auto level = TileLevel(5, 3);
  const PuzzlePiece shelf(EBlockType::Shelf, 1, EColorType::None, ETagType::None, 0, 0);
  // The first three shelves touch along the top row; (4, 1) has no shelf beside it, so it must
  // form a chunk of its own.
  for (const Vector2Int cell : {Vector2Int{0, 2}, Vector2Int{1, 2}, Vector2Int{2, 2}, Vector2Int{4, 1}})
    level->gridData.PutBlock(EBlockLayer::Mid, cell.x, cell.y, shelf);
  MatchThreeBoard* board = Build(level);
  const auto head = CellObject(*board, 0, 2);
  ASSERT_TRUE(head);
  EXPECT_TRUE(dynamic_cast<TileBlockObject*>(head.get()) != nullptr);
  EXPECT_TRUE(head->IsOwner());
  // The count includes the head itself: three here, and one for the lone shelf below.
  EXPECT_EQ(head->ReferCount(), 3);
  for (const int32_t x : {1, 2}) {
    const auto member = CellObject(*board, x, 2);
    ASSERT_TRUE(member);
    // Members share the head as owner, yet each one keeps the block of its own cell.
    EXPECT_EQ(member->Owner(), head);
    EXPECT_EQ(member->MatchBlock.get(), board->GetBlock(x, 2));
  }
  const auto alone = CellObject(*board, 4, 1);
  ASSERT_TRUE(alone);
  EXPECT_TRUE(alone->IsOwner());
  EXPECT_EQ(alone->ReferCount(), 1);
}

// A path joins the hidden objects of its cells to the group of the pipe that carries its id; a
// hidden cell without the id stops the path there.
TEST_F(LevelBuildGroups, PathGroupsJoinTheirHiddenCells) {
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    auto level = TileLevel(4, 2);
    PuzzlePiece pipe(EBlockType::WaterPipes, 1, EColorType::None, ETagType::None, 0, 0);
    // The same id, 5, ties together the pipe, the hidden pieces and the path entry added below.
    pipe.PutExtra(EExtraType::PathId, 5);
    level->gridData.PutBlock(EBlockLayer::Mid, 0, 1, pipe);
    for (int32_t x = 0; x < 3; ++x) {
      PuzzlePiece hidden(EBlockType::WaterPipes, 1, EColorType::None, ETagType::None, 0, 0);
      // In the broken round the middle hidden cell, (1, 1), lacks the id.
      if (!(broken && x == 1)) hidden.PutExtra(EExtraType::PathId, 5);
      level->gridData.PutBlock(EBlockLayer::Hidden, x, 1, hidden);
    }
    level->pathblockData.Add(5, {{0, 1}, {1, 1}, {2, 1}});
    BoardLogCapture log;
    MatchThreeBoard* board = Build(level);
    const auto head = CellObject(*board, 0, 1);
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->IsOwner());
    EXPECT_EQ(head->MatchBlock.get(), board->GetBlock(0, 1));
    // A full path counts the pipe and three hidden cells, 4 in all. A broken one counts the pipe
    // and the hidden cell at (0, 1), so 2.
    EXPECT_EQ(head->ReferCount(), broken ? 2 : 4);
    EXPECT_EQ(board->GetHiddenBlock(0, 1)->Owner(), head);
    // The cell at (2, 1) carries the id in both rounds, but when broken it lies past the gap and
    // must not join.
    EXPECT_EQ(board->GetHiddenBlock(2, 1)->Owner() == head, !broken);
    EXPECT_EQ(log.Contains("Path block has wrong data!!!"), broken);
  }
}

TEST(LevelBuildSupport, ColourLevelFillsEveryColouredCellAfresh) {
  Engine::Debug::SetConsoleOutput(false);
  // The rig's board only serves to construct the support object; ColourLevel reads nothing but the
  // level it is given.
  BoardTestRig rig{6, 6};
  LevelData level;
  level.Reset(6, 6);
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 6; ++y)
      level.gridData.PutBlock(EBlockLayer::Mid, x, y,
                              PuzzlePiece(EBlockType::RegularTile, 0, EColorType::None, ETagType::None, 0, 0));
  level.rates = LevelData::GenerateDefaultRates();
  LevelBuildSupport support(*rig.board);
  // Seeded once, not between the calls: the start is repeatable, while the two fills are expected
  // to differ.
  Engine::Random::InitState(3);
  const Grid2D<PuzzlePiece> first = support.ColourLevel(level);
  // ColourLevel works on its own copy, so the level still has no colours when the second fill
  // begins.
  const Grid2D<PuzzlePiece> second = support.ColourLevel(level);
  bool differ = false;
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 6; ++y) {
      ASSERT_NE(first(x, y).colorType, EColorType::None);
      // One differing cell is enough, as two fills may well agree in many places.
      differ |= first(x, y).colorType != second(x, y).colorType;
    }
  EXPECT_TRUE(differ);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
