// The build of the starting tiles: tries and the soft build, group anchoring, frame cells, the
// board's reshuffle check, and every shipped level built with its tile chunks and path groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TilemapController.h"
#include "matchthree/board/blocks/KeyId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include <cstdio>
#include "matchthree/mechanics/groups/TileBlockObject.h"
#include "matchthree/mechanics/hints/LevelShuffleBoard.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Tile(EColorType color, EBlockType type = EBlockType::RegularTile) {
  return PuzzlePiece(type, 0, color, ETagType::None, 0, 0);
}

// Regular tiles of the colours drop at equal rates.
void AddRates(LevelData& level, const std::vector<EColorType>& colours) {
  for (const EColorType colour : colours) {
    PuzzleRate rate;
    rate.piece = Tile(colour);
    rate.rate = 1;
    level.rates.push_back(rate);
  }
}

// A back, cover or child block as far as the build sees one.
class LayerBlock : public MatchBaseBlock {
 public:
  bool TakeDamage(DamageType, const std::shared_ptr<KeyId>&, float, EBlockType) override { return false; }
  bool IsGridType() const override { return false; }
};

class BuildFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    if (!Engine::Templates::Has("BuildTest.Layer")) {
      RegisterBoardTileTemplate("BuildTest.Tile", catalogue_);
      Engine::Templates::Register("BuildTest.Layer", [] {
        auto* go = Engine::GameObject::Create("LayerBlock");
        go->AddComponent<LayerBlock>();
        return go;
      });
    }
    game = Engine::GameObject::Create("Game")->AddComponent<FakeGame>();
    NewBoard();
  }

  void NewBoard() {
    board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue_;
    board->Res.block = "BuildTest.Tile";
    board->Res.backBlock = board->Res.coverBlock = board->Res.childBlock = "BuildTest.Layer";
    board->Initialize(game);
  }

  // A level of regular tiles coloured in rows (top row first, 'a' = Blue ...), '.' a cell of type
  // None with colour None, '?' an uncoloured regular tile.
  std::shared_ptr<LevelData> Level(const std::vector<std::string>& rowsTopFirst) {
    auto level = std::make_shared<LevelData>();
    const auto height = static_cast<int32_t>(rowsTopFirst.size());
    const auto width = static_cast<int32_t>(rowsTopFirst[0].size());
    level->Reset(width, height);
    for (int32_t y = 0; y < height; ++y) {
      const std::string& row = rowsTopFirst[static_cast<size_t>(height - 1 - y)];
      for (int32_t x = 0; x < width; ++x) {
        const char c = row[static_cast<size_t>(x)];
        PuzzlePiece piece = c == '.'   ? PuzzlePiece::BlankPiece()
                            : c == '?' ? Tile(EColorType::None)
                                       : Tile(static_cast<EColorType>(c - 'a'));
        level->gridData.PutBlock(EBlockLayer::Mid, x, y, piece);
      }
    }
    return level;
  }

  void Build(const std::shared_ptr<LevelData>& level) {
    ASSERT_TRUE(board->Create(level));
    board->ApplyLoadedLevel();
  }

  Engine::HeadlessRuntime runtime;
  std::shared_ptr<Levels::PuzzleBlockSettings> catalogue_ = Levels::PuzzleBlockSettings::Default();
  MatchThreeBoard* board = nullptr;
  FakeGame* game = nullptr;
};

