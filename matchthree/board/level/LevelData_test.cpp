/*
 * Builds small levels in memory and checks the LevelData methods that derive or repair state: the
 * colour count, the resets, the data check, the objectives and the list of block types in use.
 * FakeLevelTuning supplies the tuning where a method asks for one, and BoardLogCapture collects
 * messages so that a repair can be recognised by its text. Each test builds its own level, so the
 * order of the tests does not matter.
 */
#include "matchthree/board/level/LevelData.h"

#include <gtest/gtest.h>

#include "testing/board/BoardLogCapture.h"
#include "testing/board/FakeLevelTuning.h"

namespace Harrowind::TQV::MatchThree {
namespace {

PuzzlePiece Tile(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

// Leaves limits at -1 and min and max at 0, so the entry is unlimited and differs from a default
// one by its piece and its rate.
PuzzleRate RateOf(const PuzzlePiece& piece) {
  PuzzleRate rate;
  rate.piece = piece;
  rate.rate = 1;
  return rate;
}

// Red twice and blue once count as 2. The green ColorCrate adds nothing, because it is not a
// RegularTile.
TEST(LevelData, ColourCountCountsRegularTileColours) {
  LevelData level;
  level.rates = {RateOf(Tile(EColorType::Red)), RateOf(Tile(EColorType::Red)), RateOf(Tile(EColorType::Blue)),
                 RateOf(PuzzlePiece(EBlockType::ColorCrate, 0, EColorType::Green, ETagType::None, 0, 0))};
  EXPECT_EQ(level.UpdateColorLevels(), 2);
  EXPECT_EQ(level.colorLevels, 2);
  // ResetRates replaces the four entries with six and refreshes colorLevels itself, without a
  // further call to UpdateColorLevels.
  level.ResetRates();
  EXPECT_EQ(level.colorLevels, 6);
  ASSERT_EQ(level.rates.size(), 6u);
  EXPECT_EQ(level.rates[5].piece.colorType, EColorType::Yellow);
  EXPECT_EQ(level.rates[0].limits, -1);
  EXPECT_EQ(level.rates[0].piece.childColor1, EColorType::Blue);
}

TEST(LevelData, ResetKeepsRandomPiecesAndSetting) {
  LevelData level;
  level.setting.limit = 20;
  level.PuzzleRandoms.push_back({Tile(EColorType::Red), 2});
  level.victoryConditions.push_back({Tile(EColorType::Red), 5});
  // Fills the rates first, so that finding them empty afterwards proves that Reset cleared them.
  // The random pieces and the setting outlive Reset.
  level.ResetRates();
  level.Reset(3, 2);
  EXPECT_EQ(level.gridX(), 3);
  EXPECT_EQ(level.gridInfo.properties.Width(), 3);
  EXPECT_TRUE(level.rates.empty());
  EXPECT_TRUE(level.victoryConditions.empty());
  EXPECT_EQ(level.colorLevels, 0);
  EXPECT_EQ(level.PuzzleRandoms.size(), 1u);
  EXPECT_EQ(level.setting.limit, 20);
}

// Runs the same damaged level with and without autoFix. The Trumpet's number goes from 4 to 3 and
// the colourless tile goal turns blue in both runs, while the carrot's 0 becomes 1 only with
// autoFix. The log messages and the return value of 1 are the same either way.
TEST(LevelData, VerifyDataRepairs) {
  const FakeLevelTuning tuning;
  for (const bool autoFix : {false, true}) {
    LevelData level;
    level.Reset(2, 1);
    level.gridData.PutBlock(EBlockLayer::Mid, 0, 0,
                            PuzzlePiece(EBlockType::Trumpet, 4, EColorType::None, ETagType::None, 0, 0));
    level.gridData.PutBlock(EBlockLayer::Mid, 1, 0,
                            PuzzlePiece(EBlockType::CropCarrot, 0, EColorType::None, ETagType::None, 0, 0));
    level.victoryConditions.push_back({Tile(EColorType::None), 10});
    // An Ice goal may have no colour, so it must come through unchanged.
    level.victoryConditions.push_back({PuzzlePiece(EBlockType::Ice, 0, EColorType::None, ETagType::None, 0, 0), 3});
    BoardLogCapture log;
    EXPECT_EQ(level.VerifyData(autoFix, tuning), 1);
    EXPECT_EQ(level.gridData.middle(0, 0).number, 3);
    EXPECT_EQ(level.gridData.middle(1, 0).number, autoFix ? 1 : 0);
    EXPECT_EQ(level.victoryConditions[0].piece.colorType, EColorType::Blue);
    EXPECT_EQ(level.victoryConditions[1].piece.colorType, EColorType::None);
    EXPECT_TRUE(log.Contains("found wrong data piece [0,0] Trumpet"));
    EXPECT_TRUE(log.Contains("found wrong data piece [1,0] CropCarrot"));
    EXPECT_TRUE(log.Contains("found wrong victory piece [RegularTile] None color"));
  }
}

TEST(LevelData, Objectives) {
  FakeLevelTuning tuning;
  LevelData level;
  level.victoryConditions = {{Tile(EColorType::Red), 12},
                             {PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0), 4},
                             {Tile(EColorType::Green), 7}};
  // The Ice goal yields no objective here, but index still means the position in
  // victoryConditions: the green goal keeps index 2 although it is the second result. A red tile
  // maps to PinkTile, and state starts at the full goal of 12.
  const auto objectives = level.FetchTargetObjectivesIndex(tuning);
  ASSERT_EQ(objectives.size(), 2u);
  EXPECT_EQ(objectives[0].index, 0);
  EXPECT_EQ(objectives[0].type, EUIObjectiveTypes::PinkTile);
  EXPECT_EQ(objectives[0].goal, 12);
  EXPECT_EQ(objectives[0].state, 12);
  EXPECT_EQ(objectives[1].index, 2);
  EXPECT_EQ(objectives[1].blockType, EBlockType::RegularTile);
  EXPECT_EQ(level.FetchTargetObjectives(tuning),
            (std::vector<EUIObjectiveTypes>{EUIObjectiveTypes::PinkTile, EUIObjectiveTypes::GreenTile}));

  // Hiding both colours empties the objectives but leaves the three goals in the level.
  tuning.invisibleColors = {EColorType::Red, EColorType::Green};
  EXPECT_TRUE(level.FetchTargetObjectivesIndex(tuning).empty());
  EXPECT_EQ(level.victoryConditions.size(), 3u);
}

TEST(LevelData, BlocksInUse) {
  const FakeLevelTuning tuning;
  LevelData level;
  level.Reset(1, 1);
  EXPECT_EQ(level.FetchBlocksUse(tuning), (std::vector<EBlockType>{EBlockType::None, EBlockType::Invisible}));

  level.Reset(2, 1);
  // Rubble is placed before Lock, yet Lock is expected first: the result does not follow the order
  // of placing.
  level.gridData.PutBlock(EBlockLayer::Back, 1, 0,
                          PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
  level.gridData.PutBlock(EBlockLayer::Hidden, 0, 0,
                          PuzzlePiece(EBlockType::Lock, 1, EColorType::None, ETagType::None, 0, 0));
  level.gridData.PutBlock(EBlockLayer::Mid, 0, 0, Tile(EColorType::Red));
  PuzzlePiece flower(EBlockType::MysteryFlower, 0, EColorType::None, ETagType::None, 0, 0);
  // The block type inside the flower's SubBlock extra has to be listed too, here Coin right after
  // MysteryFlower.
  flower.PutExtra(EExtraType::SubBlock, static_cast<int32_t>(EBlockType::Coin));
  level.rates = {RateOf(flower)};
  level.victoryConditions.push_back({PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0), 2});
  auto fence = std::make_shared<FenceBlock>(0, 0);
  level.fenceData.fenceBlocks.push_back(fence);
  level.cloudsData.cloudsBlocks.emplace_back(
      0, 0, PuzzlePiece(EBlockType::Clouds, 1, EColorType::None, ETagType::None, 0, 0));
  level.PuzzleRandoms.push_back({PuzzlePiece(EBlockType::Nut, 1, EColorType::None, ETagType::None, 0, 0), 1});
  // A fence cell without lines adds no Fence.
  EXPECT_EQ(level.FetchBlocksUse(tuning),
            (std::vector<EBlockType>{EBlockType::None, EBlockType::Invisible, EBlockType::Lock, EBlockType::Rubble,
                                     EBlockType::StoneTile, EBlockType::RegularTile, EBlockType::MysteryFlower,
                                     EBlockType::Coin, EBlockType::Ice, EBlockType::Clouds, EBlockType::Nut}));
  // The level holds the same FenceBlock through the shared pointer, so this line reaches it
  // without storing the block again. Fence then takes index 9, directly after Ice, where Clouds
  // stood before.
  fence->Add(FenceLine(FenceNode(0, 0), FenceNode(1, 0)));
  const auto withFence = level.FetchBlocksUse(tuning);
  EXPECT_EQ(withFence[9], EBlockType::Fence);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
