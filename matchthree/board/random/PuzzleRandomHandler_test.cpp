// Random pieces placed on free cells when a level is prepared: what counts as occupied, the free
// spot search, copies, failures, tagged pieces that run leftward or upward, and catalogue misses.
#include <gtest/gtest.h>

#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/random/PuzzleRandomHandler.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Catalogue = Levels::LevelDesignerSetting;

// The default size of 0 by 0 is handled as a single cell. The number is fixed at 0, which the
// default level of Info matches.
PuzzlePiece Piece(EBlockType type, EColorType color = EColorType::None, ETagType tag = ETagType::None,
                  int32_t w = 0, int32_t h = 0) {
  return PuzzlePiece(type, 0, color, tag, w, h);
}

// The handler compares level with the piece's number, so any value but 0 makes the entry miss the
// pieces built above.
Catalogue::BlockInfo Info(EBlockType type, int32_t w, int32_t h, ETagType tag = ETagType::None, int32_t level = 0) {
  Catalogue::BlockInfo info;
  info.Name = type;
  info.Level = level;
  info.size = {w, h};
  info.tagType = tag;
  return info;
}

LevelData Level(int32_t w, int32_t h) {
  LevelData level;
  level.Reset(w, h);
  return level;
}

// Only queues the entry; placing happens when a handler is constructed on the level.
void AddRandom(LevelData& level, const PuzzlePiece& piece, int32_t count) {
  PuzzleRandom entry;
  entry.piece = piece;
  entry.count = count;
  level.PuzzleRandoms.push_back(entry);
}

// Counts anchors, not covered cells: a placed 2x2 piece adds 1.
int32_t CountInMiddle(const LevelData& level, EBlockType type) {
  int32_t n = 0;
  for (int32_t x = 0; x < level.gridX(); ++x)
    for (int32_t y = 0; y < level.gridY(); ++y)
      if (level.gridData.middle(x, y).blockType == type) ++n;
  return n;
}

TEST(PuzzleRandomHandler, PrepareMarksWhatTheLevelOccupies) {
  LevelData level = Level(4, 1);
  level.gridData.middle(0, 0) = Piece(EBlockType::RegularTile);                    // uncoloured: free
  level.gridData.middle(1, 0) = Piece(EBlockType::RegularTile, EColorType::Red);   // own layer only
  level.gridData.middle(2, 0) = Piece(EBlockType::PuzzleItem);                     // not destroyable: all
  level.gridInfo.properties(3, 0).gTypes = {EGridType::Wall};
  // An empty catalogue is enough here, since no random pieces are queued and only the preparation
  // runs.
  Catalogue catalogue;
  const PuzzleRandomHandler handler(level, catalogue);

  for (const EBlockLayer layer : {EBlockLayer::Hidden, EBlockLayer::Back, EBlockLayer::Mid, EBlockLayer::Top,
                                  EBlockLayer::Child, EBlockLayer::Cover}) {
    EXPECT_FALSE(handler.IsBlockFlag(layer, 0, 0));
    // The red tile closes its cell in Mid alone, so the other five layers must read free there.
    EXPECT_EQ(handler.IsBlockFlag(layer, 1, 0), layer == EBlockLayer::Mid);
    EXPECT_TRUE(handler.IsBlockFlag(layer, 2, 0));
    EXPECT_TRUE(handler.IsBlockFlag(layer, 3, 0));
  }
  // A layer or cell outside the boards reads as unmarked instead of failing.
  EXPECT_FALSE(handler.IsBlockFlag(EBlockLayer::None, 2, 0));
  EXPECT_FALSE(handler.IsBlockFlag(EBlockLayer::Mid, 4, 0));
}

TEST(PuzzleRandomHandler, FlagsOutsideTheLevelAreRefused) {
  LevelData level = Level(2, 2);
  Catalogue catalogue;
  PuzzleRandomHandler handler(level, catalogue);
  // Capturing starts after the handler is built, so the count below covers only the flag calls.
  BoardLogCapture log;
  handler.PutBlockFlag(EBlockLayer::Mid, 2, 0, true);
  handler.PutBlockFlag(EBlockLayer::None, 0, 0, true);
  // One warning for x 2 on a level 2 wide and one for the invalid layer.
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("wrong range"));
  handler.PutBlockFlag(EBlockLayer::Mid, 1, 1, true);
  EXPECT_TRUE(handler.IsBlockFlag(EBlockLayer::Mid, 1, 1));
  // A piece's footprint that runs off the level marks only its cells on the level.
  handler.PutBlockFlag(EBlockLayer::Back, 1, 0, Piece(EBlockType::StoneTile, EColorType::None, ETagType::None, 2, 2));
  // Running right and down from (1, 0), the 2x2 footprint also covers (2, 0), (1, -1) and (2, -1),
  // all off the level.
  EXPECT_TRUE(handler.IsBlockFlag(EBlockLayer::Back, 1, 0));
  EXPECT_FALSE(handler.IsBlockFlag(EBlockLayer::Back, 0, 0));
}