int Count(const BoardLogCapture& log, const std::string& part) {
  return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// One line a build: each colours the level afresh.
int Builds(const BoardLogCapture& log) { return Count(log, "[CreateLevel] Load Inital Board with Preset Colours"); }

using MatchThreeBoardBuild = BuildFixture;

TEST_F(MatchThreeBoardBuild, ABuildWithAMoveStandsWithoutTenTriesThenTheSoftBuildStands) {
  struct Case {
    std::vector<std::string> rows;
    int builds;
  };
  const Case cases[] = {
      // Swapping the two right cells of the bottom rows makes a line.
      {{"abc", "bca", "aab"}, 1},
      // No colour stands three times: no swap can make a line.
      {{"abc", "def", "cab"}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.builds);
    NewBoard();
    Build(Level(c.rows));
    BoardLogCapture log;
    board->GenerateLevelBlocks(0);
    EXPECT_EQ(Builds(log), c.builds);
    EXPECT_EQ(board->worstHint.has_value(), c.builds == 1);
    EXPECT_EQ(Count(log, "Failed to Generate Level Without Match Try #"), c.builds - 1);
    EXPECT_EQ(log.Contains("Failed to Generate Level Without Match Try #10"), c.builds > 1);
    // Every try still leaves whole tiles behind, with the level's colours.
    EXPECT_EQ(board->GetBlock(1, 2)->ColorType(), EColorType::Green);
    EXPECT_EQ(board->GetBlock(1, 2)->blockType(), EBlockType::RegularTile);
  }
}

// A leftover uncoloured tile (an hour glass: the level gives only regular tiles colours) between
// two pairs of Blue and Green, the level's two colours, can only complete a line: the ordinary
// builds give up before the search, only the soft one keeps a colour and searches.
TEST_F(MatchThreeBoardBuild, OnlyTheSoftBuildKeepsALineItCannotBreak) {
  for (const int32_t first : {0, 10}) {
    SCOPED_TRACE(first);
    NewBoard();
    // Below, a row with a move of its own, so that the soft build's search finds one.
    auto level = Level({"aa?bb", "cdccd"});
    level->gridData.PutBlock(EBlockLayer::Mid, 2, 1, Tile(EColorType::None, EBlockType::HourGlass));
    AddRates(*level, {EColorType::Blue, EColorType::Green});
    Build(level);
    BoardLogCapture log;
    board->GenerateLevelBlocks(first);
    EXPECT_EQ(Builds(log), first == 0 ? 11 : 1);
    EXPECT_TRUE(board->worstHint.has_value());
    EXPECT_TRUE(log.Contains("it should not be here anymore!!!!"));
    EXPECT_EQ(Count(log, "Match cannot be broken Retry randomization"), first == 0 ? 10 : 0);
    const EColorType kept = board->GetBlock(2, 1)->ColorType();
    EXPECT_TRUE(kept == EColorType::Blue || kept == EColorType::Green);
  }
}

// With two colours the level's colour fill exchanges them at every cell, so a 3x3 level of
// uncoloured tiles always starts as a checkerboard, whatever the seed.
TEST_F(MatchThreeBoardBuild, ATwoColourThreeByThreeLevelAlwaysStartsAsACheckerboard) {
  for (int32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Engine::Random::InitState(seed);
    NewBoard();
    auto level = Level({"???", "???", "???"});
    AddRates(*level, {EColorType::Blue, EColorType::Green});
    Build(level);
    board->GenerateLevelBlocks(0);
    const EColorType even = board->GetBlock(0, 0)->ColorType();
    ASSERT_TRUE(even == EColorType::Blue || even == EColorType::Green);
    const EColorType odd = even == EColorType::Blue ? EColorType::Green : EColorType::Blue;
    for (int32_t x = 0; x < 3; ++x)
      for (int32_t y = 0; y < 3; ++y) EXPECT_EQ(board->GetBlock(x, y)->ColorType(), (x + y) % 2 == 0 ? even : odd) << x << "," << y;
  }
}

TEST_F(MatchThreeBoardBuild, GroupPiecesJoinTheirCellsByTheirTag) {
  struct Case {
    ETagType tag;
    Vector2Int size;
    std::vector<Vector2Int> cells;
  };
  const std::vector<Case> cases = {
      {ETagType::Leftward, {3, 1}, {{4, 2}, {3, 2}, {2, 2}}},
      {ETagType::Upward, {1, 2}, {{4, 2}, {4, 3}}},
      {ETagType::None, {2, 2}, {{4, 2}, {5, 2}, {4, 1}, {5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tag));
    auto level = Level({"abcabca", "bcabcab", "cabcabc", "abcabca", "bcabcab"});
    level->gridData.PutBlock(EBlockLayer::Mid, 4, 2,
                             PuzzlePiece(EBlockType::Beehive, 3, EColorType::None, c.tag, c.size.x, c.size.y));
    NewBoard();
    Build(level);
    board->GenerateLevelBlocks(0);
    const auto head = std::dynamic_pointer_cast<BlockObjectLinked>(board->GetBlock(4, 2)->tilePosPtr());
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->IsOwner());
    EXPECT_EQ(head->ReferCount(), static_cast<int32_t>(c.cells.size()));
    for (const Vector2Int& cell : c.cells) {
      const MatchThreeBlock* tile = board->GetBlock(cell.x, cell.y);
      ASSERT_NE(tile->tilePos(), nullptr);
      EXPECT_EQ(tile->tilePos()->Owner(), head) << cell.x << "," << cell.y;
      EXPECT_NE(head->FindReferObject(TileCoordinate(cell.x, cell.y)), nullptr);
    }
    // A cell outside the piece keeps a plain cell object.
    EXPECT_EQ(board->GetBlock(0, 0)->tilePos()->Owner(), nullptr);
  }
}

TEST_F(MatchThreeBoardBuild, EmptyFrameCellsAreHiddenOtherEmptyCellsClearedForTheRefill) {
  auto level = Level({"abc", "b.a", "c.b"});
  level->gridInfo.properties(1, 0).gTypes = {EGridType::Gap};
  Build(level);
  board->GenerateLevelBlocks(0);
  const MatchThreeBlock* gap = board->GetBlock(1, 0);
  EXPECT_FALSE(gap->gameObject()->activeSelf());
  EXPECT_FALSE(gap->cleared());
  EXPECT_TRUE(gap->gap);
  const MatchThreeBlock* open = board->GetBlock(1, 1);
  EXPECT_TRUE(open->gameObject()->activeSelf());
  EXPECT_TRUE(open->cleared());
  EXPECT_TRUE(open->IsEmpty());
}

TEST_F(MatchThreeBoardBuild, ForePiecesAndCellKindsComeFromTheLevel) {
  auto level = Level({"abc", "bca", "cab"});
  level->gridData.PutBlock(EBlockLayer::Top, 2, 2, PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  level->gridInfo.properties(0, 2).gTypes = {EGridType::Spawner};
  Build(level);
  board->GenerateLevelBlocks(0);
  EXPECT_EQ(board->GetBlock(2, 2)->ForeType(), EBlockType::Ice);
  EXPECT_TRUE(board->GetBlock(0, 2)->_gridData.Has(EGridType::Spawner));
}

// The board's check counts shufflable cells whatever their kind; the reshuffler's restarts at a
// change of kind (its own tests).
TEST(MatchThreeBoardReshuffle, RunOfFourOfAnyKindIsPossibleTooFewColoursIsNot) {
  Engine::Debug::SetConsoleOutput(false);
  {
    BoardTestRig rig{5, 1};
    const EColorType colours[5] = {EColorType::Blue, EColorType::Green, EColorType::Red, EColorType::Red,
                                   EColorType::Red};
    for (int32_t x = 0; x < 5; ++x)
      rig.At(x, 0)->SetPuzzlePiece(Tile(colours[x], x < 2 ? EBlockType::RegularTile : EBlockType::HourGlass));
    EXPECT_TRUE(rig.board->ReshufflePossible());
  }
  {
    // Every colour twice at most.
    BoardTestRig rig{3, 3};
    const int32_t colours[3][3] = {{0, 1, 2}, {3, 4, 5}, {0, 1, 2}};
    for (int32_t x = 0; x < 3; ++x)
      for (int32_t y = 0; y < 3; ++y) rig.At(x, y)->SetPuzzlePiece(Tile(static_cast<EColorType>(colours[y][x])));
    BoardLogCapture log;
    EXPECT_FALSE(rig.board->ReshufflePossible());
    EXPECT_TRUE(log.Contains("[ ReshufflePossible ] not enough tiles to make a match : 2, Blue"));
  }
  {
    // Three of a colour, but the shufflable cells stand alone between fixed blockers.
    BoardTestRig rig{5, 1};
    for (int32_t x = 0; x < 5; ++x)
      rig.At(x, 0)->SetPuzzlePiece(x % 2 == 0 ? Tile(EColorType::Red) : PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
    BoardLogCapture log;
    EXPECT_FALSE(rig.board->ReshufflePossible());
    EXPECT_TRUE(log.Contains("[ ReshufflePossible ] not found to make a match"));
  }
}

// The shipped levels and the group pieces, built as a level loads.
class LevelBuildFixture : public BuildFixture {
 protected:
  void SetUp() override {
    BuildFixture::SetUp();
    Engine::Random::InitState(11);
  }

  MatchThreeBoard* BuildLevel(const std::string& name) {
    auto level = std::make_shared<LevelData>();
    bool loaded = false;
    level->LoadLevelAsync("Episodes/" + name, [&](bool ok, LevelData&) { loaded = ok; });
    if (!loaded) return nullptr;
    return Built(level);
  }

  MatchThreeBoard* Built(const std::shared_ptr<LevelData>& level) {
    NewBoard();
    Build(level);
    board->GenerateLevelBlocks(0);
    return board;
  }
};

using ShippedLevelBuild = LevelBuildFixture;
using LevelBuildGroups = LevelBuildFixture;

// Every shipped level builds with a move, and its board reshuffles to one within the stalemate's
// 100 calls of 100 dealings.
TEST_F(ShippedLevelBuild, EveryShippedLevelBuildsWithAMoveAndReshuffles) {
  for (int n = 1; n <= 22; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", n);
    SCOPED_TRACE(name);
    BoardLogCapture log;
    MatchThreeBoard* board = BuildLevel(name);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(log.Contains("Path block has wrong data!!!"));
    EXPECT_FALSE(log.Contains("index Out Of Range"));
    EXPECT_FALSE(log.Contains("it should not be here anymore!!!!"));
    ASSERT_TRUE(board->worstHint.has_value());
    for (MatchThreeBlock* block : board->BlockGridAll()) {
      if (Levels::PuzzleBlockSettings::IsColorType(block->blockType())) {
        EXPECT_NE(block->ColorType(), EColorType::None) << block->PosInfo();
      }
    }

    LevelShuffleBoard shuffle(*board);
    shuffle.Initialize();
    ASSERT_TRUE(shuffle.ReshufflePossible());
    bool found = false;
    for (int32_t tryCnt = 0; tryCnt < 100 && !found; ++tryCnt) {
      if (!shuffle.ReshuffleBoard(tryCnt)) continue;
      LevelShuffleBoard dealt(*board);
      dealt.Preshuffle(shuffle);
      HintData hint;
      found = dealt.FindHint(hint);
    }
    ASSERT_TRUE(found);
    shuffle.ApplyShuffleBlocksToBoard();
    HintData onBoard;
    EXPECT_TRUE(board->FindHint(onBoard));
  }
}

// A level of regular tiles in three colours that has moves, w x h.
std::shared_ptr<LevelData> TileLevel(int32_t w, int32_t h) {
  auto level = std::make_shared<LevelData>();
  level->Reset(w, h);
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y)
      level->gridData.PutBlock(EBlockLayer::Mid, x, y,
                               PuzzlePiece(EBlockType::RegularTile, 0, static_cast<EColorType>((x + 2 * y) % 3),
                                           ETagType::None, 0, 0));
  level->gridData.PutBlock(EBlockLayer::Mid, w - 1, 0, PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Blue,
                                                                    ETagType::None, 0, 0));
  return level;
}

std::shared_ptr<BlockObjectLinked> CellObject(MatchThreeBoard& board, int32_t x, int32_t y) {
  return std::dynamic_pointer_cast<BlockObjectLinked>(board.GetBlock(x, y)->tilePosPtr());
}

TEST_F(LevelBuildGroups, TileChunksBecomeOneGroupOfTileBlockObjects) {
  ASSERT_TRUE(Levels::PuzzleBlockSettings::IsTileType(EBlockType::Shelf));
  auto level = TileLevel(5, 3);
  const PuzzlePiece shelf(EBlockType::Shelf, 1, EColorType::None, ETagType::None, 0, 0);
  for (const Vector2Int cell : {Vector2Int{0, 2}, Vector2Int{1, 2}, Vector2Int{2, 2}, Vector2Int{4, 1}})
    level->gridData.PutBlock(EBlockLayer::Mid, cell.x, cell.y, shelf);
  MatchThreeBoard* board = Built(level);
  const auto head = CellObject(*board, 0, 2);
  ASSERT_TRUE(head);
  EXPECT_TRUE(dynamic_cast<TileBlockObject*>(head.get()) != nullptr);
  EXPECT_TRUE(head->IsOwner());
  EXPECT_EQ(head->ReferCount(), 3);
  for (const int32_t x : {1, 2}) {
    const auto member = CellObject(*board, x, 2);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->Owner(), head);
    EXPECT_EQ(member->MatchBlock.get(), board->GetBlock(x, 2));
  }
  const auto alone = CellObject(*board, 4, 1);
  ASSERT_TRUE(alone);
  EXPECT_TRUE(alone->IsOwner());
  EXPECT_EQ(alone->ReferCount(), 1);
}

