// The build of the starting tiles: tries and the soft build, group anchoring, frame cells, and the
// board's reshuffle check. The colour fill and the hint search are stand-ins here.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/BoardTestRig.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/cells/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Tile(EColorType color, EBlockType type = EBlockType::RegularTile) {
  return PuzzlePiece(type, 0, color, ETagType::None, 0, 0);
}

// The colour fill hands the level's mid layer over unchanged; the search answers as told.
class FakeBuildSupport : public ILevelBuildSupport {
 public:
  bool hasMove = true;
  int colourings = 0;
  int searches = 0;
  Grid2D<PuzzlePiece> ColourLevel(const LevelData& level) override {
    ++colourings;
    Grid2D<PuzzlePiece> pieces(level.gridData.gridX, level.gridData.gridY);
    for (int32_t x = 0; x < pieces.Width(); ++x)
      for (int32_t y = 0; y < pieces.Height(); ++y) pieces(x, y) = level.gridData.GetBlock(EBlockLayer::Mid, x, y);
    return pieces;
  }
  std::optional<HintData> FindHint() override {
    ++searches;
    if (!hasMove) return std::nullopt;
    return HintData{};
  }
};

class TwoColours : public IBoardGenerator {
 public:
  std::vector<EColorType> colours{EColorType::Blue, EColorType::Green};
  EColorType RandomColor(EBlockType, bool) override { return EColorType::Blue; }
  const std::vector<EColorType>* GetColorTypes(EBlockType) const override { return &colours; }
  void GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks) override { newBlocks.clear(); }
  void AddForcedBlock(const PuzzlePiece&, bool) override {}
  void ClearForcedBlock() override {}
  int32_t ForcedBlockCount() const override { return 0; }
};

class BuildFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Debug::SetConsoleOutput(false);
    RegisterBoardTileTemplate("BuildTest.Tile", catalogue_);
    game = Engine::GameObject::Create("Game")->AddComponent<FakeGame>();
    NewBoard();
  }

  void NewBoard() {
    board = Engine::GameObject::Create("Board")->AddComponent<MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThreeGameSetting>();
    board->BlockSetting = catalogue_;
    board->Res.block = "BuildTest.Tile";
    board->Initialize(game);
    board->hintHandler = support;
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
  std::shared_ptr<FakeBuildSupport> support = std::make_shared<FakeBuildSupport>();
  MatchThreeBoard* board = nullptr;
  FakeGame* game = nullptr;
};

int Count(const BoardLogCapture& log, const std::string& part) {
  return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                        [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

using MatchThreeBoardBuild = BuildFixture;

TEST_F(MatchThreeBoardBuild, FirstColouringWithAMoveBuildsOnce) {
  Build(Level({"abc", "bca", "cab"}));
  BoardLogCapture log;
  board->GenerateLevelBlocks(0);
  EXPECT_EQ(support->colourings, 1);
  EXPECT_TRUE(board->worstHint.has_value());
  EXPECT_FALSE(log.Contains("Failed to Generate Level Without Match Try #"));
  EXPECT_EQ(board->GetBlock(1, 2)->ColorType(), EColorType::Green);
  EXPECT_EQ(board->GetBlock(1, 2)->blockType(), EBlockType::RegularTile);
}

TEST_F(MatchThreeBoardBuild, WithoutAMoveTenTriesThenTheSoftBuildStands) {
  Build(Level({"abc", "bca", "cab"}));
  support->hasMove = false;
  BoardLogCapture log;
  board->GenerateLevelBlocks(0);
  EXPECT_EQ(support->colourings, 11);
  EXPECT_EQ(support->searches, 11);
  EXPECT_FALSE(board->worstHint.has_value());
  EXPECT_EQ(Count(log, "Failed to Generate Level Without Match Try #"), 10);
  EXPECT_TRUE(log.Contains("Failed to Generate Level Without Match Try #10"));
  // Every try still leaves whole tiles behind.
  EXPECT_EQ(board->GetBlock(0, 0)->ColorType(), EColorType::Purple);
}

// A leftover uncoloured tile between two pairs of Blue and Green can only complete a line: the
// ordinary builds give up before the search, only the soft one keeps a colour and searches.
TEST_F(MatchThreeBoardBuild, OnlyTheSoftBuildKeepsALineItCannotBreak) {
  TwoColours colours;
  auto generator = std::shared_ptr<IBoardGenerator>(&colours, [](IBoardGenerator*) {});
  for (const int32_t first : {0, 10}) {
    SCOPED_TRACE(first);
    *support = FakeBuildSupport{};
    NewBoard();
    Build(Level({"aa?bb"}));
    board->blockGenerator = generator;
    BoardLogCapture log;
    board->GenerateLevelBlocks(first);
    EXPECT_EQ(support->colourings, first == 0 ? 11 : 1);
    EXPECT_EQ(support->searches, 1);
    EXPECT_TRUE(board->worstHint.has_value());
    EXPECT_TRUE(log.Contains("it should not be here anymore!!!!"));
    EXPECT_EQ(Count(log, "Match cannot be broken Retry randomization"), first == 0 ? 10 : 0);
    const EColorType kept = board->GetBlock(2, 0)->ColorType();
    EXPECT_TRUE(kept == EColorType::Blue || kept == EColorType::Green);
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

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