TEST(PuzzleRandomHandler, BigPieceTakesTheOnlyFreeArea) {
  // Free cells: x 1 to 2, y 0 to 1.
  LevelData level = Level(3, 3);
  // These two loops close column 0 and the rest of row 2, five cells in all, which leaves exactly
  // one 2x2 area.
  for (int32_t y = 0; y < 3; ++y) level.gridData.middle(0, y) = Piece(EBlockType::PuzzleItem);
  for (int32_t x = 1; x < 3; ++x) level.gridData.middle(x, 2) = Piece(EBlockType::PuzzleItem);
  // The piece's tag is not in the catalogue, so it takes the catalogue's size and tag.
  AddRandom(level, Piece(EBlockType::Statue, EColorType::None, ETagType::Horizontal), 2);
  Catalogue catalogue;
  // With one matching entry the catalogue draw has a single outcome, so the size and tag checked
  // below are certain.
  catalogue.Tiles = {Info(EBlockType::Statue, 2, 2)};
  BoardLogCapture log;
  Engine::Random::InitState(11);
  const PuzzleRandomHandler handler(level, catalogue);

  // An untagged piece extends downward, so the area x 1 to 2, y 0 to 1 is anchored at its upper
  // left cell, (1, 1).
  const PuzzlePiece& placed = level.gridData.middle(1, 1);
  EXPECT_EQ(placed.blockType, EBlockType::Statue);
  EXPECT_EQ(placed.size, (Vector2Int{2, 2}));
  EXPECT_EQ(placed.tagType, ETagType::None);
  // Stored once, at its anchor.
  EXPECT_EQ(CountInMiddle(level, EBlockType::Statue), 1);
  EXPECT_TRUE(log.Contains("[RandomBlock] Success! [1, 1] Mid"));
  // The second copy finds no room.
  EXPECT_TRUE(log.Contains("[RandomBlock] Failure! [0, 0] Mid"));
}

TEST(PuzzleRandomHandler, CopiesTakeDistinctFreeCellsAndNeverAGap) {
  LevelData level = Level(4, 1);
  level.gridInfo.properties(0, 0).gTypes = {EGridType::Gap};
  // Four copies compete for the three cells beside the gap, so one must fail whatever the seed.
  AddRandom(level, Piece(EBlockType::Statue), 4);
  AddRandom(level, Piece(EBlockType::StoneTile), 1);
  Catalogue catalogue;
  catalogue.Tiles = {Info(EBlockType::Statue, 1, 1), Info(EBlockType::StoneTile, 1, 1)};
  for (int32_t seed = 1; seed <= 5; ++seed) {
    // The handler writes into the level it is given, so each seed needs a fresh copy.
    LevelData copy = level;
    BoardLogCapture log;
    Engine::Random::InitState(seed);
    const PuzzleRandomHandler handler(copy, catalogue);
    EXPECT_EQ(copy.gridData.middle(0, 0).blockType, EBlockType::None);
    EXPECT_EQ(copy.gridData.background(0, 0).blockType, EBlockType::None);
    EXPECT_EQ(CountInMiddle(copy, EBlockType::Statue), 3);
    int32_t failures = 0;
    for (const std::string& line : log.lines)
      if (line.find("[RandomBlock] Failure!") != std::string::npos) ++failures;
    // The count takes in both entries, so exactly 1 also shows that the stone piece did not fail.
    EXPECT_EQ(failures, 1);
    // The back layer is a layer of its own: its piece still finds a cell.
    int32_t stones = 0;
    // Each comparison adds 0 or 1; x starts at 1 because cell 0 is the gap.
    for (int32_t x = 1; x < 4; ++x) stones += copy.gridData.background(x, 0).blockType == EBlockType::StoneTile;
    EXPECT_EQ(stones, 1);
  }
}