TEST_F(LevelBuildGroups, AChunksHeadClearsEveryTileMapCellOfItsChunk) {
  auto level = TileLevel(5, 3);
  const PuzzlePiece shelf(EBlockType::Shelf, 1, EColorType::None, ETagType::None, 0, 0);
  for (const Vector2Int cell : {Vector2Int{0, 2}, Vector2Int{1, 2}, Vector2Int{2, 2}, Vector2Int{4, 1}})
    level->gridData.PutBlock(EBlockLayer::Mid, cell.x, cell.y, shelf);
  MatchThreeBoard* board = Built(level);
  auto* map = Engine::GameObject::Create("Tilemap")->AddComponent<TilemapController>();
  map->Initialize({5, 3}, "Block_Shelf", Grid2D<bool>(5, 3, true));
  board->tileMap = map;
  auto* head = CellObject(*board, 0, 2)->Cast<TileBlockObject>();
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->pieces.size(), 3u);
  ASSERT_TRUE(head->DamageOnOwner(DamageType::Cleared, KeyId::NewKey(), 0.0f, EBlockType::RegularTile));
  runtime.RunFrames(2);
  for (const int32_t x : {0, 1, 2}) EXPECT_FALSE(map->get(x, 2)) << x;
  EXPECT_TRUE(map->get(4, 1)) << "another chunk";
  EXPECT_TRUE(map->get(3, 2));
}

