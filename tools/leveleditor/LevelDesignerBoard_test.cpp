/*
 * Checks the level editor's board and its cells through a rig holding a live editor. Most board
 * tests write a stored level, have the editor build its cells from it, and then read those cells;
 * two of them also write the cells back and compare the level data with what was stored. The hole
 * and cell tests skip the level data and call the cells directly. Markers are derived data: after
 * holes are punched, a redraw has to run before the grid types can be checked. Each test makes its
 * own rig, so no board state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/system/AtomicFile.h"
#include "testing/leveleditor/EditorRig.h"

namespace Harrowind::TQV::LevelEditor {
namespace {

using MatchThree::LevelData;
using MatchThree::PuzzlePiece;
using MatchThree::Vector2Int;

PuzzlePiece Piece(EBlockType type, int32_t number = 0, EColorType colour = EColorType::None, ETagType tag = ETagType::None,
                  int32_t sx = 0, int32_t sy = 0) {
  return PuzzlePiece(type, number, colour, tag, sx, sy);
}

// The marker object is ignored, so a test can compare a cell's grid types as a plain list. A cell
// with two markers would give them in the container's own order.
std::vector<EGridType> TypesOf(const EditablePuzzleBlock& cell) {
  std::vector<EGridType> types;
  for (const auto& [type, marker] : cell.GridTypes()) types.push_back(type);
  return types;
}

// A 9 by 9 level of colourless regular tiles, built into the editor after the change.
void Build(EditorRig& rig, const std::function<void(LevelData&)>& change) {
  // This is the editor's own level, taken by reference. The change runs after the fill, so it can
  // replace tiles, and before the build, so the cells see it. Data altered after the build would
  // not show in the cells.
  LevelData& level = rig.editor->currentLevel;
  level.Reset(9, 9);
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) level.gridData.middle(x, y) = Piece(EBlockType::RegularTile);
  change(level);
  rig.editor->BuildLevelDataToEditor();
}

TEST(EditorBoard, GridTypesFollowTheHolesOfEachColumn) {
  EditorRig rig;
  // Two holes in one column show both readings of a hole. The one in row 8 has no open cell above
  // it and becomes Wall, while the one in row 4 lies between open cells and becomes Gap. Row 7 is
  // then the highest open cell and gets the Spawner, and row 0 the Exit.
  rig.Cell(2, 8).PunchHole();
  rig.Cell(2, 4).PunchHole();
  rig.editor->RedrawhWellGrid();
  EXPECT_EQ(TypesOf(rig.Cell(2, 8)), std::vector<EGridType>{EGridType::Wall});
  EXPECT_EQ(TypesOf(rig.Cell(2, 7)), std::vector<EGridType>{EGridType::Spawner});
  EXPECT_EQ(TypesOf(rig.Cell(2, 4)), std::vector<EGridType>{EGridType::Gap});
  EXPECT_EQ(TypesOf(rig.Cell(2, 0)), std::vector<EGridType>{EGridType::Exit});
  EXPECT_TRUE(TypesOf(rig.Cell(2, 5)).empty());

  // With no open cell left in a column, its holes are all Wall: there is no Gap, Spawner or Exit
  // to place, and the cell total drops to 0.
  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) cell->PunchHole();
  rig.editor->RedrawhWellGrid();
  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) EXPECT_EQ(TypesOf(*cell), std::vector<EGridType>{EGridType::Wall});
  EXPECT_EQ(rig.editor->totalCells->text, "Total Cells : 0");
}

TEST(EditorBoard, AStoredNumberZeroOfANumberedTypeReadsAsOneAndKeepsItsColourOnlyInTheMiddle) {
  EditorRig rig;
  Build(rig, [](LevelData& level) {
    // The same red Ice with number 0 goes into two layers. Both come back with number 1, but the
    // foreground one loses its colour.
    level.gridData.foreground(1, 1) = Piece(EBlockType::Ice, 0, EColorType::Red);
    level.gridData.middle(2, 2) = Piece(EBlockType::Ice, 0, EColorType::Red);
  });
  EXPECT_EQ(rig.Cell(1, 1).ForePiece().number, 1);
  EXPECT_EQ(rig.Cell(1, 1).ForePiece().colorType, EColorType::None);
  EXPECT_EQ(rig.Cell(2, 2).MiddlePiece().number, 1);
  EXPECT_EQ(rig.Cell(2, 2).MiddlePiece().colorType, EColorType::Red);
}

TEST(EditorBoard, AMiddleGroupCoversTheCellsItsTagGrowsTowards) {
  struct Case {
    ETagType tag;
    int32_t width;
    std::vector<Vector2Int> covered;
  };
  // Leftward from (5,5) with size 2 by 2 takes columns 5 and 4 and rows 5 and 4. Upward takes
  // columns 5 and 6 and rows 5 and 6. A width of 0 makes no group at all, so the piece stays an
  // ordinary tile in its cell.
  for (const Case& c : {Case{ETagType::Leftward, 2, {{5, 5}, {4, 5}, {5, 4}, {4, 4}}},
                        Case{ETagType::Upward, 2, {{5, 5}, {6, 5}, {5, 6}, {6, 6}}}, Case{ETagType::None, 0, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.tag));
    EditorRig rig;
    Build(rig, [&c](LevelData& level) {
      level.gridData.middle(5, 5) = Piece(EBlockType::Beehive, 3, EColorType::None, c.tag, c.width, 2);
    });
    // Counting over the whole board also catches a group that spills into cells outside the
    // expected list.
    int32_t grouped = 0;
    for (EditablePuzzleBlock* cell : rig.editor->blockGridAll())
      if (cell->MiddleBlock()) ++grouped;
    EXPECT_EQ(grouped, static_cast<int32_t>(c.covered.size()));
    for (const Vector2Int& at : c.covered) {
      const EditablePuzzleBlock& cell = rig.Cell(at.x, at.y);
      ASSERT_TRUE(cell.MiddleBlock()) << at.x << "," << at.y;
      // The head is its own owner, so this comparison holds for the origin as well as for the
      // members.
      EXPECT_EQ(cell.MiddleBlock()->Owner(), rig.Cell(5, 5).MiddleBlock());
      const bool origin = at.x == 5 && at.y == 5;
      EXPECT_EQ(cell.midLayer->gameObject()->activeSelf(), origin);
      EXPECT_EQ(cell.MiddlePiece().blockType, origin ? EBlockType::Beehive : EBlockType::RegularTile);
    }
    // Written back as it was stored: the head holds the piece, the members plain tiles.
    rig.editor->WriteCellsToLevel();
    EXPECT_EQ(rig.editor->currentLevel.gridData.middle(5, 5).blockType, EBlockType::Beehive);
    if (!c.covered.empty()) {
      EXPECT_EQ(rig.editor->currentLevel.gridData.middle(c.covered[1].x, c.covered[1].y).blockType, EBlockType::RegularTile);
    }
  }
}

TEST(EditorBoard, FencesWithoutLinesAreDroppedAndAPathStopsAtItsFirstCellWithoutItsId) {
  EditorRig rig;
  Build(rig, [](LevelData& level) {
    // This fence gets no line, so the build must leave it out. The other two share one line, and
    // both must survive.
    auto lone = std::make_shared<MatchThree::FenceBlock>(1, 1);
    auto left = std::make_shared<MatchThree::FenceBlock>(3, 3);
    auto right = std::make_shared<MatchThree::FenceBlock>(4, 3);
    const MatchThree::FenceLine line(MatchThree::FenceNode(3, 3, Piece(EBlockType::Fence, 0, EColorType::None, ETagType::Horizontal)),
                                     MatchThree::FenceNode(4, 3, Piece(EBlockType::Fence, 0, EColorType::None, ETagType::Horizontal)));
    left->Add(line);
    right->Add(line);
    level.fenceData.fenceBlocks = {lone, left, right};
    for (int32_t x = 0; x < 2; ++x) {
      PuzzlePiece pipe = Piece(EBlockType::WaterPipes);
      pipe.PutExtra(EExtraType::PathId, 1);
      level.gridData.hidden(x, 0) = pipe;
    }
    // This pipe is listed in path 1 but carries no PathId, so the path ends before it. The cell
    // gets no hidden block, one message is logged, and the path written back has two cells instead
    // of three.
    level.gridData.hidden(2, 0) = Piece(EBlockType::WaterPipes);
    level.pathblockData.Add(1, {{0, 0}, {1, 0}, {2, 0}});
  });
  EXPECT_FALSE(rig.Cell(1, 1).FenceBlock);
  ASSERT_TRUE(rig.Cell(3, 3).FenceBlock);
  EXPECT_TRUE(rig.Cell(4, 3).FenceBlock);
  EXPECT_TRUE(rig.Cell(0, 0).HiddenBlock());
  EXPECT_TRUE(rig.Cell(1, 0).HiddenBlock());
  EXPECT_FALSE(rig.Cell(2, 0).HiddenBlock());
  EXPECT_EQ(std::count(rig.log.lines.begin(), rig.log.lines.end(), "Path block has wrong data!!!"), 1);

  rig.editor->WriteCellsToLevel();
  const auto& level = rig.editor->currentLevel;
  EXPECT_EQ(level.fenceData.GetJSON()["fence"].size(), 2u);
  ASSERT_EQ(level.pathblockData.PathGroups.size(), 1u);
  EXPECT_EQ(level.pathblockData.PathGroups[0].second, (std::vector<Vector2Int>{{0, 0}, {1, 0}}));
}

TEST(EditorBoard, AHundredRedrawsLeaveTheObjectCountWhereItWas) {
  EditorRig rig;
  ASSERT_TRUE(rig.editor->LoadLevel("Level0024", true));
  // A frame runs before each of the two counts, so both are taken at the same stage. One object
  // left behind per redraw would show as 100 extra.
  rig.runtime.RunFrames(1);
  const auto count = [] { return Engine::Object::FindObjectsOfType<Engine::Transform>(true).size(); };
  const size_t before = count();
  for (int i = 0; i < 100; ++i) rig.editor->RedrawhWellGrid();
  rig.runtime.RunFrames(1);
  EXPECT_EQ(count(), before);
}

// ---- the cell

TEST(EditorCell, LayersFallBackGroupsDrawAtTheirOriginMarkersFollowTheGridSwitchAndAHoleIsEmpty) {
  EditorRig rig;
  EditablePuzzleBlock& hole = rig.Cell(0, 0);
  hole.PunchHole();
  // A foreground piece set on a hole brings a colourless regular tile into the middle layer.
  hole.SetForePiece(Piece(EBlockType::Ice, 1));
  EXPECT_TRUE(rig.log.Contains("fallback block 'Ice'"));
  EXPECT_EQ(hole.MiddlePiece().blockType, EBlockType::RegularTile);
  EXPECT_EQ(hole.MiddlePiece().colorType, EColorType::None);

  // A 2 by 2 hidden group handed to its four cells: only its origin draws it.
  const PuzzlePiece susan = Piece(EBlockType::LazySusan, 0, EColorType::None, ETagType::None, 2, 2);
  auto owner = std::make_shared<MatchThree::GroupBlockObject>(4, 4, susan);
  // The owner joins its own group first, which makes it the origin; the parts are built without a
  // piece.
  owner->Add(owner);
  rig.Cell(4, 4).SetHiddenBlock(owner);
  for (const Vector2Int at : {Vector2Int{5, 4}, Vector2Int{4, 3}, Vector2Int{5, 3}}) {
    auto part = std::make_shared<MatchThree::GroupBlockObject>(at.x, at.y);
    owner->Add(part);
    rig.Cell(at.x, at.y).SetHiddenBlock(part);
    EXPECT_EQ(rig.Cell(at.x, at.y).HiddenPiece().blockType, EBlockType::None);
    EXPECT_EQ(rig.Cell(at.x, at.y).hiddenLayer->sprite, nullptr);
  }
  EXPECT_EQ(rig.Cell(4, 4).HiddenPiece().blockType, EBlockType::LazySusan);
  EXPECT_NE(rig.Cell(4, 4).hiddenLayer->sprite, nullptr);

  // With the grid switch off only the exit marker is drawn.
  EditablePuzzleBlock& marked = rig.Cell(6, 6);
  marked.AddGridType(EGridType::Wall);
  marked.AddGridType(EGridType::Exit);
  const auto sprite = [&marked](EGridType t) {
    return marked.GridTypes().at(t)->GetComponent<Engine::SpriteRenderer>()->sprite;
  };
  EXPECT_EQ(sprite(EGridType::Wall), nullptr);
  EXPECT_NE(sprite(EGridType::Exit), nullptr);
  // The switch must refresh markers that already exist, since the Wall marker was added while it
  // was off.
  rig.editor->OnToggleLayer(EBoardLayer::Grid, true);
  EXPECT_NE(sprite(EGridType::Wall), nullptr);

  // A hole is empty in every layer.
  EditablePuzzleBlock& full = rig.Cell(4, 4);
  // Cell (4,4) still holds the hidden group's origin from above, so PunchHole has to clear that
  // layer too, along with the ones filled here.
  full.SetBackPiece(Piece(EBlockType::StoneTile, 1));
  full.SetForePiece(Piece(EBlockType::Ice, 1));
  full.SetCoverPiece(Piece(EBlockType::Rubble, 1));
  full.SetMiddleBlock(std::make_shared<MatchThree::GroupBlockObject>(4, 4, Piece(EBlockType::Beehive, 3)));
  full.FenceBlock = std::make_shared<MatchThree::FenceBlock>(4, 4);
  full.AddGridType(EGridType::Spawner);
  full.PunchHole();
  EXPECT_TRUE(full.IsHole);
  for (const PuzzlePiece* p : {&full.HiddenPiece(), &full.BackPiece(), &full.MiddlePiece(), &full.ForePiece(), &full.ChildPiece(),
                               &full.CoverPiece()})
    EXPECT_EQ(p->blockType, EBlockType::None);
  EXPECT_FALSE(full.HiddenBlock());
  EXPECT_FALSE(full.MiddleBlock());
  EXPECT_FALSE(full.FenceBlock);
  // PunchHole leaves no marker of its own. Wall or Gap appears with the next redraw.
  EXPECT_TRUE(full.GridTypes().empty());
}

}  // namespace
}  // namespace Harrowind::TQV::LevelEditor
