// The shipped levels through the editor: loaded, written back untouched and saved, each gives its
// JSON form back; the board keeps a smaller level's size and its hand-set grid types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/leveleditor/EditorRig.h"

namespace Harrowind::TQV::LevelEditor {
namespace {

using MatchThree::LevelData;

TEST(EditorShippedLevels, EveryShippedLevelLoadedAndSavedGivesItsJsonFormBack) {
  EditorRig rig;
  const std::filesystem::path levels = std::filesystem::path(rig.shippedData) / "Levels" / "Episodes";
  int32_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(levels)) {
    // Files of other kinds are skipped; the stem, such as Level0001, is the name for every load
    // and save below.
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // Repeated on each pass because the pass before ended with the rig set to scratch by
    // WriteToScratch.
    rig.ReadShipped();
    LevelData shipped;
    ASSERT_TRUE(shipped.LoadLevelJSON(name));
    ASSERT_TRUE(rig.editor->LoadLevel(name, true));
    rig.WriteToScratch();
    ASSERT_TRUE(rig.editor->SaveLevel(name, false));
    rig.editor->OnClickSaveLevel();
    LevelData saved;
    ASSERT_TRUE(saved.LoadLevelJSON(name));
    EXPECT_EQ(saved.GetJSON(), shipped.GetJSON());
    // The level is read back a second time through LoadLevel, so both load paths must give the
    // shipped JSON.
    LevelData bytes;
    ASSERT_TRUE(bytes.LoadLevel(name));
    EXPECT_EQ(bytes.GetJSON(), shipped.GetJSON());
    ++count;
  }
  // Without a lower bound an empty folder would pass, since the loop would check nothing; added
  // levels keep this true.
  EXPECT_GE(count, 32);
}

TEST(EditorShippedLevels, ASmallerLevelIsSurroundedByHolesAndWrittenBackAtItsOwnSize) {
  EditorRig rig;
  ASSERT_TRUE(rig.editor->LoadLevel("Level0001", true));
  // The level is 7 wide, so its columns run 0 to 6 and x = 7 is the first one outside; either form
  // of "not playable" is accepted for it.
  EXPECT_TRUE(rig.Cell(7, 3).IsHole || !rig.Cell(7, 3).IsPuzzleWellTile());
  EXPECT_FALSE(rig.editor->isPuzzleWellTile(8, 8));
  EXPECT_FALSE(rig.editor->isPuzzleWellTile(3, 7));
  EXPECT_TRUE(rig.editor->isPuzzleWellTile(6, 6));
  rig.editor->WriteCellsToLevel();
  // The cells around the level must not count towards its size, so 7 by 7 comes back and not the
  // board's 9 by 9.
  EXPECT_EQ(rig.editor->currentLevel.gridX(), 7);
  EXPECT_EQ(rig.editor->currentLevel.gridY(), 7);
  EXPECT_EQ(rig.editor->currentLevel.gridInfo.properties.Width(), 7);
}

TEST(EditorShippedLevels, ALevelOverNineByNineIsRefusedAndChangesNothing) {
  EditorRig rig;
  const auto content = rig.WriteToScratch();
  LevelData big;
  // Only the width is over the limit, 10 against 9, while the height just fits; one side too long
  // is enough for a refusal.
  big.Reset(10, 9);
  ASSERT_TRUE(big.SaveLevelJSON("Level0999"));
  // The ice is a marker laid before the load; finding it afterwards shows that the refusal came
  // before the board was touched.
  rig.Cell(2, 2).SetForePiece(MatchThree::PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  EXPECT_FALSE(rig.editor->LoadLevel("Level0999", true));
  EXPECT_TRUE(rig.log.Contains("Level0999 is 10x9: the editor holds at most 9x9"));
  EXPECT_EQ(rig.Cell(2, 2).ForePiece().blockType, EBlockType::Ice);
  EXPECT_EQ(rig.editor->currentLevel.gridX(), 9);
}

TEST(EditorShippedLevels, HandSetSpawnersStayUntilTheirColumnIsEdited) {
  EditorRig rig;
  rig.ReadShipped();
  LevelData shipped;
  ASSERT_TRUE(shipped.LoadLevelJSON("Level0013"));
  ASSERT_TRUE(rig.editor->LoadLevel("Level0013", true));
  int32_t spawners = 0;
  for (int32_t x = 0; x < 9; ++x)
    for (int32_t y = 0; y < 9; ++y) {
      const bool stored = shipped.gridInfo.properties(x, y).Has(EGridType::Spawner);
      EXPECT_EQ(rig.Cell(x, y).IsGridType(EGridType::Spawner), stored) << x << "," << y;
      spawners += stored ? 1 : 0;
    }
  // The comparison above would also hold for a level with no spawners, so at least one is
  // required.
  ASSERT_GT(spawners, 0);
  // An edited column follows its holes again.
  int32_t column = -1;
  // Stops at the first column whose row 0 holds a stored spawner; column stays -1 if there is
  // none.
  for (int32_t x = 0; x < 9 && column < 0; ++x)
    if (shipped.gridInfo.properties(x, 0).Has(EGridType::Spawner)) column = x;
  ASSERT_GE(column, 0);
  rig.editor->MarkColumnEdited(column);
  rig.editor->RedrawhWellGrid();
  // Fails only when row 0 is still a spawner while row 8 is a well tile without one. A column
  // whose row 8 is no well tile passes either way.
  EXPECT_FALSE(rig.Cell(column, 0).IsGridType(EGridType::Spawner) && rig.Cell(column, 8).IsPuzzleWellTile() &&
               !rig.Cell(column, 8).IsGridType(EGridType::Spawner));
}

TEST(EditorShippedLevels, AStoredPieceOwnsItsExtraBytes) {
  EditorRig rig;
  MatchThree::PuzzlePiece source(EBlockType::WaterPipes, 0, EColorType::None, ETagType::None, 0, 0);
  source.PutExtra(EExtraType::PathId, 2);
  rig.Cell(1, 1).SetHiddenPiece(source);
  rig.editor->LeftCursorObject->SetHiddenPiece(source);
  // Changing the source after both copies were made tells a real copy from shared bytes: each must
  // still read 2, not 5.
  source.PutExtra(EExtraType::PathId, 5);
  int32_t id = 0;
  ASSERT_TRUE(rig.Cell(1, 1).HiddenPiece().TryGetExtra(EExtraType::PathId, id));
  EXPECT_EQ(id, 2);
  ASSERT_TRUE(rig.editor->LeftCursorObject->HiddenPiece().TryGetExtra(EExtraType::PathId, id));
  EXPECT_EQ(id, 2);
}

}  // namespace
}  // namespace Harrowind::TQV::LevelEditor