// A path joins the hidden objects of its cells to the group of the pipe that carries its id; a
// hidden cell without the id stops the path there.
TEST_F(LevelBuildGroups, PathGroupsJoinTheirHiddenCells) {
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    auto level = TileLevel(4, 2);
    PuzzlePiece pipe(EBlockType::WaterPipes, 1, EColorType::None, ETagType::None, 0, 0);
    pipe.PutExtra(EExtraType::PathId, 5);
    level->gridData.PutBlock(EBlockLayer::Mid, 0, 1, pipe);
    for (int32_t x = 0; x < 3; ++x) {
      PuzzlePiece hidden(EBlockType::WaterPipes, 1, EColorType::None, ETagType::None, 0, 0);
      if (!(broken && x == 1)) hidden.PutExtra(EExtraType::PathId, 5);
      level->gridData.PutBlock(EBlockLayer::Hidden, x, 1, hidden);
    }
    level->pathblockData.Add(5, {{0, 1}, {1, 1}, {2, 1}});
    BoardLogCapture log;
    MatchThreeBoard* board = Built(level);
    const auto head = CellObject(*board, 0, 1);
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->IsOwner());
    EXPECT_EQ(head->MatchBlock.get(), board->GetBlock(0, 1));
    EXPECT_EQ(head->ReferCount(), broken ? 2 : 4);
    EXPECT_EQ(board->GetHiddenBlock(0, 1)->Owner(), head);
    EXPECT_EQ(board->GetHiddenBlock(2, 1)->Owner() == head, !broken);
    EXPECT_EQ(log.Contains("Path block has wrong data!!!"), broken);
  }
}


}  // namespace
}  // namespace Harrowind::TQV::MatchThree
