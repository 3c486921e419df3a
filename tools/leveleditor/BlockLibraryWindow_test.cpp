/*
 * Builds the block library inside an editor rig and checks its slots from two sides. The first
 * test feeds it a small hand-made list and follows it through building, choosing and counting, so
 * the later steps rely on the slot indexes fixed by the early ones. The second takes the library
 * as the rig supplies it and compares the block types it offers with those found in 32 level
 * files.
 */
#include "tools/leveleditor/BlockLibraryWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "testing/leveleditor/EditorRig.h"

namespace Harrowind::TQV::LevelEditor {
namespace {

using Info = Levels::LevelDesignerSetting::BlockInfo;

// The row comes back enabled, so a caller that wants it off must clear the flag afterwards, as is
// done for Shelf below.
Info Listed(EBlockType type, EColorType colour, int32_t level, const char* tool, MatchThree::Vector2Int size = {}) {
  Info info;
  info.IsEnabled = true;
  info.Name = type;
  info.Color = colour;
  info.Level = level;
  info.size = size;
  info.ToolName = tool;
  return info;
}

TEST(BlockLibrary, SlotsPerColourLabelsLevelsChoosingAndCounting) {
  EditorRig rig;
  Levels::LevelDesignerSetting list;
  list.Tiles = {Listed(EBlockType::RegularTile, EColorType::None, 0, "Tile"), Listed(EBlockType::Ice, EColorType::None, 0, "Ice"),
                Listed(EBlockType::HoneyComb, EColorType::Red, 0, "Honey"),
                Listed(EBlockType::Beehive, EColorType::None, 3, "Beehive", {2, 2})};
  list.Tiles.push_back(Listed(EBlockType::Shelf, EColorType::None, 1, "Off"));
  list.Tiles.back().IsEnabled = false;
  BlockLibraryWindow& library = rig.Library();
  library.setting = &list;
  library.Build();

  // RegularTile without a colour gives eight slots, 0 to 7, from Random to Gem. Ice, HoneyComb and
  // Beehive add one each, and the disabled Shelf adds none: 8 + 1 + 1 + 1 = 11.
  ASSERT_EQ(library.SlotCount(), 11);
  EXPECT_EQ(library.blockSlots[0]->Label(), "Tile\n(Random)");
  EXPECT_EQ(library.blockSlots[0]->transform()->parent(), library.defaultBlocks.get());
  EXPECT_EQ(library.blockSlots[1]->Label(), "Tile\n(Blue)");
  EXPECT_EQ(library.blockSlots[7]->Label(), "Tile\n(Gem)");
  EXPECT_EQ(library.blockSlots[1]->transform()->parent(), library.content.get());
  EXPECT_EQ(library.blockSlots[8]->Label(), "Ice");
  // The row was listed with level 0, yet its slot must carry level 1.
  EXPECT_EQ(library.blockSlots[8]->level(), 1);
  EXPECT_EQ(library.blockSlots[9]->Label(), "Honey\n(Red)");

  // A click chooses the slot alone and switches to the put tool.
  ToolWindow& tools = *ToolWindow::Instance();
  EXPECT_EQ(tools.SelectedType(), EToolType::Select);
  // Slot 2 is switched on first, so that the click on slot 8 has another slot to switch off.
  library.SelectBlock(2);
  library.OnClickBlockSlot(library.blockSlots[8].get());
  EXPECT_EQ(library.Selected(), library.blockSlots[8].get());
  EXPECT_FALSE(library.blockSlots[2]->toggle->isOn());
  EXPECT_FALSE(library.blockSlots[8]->toggle->interactable());
  EXPECT_EQ(tools.SelectedType(), EToolType::Put);
  EXPECT_EQ(rig.editor->LeftCursorObject->MiddlePiece().blockType, EBlockType::Ice);

  // Group pieces that differ only in number count for the group's slot.
  rig.Cell(1, 1).SetMiddlePiece(MatchThree::PuzzlePiece(EBlockType::Beehive, 3, EColorType::None, ETagType::None, 2, 2));
  rig.Cell(4, 4).SetMiddlePiece(MatchThree::PuzzlePiece(EBlockType::Beehive, 1, EColorType::None, ETagType::None, 2, 2));
  rig.Cell(6, 6).SetForePiece(MatchThree::PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  rig.Cell(7, 6).SetForePiece(MatchThree::PuzzlePiece(EBlockType::Ice, 2, EColorType::None, ETagType::None, 0, 0));
  // The counters are read after this redraw. Both Beehives, numbers 3 and 1, count for slot 10,
  // while of the two Ice pieces only number 1 matches slot 8.
  rig.editor->RedrawhWellGrid();
  EXPECT_EQ(library.blockSlots[10]->Counter(), 2);
  EXPECT_EQ(library.blockSlots[8]->Counter(), 1);
}

TEST(BlockLibrary, TheShippedListOffersEveryBlockTheShippedLevelsUse) {
  EditorRig rig;
  const BlockLibraryWindow& library = rig.Library();
  std::set<EBlockType> offered;
  for (const auto& slot : library.blockSlots) offered.insert(slot->eType());
  for (int32_t n = 1; n <= 32; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", n);
    MatchThree::LevelData level;
    // A level that fails to load ends the test here, whereas a block type that is not offered is
    // reported and the scan goes on.
    ASSERT_TRUE(level.LoadLevelJSON(name)) << name;
    const auto& layers = level.gridData;
    for (const auto* grid : layers.BlocksArray())
      for (int32_t x = 0; x < grid->Width(); ++x)
        for (int32_t y = 0; y < grid->Height(); ++y)
          if (const EBlockType t = (*grid)(x, y).blockType; t != EBlockType::None) {
            EXPECT_TRUE(offered.count(t)) << name << " " << static_cast<int>(t);
          }
    // Cloud pieces are held outside the layer grids, so they need their own pass.
    for (const auto& cloud : level.cloudsData.cloudsBlocks) EXPECT_TRUE(offered.count(cloud.piece.blockType)) << name;
  }
  for (const auto& slot : library.blockSlots) EXPECT_FALSE(slot->Label().empty());
}

}  // namespace
}  // namespace Harrowind::TQV::LevelEditor
