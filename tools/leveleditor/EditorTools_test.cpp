/*
 * Drives a complete editor with simulated pointer and key events and checks what reaches the
 * cells, the log and the saved level. A test makes its own EditorRig, chooses a tool or a library
 * slot through the helpers below, sends events or calls the designer directly, and reads the cells
 * back. The board is nine by nine with y growing upward. ChangedTileRow alters the tile table that
 * all tests share, so its change must end with the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "matchthree/mechanics/difficulty/DifficultyHandler.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/SceneManager.h"
#include "testing/leveleditor/EditorPointer.h"
#include "tools/leveleditor/PathTool.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::LevelEditor {
namespace {

using MatchThree::BlockObject;
using MatchThree::GroupBlockObject;
using MatchThree::PuzzlePiece;
using MatchThree::Vector2Int;

// Turns on the first library slot with exactly this type, colour and tag, as a click on it would.
// With no such slot the failure is recorded, the test goes on, and the caller gets null.
BlockSlot* Choose(EditorRig& rig, EBlockType type, EColorType colour = EColorType::None, ETagType tag = ETagType::None) {
  for (const auto& slot : rig.Library().blockSlots) {
    if (slot && slot->eType() == type && slot->eColor() == colour && slot->piece.tagType == tag) {
      slot->toggle->SetIsOn(true);
      return slot.get();
    }
  }
  ADD_FAILURE() << "no slot for " << static_cast<int>(type);
  return nullptr;
}

void Tool(EToolType type) { ToolWindow::Instance()->SetMode(type); }

PuzzlePiece Tile(EColorType colour) { return PuzzlePiece(EBlockType::RegularTile, 0, colour, ETagType::None, 0, 0); }

// The group object behind a cell's middle piece, or null where no group stands. Equal pointers for
// two cells mean that they belong to the same placed group, which is how the tests tell one block
// from two.
const BlockObject* OwnerAt(const EditorRig& rig, int32_t x, int32_t y) {
  const auto& group = rig.Cell(x, y).MiddleBlock();
  return group ? group->Owner().get() : nullptr;
}

const PuzzlePiece& Hidden(const EditorRig& rig, int32_t x, int32_t y) { return rig.Cell(x, y).HiddenPiece(); }

// Gives -1 for a piece without a path id, which cannot be confused with a real id, as those start
// at 1.
int32_t PathId(const PuzzlePiece& piece) {
  int32_t id = 0;
  return piece.TryGetExtra(EExtraType::PathId, id) ? id : -1;
}

// ---- input and selection

// A shipped tile row swapped for a changed copy until Restore() or the end of the scope, for a
// test that needs a row the table does not ship.
class ChangedTileRow {
 public:
  // Puts a copy in the row's place in the table and leaves the original object untouched. If no
  // row has this type, nothing is swapped, found() is false and Restore() has nothing to do.
  explicit ChangedTileRow(EBlockType type) {
    auto& rows = *::TileData::data;
    at_ = std::find_if(rows.begin(), rows.end(), [type](const auto& row) { return row->BlockType == type; });
    if (at_ == rows.end()) return;
    kept_ = *at_;
    copy_ = std::make_shared<::TileData::Data>(*kept_);
    *at_ = copy_;
  }
  ~ChangedTileRow() { Restore(); }
  // A copy would put the row back a second time, perhaps over a later change, so copying is ruled
  // out.
  ChangedTileRow(const ChangedTileRow&) = delete;
  ChangedTileRow& operator=(const ChangedTileRow&) = delete;

  bool found() const { return copy_ != nullptr; }
  ::TileData::Data* operator->() const { return copy_.get(); }
  void Restore() {
    // at_ is an iterator into the shared table, so the table must not be reloaded, grown or shrunk
    // while the change is in force. Clearing kept_ afterwards makes the destructor's call do
    // nothing after an early Restore().
    if (kept_) *at_ = kept_;
    kept_.reset();
  }

 private:
  std::vector<std::shared_ptr<const ::TileData::Data>>::iterator at_;
  std::shared_ptr<const ::TileData::Data> kept_;
  std::shared_ptr<::TileData::Data> copy_;
};

TEST(EditorInput, ShiftClicksGrowAndShrinkTheSelectionAndAPlainClickTakesOneCellAndRunsTheTool) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Tool(EToolType::Hole);
  pointer.Key(Engine::KeyCode::LeftShift, true);
  pointer.Click(1, 1);
  pointer.Click(2, 2);
  pointer.Click(3, 3);
  ASSERT_EQ(rig.editor->selectedBlocks.size(), 3u);
  // Only the first of a shift selection gets the tool.
  EXPECT_TRUE(rig.Cell(1, 1).IsHole);
  EXPECT_FALSE(rig.Cell(2, 2).IsHole);
  EXPECT_FALSE(rig.Cell(3, 3).IsHole);
  // A second shift click on a selected cell takes it out again, so three become two.
  pointer.Click(2, 2);
  EXPECT_EQ(rig.editor->selectedBlocks.size(), 2u);
  EXPECT_FALSE(rig.Cell(2, 2).Selected());
  pointer.Key(Engine::KeyCode::LeftShift, false);
  // Without shift the click replaces the whole selection, and the tool runs on the one cell that
  // is left.
  pointer.Click(4, 4);
  ASSERT_EQ(rig.editor->selectedBlocks.size(), 1u);
  EXPECT_EQ(rig.editor->CursorBlock(), &rig.Cell(4, 4));
  EXPECT_TRUE(rig.Cell(4, 4).IsHole);
  EXPECT_FALSE(rig.Cell(3, 3).Selected());

  // Escape carries button -1, as the host window sends it, and drops both the selection and the
  // last put block.
  pointer.Send(EditorPointer::Kind::KeyDown, -1, pointer.Nowhere(), Engine::KeyCode::Escape);
  EXPECT_TRUE(rig.editor->selectedBlocks.empty());
  EXPECT_FALSE(rig.editor->LastPutBlock);
}

TEST(EditorInput, ControlCopiesIntoTheBufferAndTheNextClickPastesKeepingTheCellsOwnPlace) {
  EditorRig rig;
  EditorPointer pointer(rig);
  // The chosen slot is red while the copied cell is green, so a green cell at the end can only
  // come from the copy and not from an ordinary put.
  Choose(rig, EBlockType::RegularTile, EColorType::Red);
  rig.Cell(1, 1).SetBackPiece(PuzzlePiece(EBlockType::StoneTile, 1, EColorType::None, ETagType::None, 0, 0));
  rig.Cell(1, 1).SetMiddlePiece(Tile(EColorType::Green));
  pointer.Key(Engine::KeyCode::LeftControl, true);
  pointer.Click(1, 1);
  EXPECT_EQ(ToolWindow::Instance()->SelectedType(), EToolType::Copy);
  EXPECT_EQ(rig.editor->RightCursorObject->MiddlePiece().colorType, EColorType::Green);
  EXPECT_EQ(rig.editor->DisplayCursorObject->MiddlePiece().colorType, EColorType::Green);
  EXPECT_TRUE(rig.editor->isNewPicked);
  pointer.Key(Engine::KeyCode::LeftControl, false);
  pointer.Click(5, 5);
  EXPECT_EQ(ToolWindow::Instance()->SelectedType(), EToolType::Copy);
  const EditablePuzzleBlock& pasted = rig.Cell(5, 5);
  EXPECT_EQ(pasted.MiddlePiece().colorType, EColorType::Green);
  EXPECT_EQ(pasted.BackPiece().blockType, EBlockType::StoneTile);
  // ID and Position belong to the cell, not to its contents. A paste that carried them over would
  // leave two cells claiming (1, 1), and the lookup by position below would no longer agree with
  // the cell.
  EXPECT_EQ(pasted.ID, 5005);
  EXPECT_EQ(pasted.Position, (Vector2Int{5, 5}));
  EXPECT_EQ(rig.editor->GetEditableBlock({5, 5}), &pasted);
}

TEST(EditorInput, ControlDuringADragSwitchesToCopyAndWithNothingCopiedBackToPut) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::RegularTile, EColorType::Red);
  pointer.Send(EditorPointer::Kind::MouseDown, 0, pointer.At(0, 0));
  EXPECT_EQ(rig.Cell(0, 0).MiddlePiece().colorType, EColorType::Red);
  pointer.Key(Engine::KeyCode::LeftControl, true);
  // The drags go to Nowhere(), so that the switch of tool is seen alone and no cell gets copied.
  // As nothing was copied, releasing Control brings Put back; after a real copy the tool stays on
  // Copy, as the test before this one shows.
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.Nowhere());
  EXPECT_EQ(ToolWindow::Instance()->SelectedType(), EToolType::Copy);
  pointer.Key(Engine::KeyCode::LeftControl, false);
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.Nowhere());
  EXPECT_EQ(ToolWindow::Instance()->SelectedType(), EToolType::Put);
  pointer.Send(EditorPointer::Kind::MouseUp, 0, pointer.Nowhere());
  EXPECT_FALSE(rig.editor->IsDragging);
}

TEST(EditorInput, OutsideTheDevelopmentRunAnEventIsOnlyLogged) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Engine::Application::SetEditor(false);
  Tool(EToolType::Hole);
  pointer.Click(2, 2);
  EXPECT_FALSE(rig.Cell(2, 2).IsHole);
  // The log line shows that the event did arrive, so the cell was left alone because of the editor
  // flag and not because the click missed.
  EXPECT_TRUE(rig.log.Contains("Event : 0"));
}

TEST(EditorInput, TheEditCursorsMiddleDisplayClearsTheSelectedCellsMiddleToAColourlessTile) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Tool(EToolType::Select);
  rig.Cell(2, 2).SetMiddlePiece(Tile(EColorType::Red));
  pointer.Click(2, 2);
  ASSERT_EQ(rig.editor->CursorBlock(), &rig.Cell(2, 2));
  // This click goes to the cursor cell beside the board, at the middle layer's collider. It
  // changes the board cell that is selected and must leave it selected.
  pointer.ClickAt(pointer.Over(rig.editor->EditCursorObject->midLayer->transform()->position()));
  EXPECT_EQ(rig.Cell(2, 2).MiddlePiece().blockType, EBlockType::RegularTile);
  EXPECT_EQ(rig.Cell(2, 2).MiddlePiece().colorType, EColorType::None);
  EXPECT_TRUE(rig.Cell(2, 2).Selected());
}

TEST(EditorInput, TheWallToolEmptiesTheMiddleWhileTheGridTypesFollowTheHoles) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Tool(EToolType::Wall);
  rig.Cell(3, 3).SetMiddlePiece(Tile(EColorType::Red));
  pointer.Click(3, 3);
  // Comparing with the designer's own EmptyPiece keeps the test independent of which piece counts
  // as empty.
  EXPECT_EQ(rig.Cell(3, 3).MiddlePiece().blockType, rig.editor->EmptyPiece.blockType);
  EXPECT_EQ(rig.Cell(3, 3).MiddlePiece().colorType, rig.editor->EmptyPiece.colorType);
  // The tool changes the middle piece, but that does not give the cell the grid type Wall.
  EXPECT_FALSE(rig.Cell(3, 3).IsGridType(EGridType::Wall));
}

TEST(EditorInput, TheNumberFieldReadsWholeNumbersWithAFloorForTypesThatNeedOne) {
  struct Case {
    EBlockType type;
    const char* text;
    int32_t number;
    bool wrongFormat;
  };
  // Ice has a floor of 1, so "0" is raised to 1 and text that is no number ends at 1 as well.
  // RegularTile has no floor, so "x" gives 0. The cell starts with 3, which appears in no result,
  // so each case proves that a number was written.
  for (const Case& c : {Case{EBlockType::Ice, "0", 1, false}, Case{EBlockType::Ice, "abc", 1, true},
                        Case{EBlockType::RegularTile, "x", 0, true}, Case{EBlockType::RegularTile, "6", 6, false}}) {
    SCOPED_TRACE(c.text);
    EditorRig rig;
    EditorPointer pointer(rig);
    Tool(EToolType::Select);
    rig.Cell(2, 2).SetMiddlePiece(PuzzlePiece(c.type, 3, EColorType::None, ETagType::None, 0, 0));
    pointer.Click(2, 2);
    rig.editor->ResetDirtyFlag();
    rig.editor->OnChangedInputBlockNumber(c.text);
    EXPECT_EQ(rig.Cell(2, 2).MiddlePiece().number, c.number);
    EXPECT_EQ(rig.log.Contains(std::string("Wrong format of value for int : ") + c.text), c.wrongFormat);
  }
}

TEST(EditorInput, ANumberForABarOfTagUpwardRebuildsItsGroupThatManyCellsAndOneTall) {
  EditorRig rig;
  EditorPointer pointer(rig);
  // The shipped table has no bar; make one for the test.
  ChangedTileRow bar(EBlockType::WoodPlaner);
  ASSERT_TRUE(bar.found());
  bar->feature = 3;
  // The group starts as a smaller one, so the height found at the end must come from the rebuild.
  auto group = std::make_shared<GroupBlockObject>(4, 2, PuzzlePiece(EBlockType::WoodPlaner, 1, {1, 2}, EColorType::None, ETagType::Upward));
  rig.editor->_PutGroupObject(group, 1, -1, EditorBlockLayer::Mid);
  Tool(EToolType::Select);
  pointer.Click(4, 2);
  rig.editor->ResetDirtyFlag();
  rig.editor->OnChangedInputBlockNumber("4");
  // The changed row matters just while the group is rebuilt; the checks run with the shipped table
  // back in place.
  bar.Restore();
  const BlockObject* owner = OwnerAt(rig, 4, 2);
  ASSERT_NE(owner, nullptr);
  // For the number 4 the bar covers five cells, y 2 to 6. The empty cells at 7 and 1 show that it
  // neither runs over nor grows downward.
  EXPECT_EQ(owner->ReferCount(), 5);
  for (int32_t y = 2; y <= 6; ++y) EXPECT_EQ(OwnerAt(rig, 4, y), owner) << y;
  EXPECT_EQ(OwnerAt(rig, 4, 7), nullptr);
  EXPECT_EQ(OwnerAt(rig, 4, 1), nullptr);
  EXPECT_EQ(rig.Cell(4, 2).MiddlePiece().number, 4);
}

// ---- placement

TEST(EditorPut, AGroupGrowsByItsTagAndARightClickRemovesAWholeGroupWithItsChildrenAndTiles) {
  EditorRig rig;
  EditorPointer pointer(rig);
  BlockSlot* planer = Choose(rig, EBlockType::WoodPlaner);
  ASSERT_NE(planer, nullptr);
  // The slot's own piece is edited, so the next put takes the new tag: from x 2 the planer grows
  // left over 1 and 0, three cells in all.
  planer->piece.tagType = ETagType::Leftward;
  pointer.Click(2, 0);
  const BlockObject* owner = OwnerAt(rig, 2, 0);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(OwnerAt(rig, 1, 0), owner);
  EXPECT_EQ(OwnerAt(rig, 0, 0), owner);
  EXPECT_EQ(owner->ReferCount(), 3);

  Choose(rig, EBlockType::Beehive);
  pointer.Click(4, 4);
  // A hive covers two by two cells, to the right of the clicked one and below it: x 4 and 5, y 4
  // and 3.
  const std::vector<Vector2Int> hive{{4, 4}, {5, 4}, {4, 3}, {5, 3}};
  for (const Vector2Int& p : hive) {
    ASSERT_NE(OwnerAt(rig, p.x, p.y), nullptr);
    // Each covered cell gets a child and a tile, so that a removal that cleans up just the clicked
    // cell would show.
    rig.Cell(p.x, p.y).SetChildPiece(PuzzlePiece(EBlockType::LazyBedSlot, 1, EColorType::Blue, ETagType::None, 0, 0));
    rig.editor->tilemap->Set(p, true, "tile");
  }
  // The right click lands on the corner opposite to the one used for placing: any covered cell has
  // to lead to the whole group.
  pointer.Click(5, 3, 1);
  for (const Vector2Int& p : hive) {
    SCOPED_TRACE(p.x * 10 + p.y);
    EXPECT_FALSE(rig.Cell(p.x, p.y).MiddleBlock());
    EXPECT_EQ(rig.Cell(p.x, p.y).ChildPiece().blockType, EBlockType::None);
    EXPECT_FALSE(rig.editor->tilemap->get(p.x, p.y));
  }
  EXPECT_FALSE(rig.editor->isClickedRightButton);
}

TEST(EditorPut, ARightClickWithASingleMiddleTypeWritesAnEmptyPieceAndClearsTheTile) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::RegularTile, EColorType::Red);
  pointer.Click(1, 1);
  EXPECT_EQ(rig.Cell(1, 1).MiddlePiece().colorType, EColorType::Red);
  // The tile is set by hand, so that the last check sees it cleared and not merely absent from the
  // start.
  rig.editor->tilemap->Set(1, 1, true, "tile");
  pointer.Click(1, 1, 1);
  const PuzzlePiece& middle = rig.Cell(1, 1).MiddlePiece();
  EXPECT_EQ(middle.blockType, EBlockType::None);
  EXPECT_EQ(middle.colorType, EColorType::None);
  EXPECT_EQ(middle.number, 0);
  EXPECT_FALSE(rig.editor->tilemap->get(1, 1));
}

TEST(EditorPut, ADragPlacesAGroupOnEveryNewlyEnteredCellButNeverTwiceOnTheLastOne) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::WoodPlaner);
  pointer.Send(EditorPointer::Kind::MouseDown, 0, pointer.At(0, 8));
  const BlockObject* first = OwnerAt(rig, 0, 8);
  ASSERT_NE(first, nullptr);
  // A drag on the cell of the press must not place again; the same owner pointer shows that the
  // group was not replaced by an equal one.
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.At(0, 8));
  EXPECT_EQ(OwnerAt(rig, 0, 8), first);
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.At(0, 7));
  pointer.Send(EditorPointer::Kind::MouseUp, 0, pointer.At(0, 7));
  EXPECT_EQ(OwnerAt(rig, 0, 8), first);
  ASSERT_NE(OwnerAt(rig, 0, 7), nullptr);
  EXPECT_NE(OwnerAt(rig, 0, 7), first);
  // The second planer is a group of its own and runs right from (0, 7) to (2, 7).
  EXPECT_EQ(OwnerAt(rig, 2, 7), OwnerAt(rig, 0, 7));
}

TEST(EditorPut, APutThatDoesNotFitTheBoardChangesNothingAndSaysWhy) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::Beehive);
  // Placed at (7, 8), the hive just fits into the corner, over x 7 and 8 and y 7 and 8.
  pointer.Click(7, 8);
  const BlockObject* hive = OwnerAt(rig, 8, 8);
  ASSERT_NE(hive, nullptr);
  // From x 8 a hive would need column 9, which is off the board. The click hits the standing hive,
  // so the checks at both of its ends show that it was not taken away before the put was refused.
  pointer.Click(8, 8);
  EXPECT_EQ(OwnerAt(rig, 8, 8), hive);
  EXPECT_EQ(OwnerAt(rig, 7, 7), hive);
  EXPECT_TRUE(rig.log.Contains("does not fit at [8, 8]"));
}

TEST(EditorPut, AChildSlotFillsTheGroupUnderItAndNothingElse) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::LazyBedSlot, EColorType::Blue);
  // No group stands at (1, 1) yet, so the child slot finds nothing to fill and the cell stays as
  // it was.
  pointer.Click(1, 1);
  EXPECT_EQ(rig.Cell(1, 1).ChildPiece().blockType, EBlockType::None);
  Choose(rig, EBlockType::LazyBedFrame);
  pointer.Click(3, 3);
  Choose(rig, EBlockType::LazyBedSlot, EColorType::Blue);
  // The frame was placed at (3, 3) and covers (4, 2) as well, so a child can go into a cell other
  // than the one clicked for the frame.
  pointer.Click(4, 2);
  EXPECT_EQ(rig.Cell(4, 2).ChildPiece().blockType, EBlockType::LazyBedSlot);
  EXPECT_EQ(rig.Cell(4, 2).ChildPiece().colorType, EColorType::Blue);
}

TEST(EditorPut, NoChosenSlotOrAPathTypeOnAPlainSlotPlacesNothing) {
  EditorRig rig;
  EditorPointer pointer(rig);
  BlockSlot* pipes = Choose(rig, EBlockType::WaterPipes);
  ASSERT_NE(pipes, nullptr);
  // Clearing the list leaves the library without a chosen slot, while the pipes object itself
  // lives on and lends its piece to the wrong slot below.
  rig.Library().blockSlots.clear();
  Tool(EToolType::Put);
  pointer.Click(2, 2);
  EXPECT_TRUE(rig.log.Contains("Put: no block is chosen"));
  // A plain slot of the path type, as a mistaken block list would give.
  Engine::GameObject* object = Engine::Object::Instantiate(std::string(BlockLibraryWindow::SlotTemplatePrefix) + "Common", rig.Library().content.get());
  BlockSlot* wrong = object->GetComponent<BlockSlot>();
  wrong->piece = pipes->piece;
  rig.Library().blockSlots.emplace_back(wrong);
  wrong->toggle->SetIsOn(true);
  // Switched off so that the wrong slot is the one left on when the put looks for the choice.
  pipes->toggle->SetIsOn(false);
  Tool(EToolType::Put);
  pointer.Click(2, 2);
  EXPECT_FALSE(rig.Cell(2, 2).HiddenBlock());
  EXPECT_TRUE(rig.log.Contains("is drawn with a path slot"));
}

TEST(EditorPut, RandomPlacementNeedsAFreeAreaAndPutsTheBlockThereWhenThereIsOne) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::Beehive);
  // A red tile in every cell leaves no free area. Tiles without a colour count as free, which is
  // why the same call succeeds after the second loop.
  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) cell->SetMiddlePiece(Tile(EColorType::Red));
  rig.editor->OnPutRandomPosition();
  EXPECT_TRUE(rig.log.Contains("Failure! [0, 0] Mid Beehive"));
  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) EXPECT_FALSE(cell->MiddleBlock());

  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) cell->SetMiddlePiece(Tile(EColorType::None));
  rig.editor->OnPutRandomPosition();
  EXPECT_TRUE(rig.log.Contains("Success! ["));
  int32_t covered = 0;
  for (EditablePuzzleBlock* cell : rig.editor->blockGridAll()) covered += cell->MiddleBlock() ? 1 : 0;
  // A hive of two by two cells, put exactly once.
  EXPECT_EQ(covered, 4);
}

TEST(EditorPut, AFenceJoinsTwoFreeCellsAndIsRefusedOffTheBoardOnAHoleOrOnOneCell) {
  EditorRig rig;
  EditorPointer pointer(rig);
  BlockSlot* fence = Choose(rig, EBlockType::Fence, EColorType::None, ETagType::Horizontal);
  ASSERT_NE(fence, nullptr);
  // A horizontal fence joins the clicked cell to its right neighbour, so both (2, 2) and (3, 2)
  // must hold a part.
  pointer.Click(2, 2);
  ASSERT_TRUE(rig.Cell(2, 2).FenceBlock);
  ASSERT_TRUE(rig.Cell(3, 2).FenceBlock);
  EXPECT_EQ(rig.Cell(2, 2).FenceBlock->LinkedCount(), 1);
  EXPECT_TRUE(rig.Cell(2, 2).FenceBlock->HasMasterTag(ETagType::Horizontal));

  // Three ways to fail: the neighbour of (8, 3) would be off the board, the neighbour of (4, 5) is
  // the hole at (5, 5), and a size of one by one leaves a single cell with nothing to join.
  pointer.Click(8, 3);
  EXPECT_FALSE(rig.Cell(8, 3).FenceBlock);
  rig.Cell(5, 5).PunchHole();
  pointer.Click(4, 5);
  EXPECT_FALSE(rig.Cell(4, 5).FenceBlock);
  fence->piece.size = {1, 1};
  pointer.Click(6, 6);
  EXPECT_TRUE(rig.log.Contains("Not enough objects"));
  EXPECT_FALSE(rig.Cell(6, 6).FenceBlock);
}

// ---- paths

TEST(EditorPaths, ADragTakesTheSmallestFreePathId) {
  EditorRig rig;
  auto* hydrant = Choose(rig, EBlockType::FireHydrant)->AsPathTool();
  ASSERT_NE(hydrant, nullptr);
  hydrant->OnDragStart(&rig.Cell(4, 4));
  EXPECT_EQ(PathId(hydrant->piece), 1);
  EXPECT_EQ(PathId(hydrant->pathBlock), 1);
  // Heads with the ids 1 and 3 are placed, so the next drag must fill the gap with 2 and not go on
  // with 4. The head piece and the pipe piece have to carry the same id, as it is what ties them
  // together.
  for (const auto& [x, id] : {std::pair{0, 1}, std::pair{1, 3}}) {
    PuzzlePiece head(EBlockType::FireHydrant, 2, EColorType::None, ETagType::None, 0, 0);
    head.PutExtra(EExtraType::PathId, id);
    rig.Cell(x, 0).SetMiddlePiece(head);
  }
  hydrant->OnDragStart(&rig.Cell(4, 4));
  EXPECT_EQ(PathId(hydrant->piece), 2);
  EXPECT_EQ(PathId(hydrant->pathBlock), 2);
}

TEST(EditorPaths, AHydrantDragBuildsTheHeadAndShapesEveryPipeByItsWay) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::FireHydrant);
  pointer.Drag({{0, 4}, {1, 4}, {2, 4}, {3, 4}});
  const PuzzlePiece& head = rig.Cell(0, 4).MiddlePiece();
  EXPECT_EQ(head.blockType, EBlockType::FireHydrant);
  EXPECT_EQ(head.number, 2);
  EXPECT_EQ(PathId(head), 1);
  // The shape numbers, as the tests here show them: 0 for the first pipe, 1 for a straight one, 2
  // and 3 for the two turns and 4 for the last pipe.
  const int32_t shapes[] = {0, 1, 1, 4};
  for (int32_t x = 0; x < 4; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Hidden(rig, x, 4).blockType, EBlockType::WaterPipes);
    EXPECT_EQ(Hidden(rig, x, 4).tagType, ETagType::Rightward);
    EXPECT_EQ(Hidden(rig, x, 4).GetExtra(2), static_cast<uint8_t>(EExtraValue::CustomShape));
    EXPECT_EQ(Hidden(rig, x, 4).GetExtra(3), shapes[x]);
    EXPECT_EQ(PathId(Hidden(rig, x, 4)), 1);
  }
  rig.editor->WriteCellsToLevel();
  const auto* cells = rig.editor->currentLevel.pathblockData.Find(1);
  ASSERT_NE(cells, nullptr);
  // The level keeps the cells of a path under its id and in the order drawn, with the head's cell
  // first.
  EXPECT_EQ(*cells, (std::vector<Vector2Int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));

  struct Corner {
    std::vector<Vector2Int> cells;
    int32_t shape;
  };
  // Both paths start to the right and turn at x 1: upward gives shape 2, downward shape 3. The tag
  // is Upward in both cases, so it is the shape that tells the turns apart.
  for (const Corner& c : {Corner{{{0, 2}, {1, 2}, {1, 3}}, 2}, Corner{{{0, 7}, {1, 7}, {1, 6}}, 3}}) {
    SCOPED_TRACE(c.shape);
    pointer.Drag(c.cells);
    const PuzzlePiece& corner = Hidden(rig, 1, c.cells[1].y);
    EXPECT_EQ(corner.tagType, ETagType::Upward);
    EXPECT_EQ(corner.GetExtra(3), c.shape);
    EXPECT_EQ(Hidden(rig, c.cells[2].x, c.cells[2].y).GetExtra(3), 4);
  }
}

TEST(EditorPaths, ADragLetGoOnItsFirstCellLeavesNoPathAndACellOffTheLineIsRefused) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::FireHydrant);
  // A click is a press and a release on one cell. A path of a single cell is not kept, so the
  // hidden layer, the head and the tile below must all be as before.
  pointer.Click(5, 5);
  EXPECT_FALSE(rig.Cell(5, 5).HiddenBlock());
  EXPECT_FALSE(rig.Cell(5, 5).MiddleBlock());
  EXPECT_EQ(rig.Cell(5, 5).MiddlePiece().blockType, EBlockType::RegularTile);

  // Another path stands where the next one leaves its line.
  pointer.Drag({{4, 1}, {5, 1}});
  const auto other = rig.Cell(4, 1).HiddenBlock();
  ASSERT_TRUE(other);
  pointer.Send(EditorPointer::Kind::MouseDown, 0, pointer.At(1, 1));
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.At(2, 1));
  // From (2, 1) the pointer jumps over (3, 1) onto the head of the other path. The step is
  // refused, and the other path must keep its block, head and id.
  pointer.Send(EditorPointer::Kind::MouseDrag, 0, pointer.At(4, 1));
  EXPECT_TRUE(rig.log.Contains("Out of line : PathTool"));
  EXPECT_EQ(rig.Cell(4, 1).HiddenBlock(), other);
  EXPECT_EQ(rig.Cell(4, 1).MiddlePiece().blockType, EBlockType::FireHydrant);
  EXPECT_EQ(PathId(Hidden(rig, 5, 1)), 1);
  pointer.Send(EditorPointer::Kind::MouseUp, 0, pointer.At(4, 1));
  // The new path ends at the last cell it accepted, so (2, 1) gets the end shape.
  EXPECT_EQ(Hidden(rig, 2, 1).GetExtra(3), 4);
}

TEST(EditorPaths, AFamilyWithAnEndPointPutsItOnTheLastCellReplacingTheMiddleGroupThere) {
  // No shipped family ends on a piece of its own; give the hydrant one for the test.
  EditorRig rig(false);
  // The rig is made without starting it, so that the changed row is in the table by the time
  // Start() runs. Swapped later, the row could come too late for the slot's endPoint.
  ChangedTileRow end(EBlockType::Nut);
  ASSERT_TRUE(end.found());
  end->company = EBlockType::FireHydrant;
  rig.Start();
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::Beehive);
  // The hive covers x 2 and 3, y 1 and 0, so the path will end on one of its cells.
  pointer.Click(2, 1);
  ASSERT_NE(OwnerAt(rig, 3, 0), nullptr);
  auto* hydrant = Choose(rig, EBlockType::FireHydrant)->AsPathTool();
  EXPECT_EQ(hydrant->endPoint.blockType, EBlockType::Nut);
  pointer.Drag({{0, 1}, {1, 1}, {2, 1}});
  end.Restore();
  EXPECT_EQ(rig.Cell(2, 1).MiddlePiece().blockType, EBlockType::Nut);
  EXPECT_EQ(PathId(rig.Cell(2, 1).MiddlePiece()), 1);
  // Replacing the middle at (2, 1) removes the whole hive and not just that cell, so its far
  // corner is free as well.
  EXPECT_EQ(OwnerAt(rig, 3, 0), nullptr);
  EXPECT_EQ(Hidden(rig, 2, 1).GetExtra(3), 4);
  EXPECT_EQ(rig.Cell(0, 1).MiddlePiece().blockType, EBlockType::FireHydrant);
}

// ---- drop patterns

TEST(EditorPatterns, ThePatternToolSetsAColumnsRangeFromTheCellToTheTopAndTheBarFollows) {
  EditorRig rig;
  EditorPointer pointer(rig);
  Tool(EToolType::Pattern);
  pointer.Click(3, 2);
  // The range counts the rows from the clicked one to the top: 9 - 2 = 7.
  EXPECT_EQ(rig.editor->dropPatternsRange[3], 7);
  Engine::Transform* bar = rig.editor->overlay[3]->transform();
  EXPECT_FLOAT_EQ(bar->localScale().y, 7.0f);
  // The bar is placed by its centre: 5.5 plus half of its height of 7 gives 9, so it spans the
  // rows from 2 up to the top.
  EXPECT_FLOAT_EQ(bar->localPosition().y + bar->localScale().y / 2, 9.0f);
  EXPECT_FLOAT_EQ(bar->localPosition().x, 3.0f);
  EXPECT_TRUE(rig.editor->overlay[3]->activeSelf());
  // The right click is on another row than the left one; any cell of the column resets its range
  // to 0.
  pointer.Click(3, 6, 1);
  EXPECT_EQ(rig.editor->dropPatternsRange[3], 0);
  EXPECT_FLOAT_EQ(bar->localScale().y, 0.0f);

  pointer.Click(3, 2);
  rig.editor->toggleLayerPattern->SetIsOn(false);
  // The layer switch hides the bars through their common parent, so the parent and one bar are
  // both checked.
  EXPECT_FALSE(rig.editor->overlayParent->activeInHierarchy());
  EXPECT_FALSE(rig.editor->overlay[3]->activeInHierarchy());
}

TEST(EditorPatterns, SavingWritesThePatternLevelAndTheSetBesideItAndALoadGivesTheSameRanges) {
  EditorRig rig;
  rig.WriteToScratch();
  EditorPointer pointer(rig);
  Tool(EToolType::Pattern);
  pointer.Click(3, 2);
  pointer.Click(5, 8);
  ASSERT_EQ(rig.editor->dropPatternsRange[3], 7);
  ASSERT_TRUE(rig.editor->OnClickSavePattern());
  ASSERT_TRUE(rig.editor->DropPatterns.cols);
  // cols holds the row where a range begins, 9 minus the range: 7 gives 2, and the untouched
  // column 4 with range 0 gives 9.
  EXPECT_EQ((*rig.editor->DropPatterns.cols)[3], 2);
  EXPECT_EQ((*rig.editor->DropPatterns.cols)[4], 9);
  const std::filesystem::path level = LevelDesigner::PatternLevelPath();
  EXPECT_TRUE(std::filesystem::exists(level));
  EXPECT_TRUE(std::filesystem::exists(level.parent_path() / "DropPatternSet.json"));

  const std::vector<int32_t> drawn = rig.editor->dropPatternsRange;
  // Both the board and the set in memory are emptied, so the ranges compared below have to come
  // from the saved files.
  rig.editor->OnClickClear();
  rig.editor->DropPatterns = {};
  rig.editor->OnClickLoadPattern();
  EXPECT_EQ(rig.editor->dropPatternsRange, drawn);
}

TEST(EditorPatterns, TheShippedSetGivesEveryColumnARangeThatTheHardeningHandsOutInTurn) {
  EditorRig rig;
  MatchThree::DropPatterns shipped;
  ASSERT_TRUE(shipped.LoadJson(MatchThree::DifficultyHandler::DropPatternSetFile));
  ASSERT_TRUE(shipped.cols && shipped.patterns);
  ASSERT_EQ(shipped.cols->size(), 9u);
  ASSERT_EQ(shipped.patterns->Width(), 9);
  ASSERT_EQ(shipped.patterns->Height(), 9);
  for (int32_t x = 0; x < 9; ++x) {
    SCOPED_TRACE(x);
    const int32_t first = (*shipped.cols)[static_cast<size_t>(x)];
    EXPECT_GE(first, 1);
    EXPECT_LT(first, 9);
    // The column's pattern rows come out one after another, then again from the first.
    std::vector<EColorType> drops;
    // A column that begins at row first has 9 - first pattern rows. With first at 2 that is seven,
    // so 14 pieces are drawn, and piece i must have the colour of piece i + 7.
    for (int32_t i = 0; i < 2 * (9 - first); ++i) {
      const auto piece = shipped.GetNextPiece(x, 9);
      ASSERT_TRUE(piece);
      EXPECT_EQ(piece->blockType, EBlockType::RegularTile);
      drops.push_back(piece->colorType);
    }
    for (int32_t i = 0; i < 9 - first; ++i) EXPECT_EQ(drops[static_cast<size_t>(i)], drops[static_cast<size_t>(i + 9 - first)]);
  }
  rig.editor->OnClickLoadPattern();
  // The same conversion as when saving, the other way round: a column that begins at row 2 gets
  // the range 7.
  for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(rig.editor->dropPatternsRange[static_cast<size_t>(x)], 9 - (*shipped.cols)[static_cast<size_t>(x)]);
  // This colour is part of the shipped set, so it changes when the set is edited.
  EXPECT_EQ(rig.Cell(0, 0).MiddlePiece().colorType, EColorType::Blue);
}

// ---- a whole session

TEST(EditorSession, APointerRunPutsABlockDrawsAHydrantMarksPatternsAndTheLevelSavesReloadsAndRuns) {
  // An empty scene stands under the tester's name, so that OnClickRunLevel at the end of the test
  // has a scene to go to.
  Engine::SceneManager::Register(LevelDesigner::TesterSceneName, [](Engine::Scene&) {});
  EditorRig rig;
  rig.WriteToScratch();
  EditorPointer pointer(rig);
  Choose(rig, EBlockType::Beehive);
  // At the top row the hive covers x 1 and 2, y 8 and 7, clear of the hydrant's cells.
  pointer.Click(1, 8);
  Choose(rig, EBlockType::FireHydrant);
  pointer.Drag({{1, 4}, {2, 4}, {3, 4}, {3, 3}});
  Tool(EToolType::Pattern);
  pointer.Click(6, 5);
  pointer.Click(7, 3);
  rig.editor->SetLevelName("Level0950");
  rig.editor->OnClickSaveLevel();
  ASSERT_TRUE(rig.log.Contains("Save Complete!!"));

  ASSERT_TRUE(rig.editor->LoadLevel("Level0950", true));
  EXPECT_NE(OwnerAt(rig, 2, 7), nullptr);
  // The two cells are compared with each other and not with a pointer from before the load, since
  // the load builds the groups anew.
  EXPECT_EQ(OwnerAt(rig, 2, 7), OwnerAt(rig, 1, 8));
  EXPECT_EQ(rig.Cell(1, 4).MiddlePiece().blockType, EBlockType::FireHydrant);
  // Right, right, then down: the start, a straight pipe, the downward turn at (3, 4) and the end.
  const int32_t shapes[] = {0, 1, 3, 4};
  const Vector2Int pipes[] = {{1, 4}, {2, 4}, {3, 4}, {3, 3}};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Hidden(rig, pipes[i].x, pipes[i].y).blockType, EBlockType::WaterPipes);
    EXPECT_EQ(Hidden(rig, pipes[i].x, pipes[i].y).GetExtra(3), shapes[i]);
    EXPECT_TRUE(rig.Cell(pipes[i].x, pipes[i].y).HiddenBlock());
  }
  const auto* path = rig.editor->currentLevel.pathblockData.Find(1);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->size(), 4u);

  rig.editor->OnClickRunLevel();
  // Running fills backupLevelData from the board; one cell each of the head, the pipes and the
  // hive shows that the middle and the hidden layer both get there.
  EXPECT_EQ(rig.editor->backupLevelData.middle(1, 4).blockType, EBlockType::FireHydrant);
  EXPECT_EQ(rig.editor->backupLevelData.hidden(3, 3).blockType, EBlockType::WaterPipes);
  EXPECT_EQ(rig.editor->backupLevelData.middle(1, 8).blockType, EBlockType::Beehive);
}

}  // namespace
}  // namespace Harrowind::TQV::LevelEditor