TEST(PuzzleRandomHandler, LeftwardAndUpwardPiecesStayOffOccupiedCells) {
  struct Case {
    int32_t w, h;            // level
    int32_t blockX, blockY;  // the one occupied cell
    ETagType tag;
    int32_t pw, ph;  // piece
    int32_t anchorX, anchorY;
  };
  // Each case leaves one valid anchor. In the first, leftward anchors are x 1 and 2, and x 1 would
  // cover the occupied cell 0. In the second, upward anchors are y 0 and 1, and y 1 would cover
  // the occupied cell 2.
  const Case cases[] = {
      {3, 1, 0, 0, ETagType::Leftward, 2, 1, 2, 0},
      {1, 3, 0, 2, ETagType::Upward, 1, 2, 0, 0},
  };
  for (const Case& c : cases) {
    for (int32_t seed = 1; seed <= 4; ++seed) {
      LevelData level = Level(c.w, c.h);
      level.gridData.middle(c.blockX, c.blockY) = Piece(EBlockType::PuzzleItem);
      AddRandom(level, Piece(EBlockType::Statue, EColorType::None, c.tag, c.pw, c.ph), 1);
      Catalogue catalogue;
      // The untagged 1x1 entry is a decoy: a handler that ignored the piece's own tag could draw
      // it, which the several seeds help to expose.
      catalogue.Tiles = {Info(EBlockType::Statue, 1, 1), Info(EBlockType::Statue, c.pw, c.ph, c.tag)};
      Engine::Random::InitState(seed);
      const PuzzleRandomHandler handler(level, catalogue);
      const PuzzlePiece& placed = level.gridData.middle(c.anchorX, c.anchorY);
      EXPECT_EQ(placed.blockType, EBlockType::Statue) << static_cast<int>(c.tag);
      EXPECT_EQ(placed.tagType, c.tag);
      // The occupied cell must still hold its piece, so nothing was written over it.
      EXPECT_EQ(level.gridData.middle(c.blockX, c.blockY).blockType, EBlockType::PuzzleItem);
    }
  }
  // The area test follows the tag.
  LevelData level = Level(3, 3);
  level.gridData.middle(0, 1) = Piece(EBlockType::PuzzleItem);
  Catalogue catalogue;
  const PuzzleRandomHandler handler(level, catalogue);
  // Leftward from (1, 1) reaches the occupied (0, 1), while the untagged piece on the next line
  // reaches (2, 1) instead.
  EXPECT_FALSE(handler.CheckArea(1, 1, {2, 1}, ETagType::Leftward, EBlockLayer::Mid));
  EXPECT_TRUE(handler.CheckArea(1, 1, {2, 1}, ETagType::None, EBlockLayer::Mid));
  EXPECT_FALSE(handler.CheckArea(0, 0, {1, 2}, ETagType::Upward, EBlockLayer::Mid));
  // Downward from (0, 0) leads to (0, -1), which is off the level and therefore counts as free.
  EXPECT_TRUE(handler.CheckArea(0, 0, {1, 2}, ETagType::None, EBlockLayer::Mid));
}

TEST(PuzzleRandomHandler, EntriesWithoutCatalogueOrLayerAreSkipped) {
  LevelData level = Level(2, 2);
  AddRandom(level, Piece(EBlockType::Statue), 2);   // no catalogue entry
  AddRandom(level, Piece(EBlockType::Rubble), 1);   // a cover: no layer grid in the level
  AddRandom(level, Piece(EBlockType::Cupcake), 1);  // placed
  Catalogue catalogue;
  // Statue is listed only at level 2 while the queued piece has number 0, so it finds no match.
  // Rubble does have a matching entry, which leaves the missing layer grid as the sole reason it
  // is skipped.
  catalogue.Tiles = {Info(EBlockType::Statue, 1, 1, ETagType::None, 2), Info(EBlockType::Rubble, 1, 1),
                     Info(EBlockType::Cupcake, 1, 1)};
  // Placing happens in the constructor, so the capture has to be in place before the handler.
  BoardLogCapture log;
  const PuzzleRandomHandler handler(level, catalogue);
  EXPECT_EQ(CountInMiddle(level, EBlockType::Statue), 0);
  EXPECT_TRUE(log.Contains("[RandomBlock] no catalogue entry : Statue 0"));
  EXPECT_TRUE(log.Contains("not found layer : Cover"));
  // Queued last, this piece shows that a skipped entry does not stop the ones after it. Its cell
  // does not matter, so no seed is set.
  EXPECT_EQ(CountInMiddle(level, EBlockType::Cupcake), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
