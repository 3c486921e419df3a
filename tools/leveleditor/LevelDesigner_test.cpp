/*
 * Drives the level editor the way a user would and checks what comes out in the cells, the log,
 * the saved files and the active level record. An EditorRig supplies the editor, the block
 * library, a log and a folder for files, and is built anew for each test or table case. Tests
 * usually write pieces straight into cells, call a click handler, then read the result back
 * through a separate LevelData or the file itself. The editor, the library and the game data are
 * reached through static instances, so frames must run for an old editor to go before another is
 * built.
 */
#include "tools/leveleditor/LevelDesigner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "matchthree/board/cells/LevelBocks.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/AtomicFile.h"
#include "testing/leveleditor/EditorRig.h"
#include "tuning/tables/BonusLevels.h"

namespace Harrowind::TQV::LevelEditor {
namespace {

using MatchThree::LevelData;
using MatchThree::PuzzlePiece;

// Opened as binary so that the text comes back byte for byte. A missing file gives an empty
// string, which the JSON parse in the caller then rejects.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<EGridType> TypesOf(const EditablePuzzleBlock& cell) {
  std::vector<EGridType> types;
  for (const auto& [type, marker] : cell.GridTypes()) types.push_back(type);
  return types;
}

TEST(LevelDesigner, AFreshEditorShowsAnEmptyNineByNineLevelAndASecondOneDestroysItself) {
  EditorRig rig;
  LevelDesigner& editor = *rig.editor;
  EXPECT_TRUE(LevelDesigner::IsEnabled());
  EXPECT_TRUE(GameData::IsLevelDesignMode());
  EXPECT_EQ(editor.LevelName(), "Level9999");
  EXPECT_FALSE(LevelDesigner::IsDebugMenu());
  EXPECT_FALSE(LevelDesigner::IsPowerUps());
  EXPECT_EQ(editor.currentLevel.setting.limit, 10);
  for (EBoardLayer layer : {EBoardLayer::BlockCover, EBoardLayer::BlockFront, EBoardLayer::BlockMiddle, EBoardLayer::BlockBack,
                            EBoardLayer::BlockHidden})
    EXPECT_TRUE(editor.IsLayerOn(layer));
  EXPECT_FALSE(editor.IsLayerOn(EBoardLayer::Grid));
  for (int32_t x = 0; x < 9; ++x) {
    for (int32_t y = 0; y < 9; ++y) {
      const EditablePuzzleBlock& cell = rig.Cell(x, y);
      EXPECT_EQ(cell.MiddlePiece().blockType, EBlockType::RegularTile);
      EXPECT_EQ(cell.MiddlePiece().colorType, EColorType::None);
      EXPECT_FALSE(cell.IsHole);
      // The two edge rows carry one marker each, spawners in row 8 and exits in row 0; rows 1 to 7
      // must have none.
      const std::vector<EGridType> expected = y == 8   ? std::vector<EGridType>{EGridType::Spawner}
                                              : y == 0 ? std::vector<EGridType>{EGridType::Exit}
                                                       : std::vector<EGridType>{};
      EXPECT_EQ(TypesOf(cell), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(editor.totalCells->text, "Total Cells : 81");

  LevelDesigner* second = BuildLevelEditor(std::make_shared<BoardPieceSetting>(), rig.catalogue);
  const Engine::Ref<LevelDesigner> held(second);
  // The second editor is gone only after a frame has run. The checks that follow make sure its
  // going did not take the instance, the library's cursor or the enabled state from the first.
  rig.runtime.RunFrames(1);
  EXPECT_FALSE(held);
  EXPECT_EQ(LevelDesigner::Instance(), &editor);
  EXPECT_EQ(BlockLibraryWindow::Instance()->editablePuzzleBlock.get(), editor.EditCursorObject.get());
  EXPECT_TRUE(LevelDesigner::IsEnabled());
}

// ---- files

TEST(LevelDesignerFiles, ADefaultSaveWritesJsonOnlyAndAByteSaveWritesBothFormsThatReadBackEqual) {
  EditorRig rig;
  const auto content = rig.WriteToScratch() / "Levels" / "Episodes";
  rig.Cell(3, 3).SetForePiece(PuzzlePiece(EBlockType::Ice, 2, EColorType::None, ETagType::None, 0, 0));
  rig.editor->SetLevelName("Level0900");
  rig.editor->OnClickSaveLevel();
  EXPECT_TRUE(std::filesystem::exists(content / "Level0900.json"));
  EXPECT_FALSE(std::filesystem::exists(content / "Level0900.bytes"));
  EXPECT_TRUE(rig.log.Contains("Save Complete!!"));

  ASSERT_TRUE(rig.editor->SaveLevel("Level0901", false));
  rig.editor->OnClickSaveLevel();
  ASSERT_TRUE(std::filesystem::exists(content / "Level0901.bytes"));
  LevelData fromBytes;
  LevelData fromJson;
  ASSERT_TRUE(fromBytes.LoadLevel("Level0901"));
  ASSERT_TRUE(fromJson.LoadLevelJSON("Level0901"));
  // Comparing the JSON of both levels covers all the fields it holds at once. The Ice check after
  // it proves that the piece set in the cell reached the file, as two empty levels would also be
  // equal.
  EXPECT_EQ(fromBytes.GetJSON(), fromJson.GetJSON());
  EXPECT_EQ(fromJson.gridData.foreground(3, 3).blockType, EBlockType::Ice);
}

TEST(LevelDesignerFiles, ANameThatIsEmptyOrNotAPlainFileNameWritesNothingAndSaysSo) {
  // The expected log line depends on the format as well as the name: an empty name adds ": Empty"
  // in the byte form, which the JSON case does not ask for.
  struct Case {
    const char* name;
    bool bytes;
    const char* line;
  };
  for (const Case& c : {Case{"", false, "Invalid Level Name"}, Case{"", true, "Invalid Level Name: Empty"},
                        Case{"../Escape", false, "Invalid Level Name"}, Case{"a/b", true, "Invalid Level Name"}}) {
    SCOPED_TRACE(c.name);
    EditorRig rig;
    const auto content = rig.WriteToScratch();
    rig.editor->IsJsonFormat = !c.bytes;
    rig.editor->SetLevelName(c.name);
    rig.editor->OnClickSaveLevel();
    EXPECT_TRUE(rig.log.Contains(c.line));
    EXPECT_FALSE(rig.log.Contains("Save Complete!!"));
    EXPECT_TRUE(rig.log.Contains("Save Failed"));
    // Not even the folder may appear, so the name has to be refused before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(content / "Levels"));
    EXPECT_FALSE(std::filesystem::exists(rig.folder / "Escape.json"));
  }
}

TEST(LevelDesignerFiles, TheBackupKeepsTheLevelNameAndItsLoadRestoresTheNameAndTheCells) {
  EditorRig rig;
  rig.editor->SetLevelName("Level0042");
  rig.Cell(2, 2).SetBackPiece(PuzzlePiece(EBlockType::StoneTile, 1, EColorType::None, ETagType::None, 0, 0));
  rig.editor->OnClickSaveBackup();
  const std::string text = ReadFile(LevelDesignerToolData::AutoSavePath());
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json["extra"]["levelName"], "Level0042");

  // Name and board are both changed before the load, so the values checked at the end can only
  // come from the backup.
  rig.editor->SetLevelName("Other");
  rig.editor->OnClickClear();
  EXPECT_EQ(rig.Cell(2, 2).BackPiece().blockType, EBlockType::None);
  rig.editor->OnClickLoadBackup();
  EXPECT_EQ(rig.editor->LevelName(), "Level0042");
  EXPECT_EQ(rig.Cell(2, 2).BackPiece().blockType, EBlockType::StoneTile);
}

TEST(LevelDesignerFiles, WithAutoLoadSetTheBackupLoadsWhenTheLibraryHasBuiltItsSlots) {
  EditorRig rig;
  rig.editor->SetLevelName("Level0077");
  rig.editor->OnClickSaveBackup();
  LevelDesignerToolData::SetIsAutoLoadBackup(true);
  EXPECT_TRUE(rig.log.Contains("Update - autoSaveBackup: True"));
  // The next run of the editor reads the flag from its file.
  Engine::Object::Destroy(rig.editor->gameObject());
  // The old editor must be gone before the next is built, or the new one would be the second and
  // destroy itself, as the first test shows.
  rig.runtime.RunFrames(1);
  // Drops the values held in memory, so that the flag has to come from its file.
  LevelDesignerToolData::ResetForTests();
  rig.editor = BuildLevelEditor(std::make_shared<BoardPieceSetting>(), rig.catalogue);
  EXPECT_TRUE(LevelDesignerToolData::IsAutoLoadBackup());
  Engine::GameObject* library = rig.Library().gameObject();
  // With the library inactive there are no slots yet, so three frames pass and the name stays at
  // its default. The backup comes in during the first frame after the library is switched on.
  library->SetActive(false);
  rig.runtime.RunFrames(3);
  EXPECT_EQ(rig.editor->LevelName(), "Level9999");
  library->SetActive(true);
  rig.runtime.RunFrames(1);
  EXPECT_GT(rig.Library().SlotCount(), 0);
  EXPECT_EQ(rig.editor->LevelName(), "Level0077");
}

TEST(LevelDesignerFiles, AMissingFileLeavesTheBoardAsTheResetLeftIt) {
  EditorRig rig;
  rig.Cell(1, 1).SetForePiece(PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0));
  rig.editor->selectedBlocks.push_back(&rig.Cell(1, 1));
  EXPECT_FALSE(rig.editor->LoadLevel("Level9876", true));
  EXPECT_FALSE(rig.editor->LoadLevel("Level9876", false));
  EXPECT_EQ(rig.editor->LevelName(), "Level9876");
  EXPECT_TRUE(rig.editor->selectedBlocks.empty());
  // A failed load still takes over the name and empties the selection, which holds raw cell
  // pointers, but the pieces in the cells stay.
  EXPECT_EQ(rig.Cell(1, 1).ForePiece().blockType, EBlockType::Ice);
}

// ---- the test run

TEST(LevelDesignerRun, TheCategoryPicksTheRecordAndEveryRunRewritesTheBackupAndTheLayerCopy) {
  Engine::SceneManager::Register(LevelDesigner::TesterSceneName, [](Engine::Scene&) {});
  struct Case {
    const char* category;
    bool bonus;
    int32_t recordCategory;
  };
  // Bonus and Events must give a bonus record, for which the third value is not compared. DevTest
  // gives category 4, and a name the editor does not know falls back to 0.
  for (const Case& c : {Case{"Bonus", true, 0}, Case{"Events", true, 0}, Case{"DevTest", false, 4}, Case{"Nowhere", false, 0}}) {
    SCOPED_TRACE(c.category);
    EditorRig rig;
    rig.editor->currentLevel.category = c.category;
    rig.editor->SetLevelName("Level0005");
    rig.Cell(4, 4).SetForePiece(PuzzlePiece(EBlockType::Ice, 2, EColorType::None, ETagType::None, 0, 0));
    rig.editor->OnClickRunLevel();
    const LevelList::Record record = GameData::Instance()->CurrentActiveLevel();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(dynamic_cast<BonusLevels::Data*>(record.get()) != nullptr, c.bonus);
    if (!c.bonus) {
      EXPECT_EQ(record->category, c.recordCategory);
    }
    EXPECT_EQ(record->lvName, "Level0005");
    EXPECT_EQ(record->lvDiff, "Medium");
    EXPECT_EQ(record->lvType, "ScoreAttack");
    EXPECT_EQ(rig.editor->backupLevelData.foreground(4, 4).blockType, EBlockType::Ice);
    EXPECT_TRUE(std::filesystem::exists(LevelDesignerToolData::AutoSavePath()));

    // The cell is emptied between two runs, so a copy or file left over from the first run would
    // still show Ice and fail.
    rig.Cell(4, 4).SetForePiece(PuzzlePiece::BlankPiece());
    rig.editor->OnClickRunLevel();
    EXPECT_EQ(rig.editor->backupLevelData.foreground(4, 4).blockType, EBlockType::None);
    LevelData backup;
    ASSERT_TRUE(backup.LoadLevelJSON("AutoSaved", nullptr, LevelDesignerToolData::AutoSavePath()));
    EXPECT_EQ(backup.gridData.foreground(4, 4).blockType, EBlockType::None);
  }
}

TEST(LevelDesignerRun, TheLevelControllerPlaysTheEditorsLevelRestoredFromTheLayerCopyWithItsPowerTiles) {
  EditorRig rig;
  rig.editor->SetLevelName("Level0123");
  rig.editor->togglePowerUps->SetIsOn(true);
  rig.editor->OnClickSaveBackup();
  rig.editor->backupLevelData.Copy(rig.editor->currentLevel.gridData);
  // Play changed the level's layers; the next load restores them.
  rig.editor->currentLevel.gridData.middle(0, 0).blockType = EBlockType::Ice;
  DesignerLevelSource source;
  const auto designed = source.Current();
  ASSERT_TRUE(designed);
  EXPECT_EQ(designed->name, "Level0123");
  EXPECT_EQ(designed->powerUps, (std::vector<EBlockType>{EBlockType::PowerTileSmallBomb, EBlockType::PowerTileHorizontal,
                                                          EBlockType::PowerTileRainbowBomb, EBlockType::PowerTileVertical}));
  // The same source is asked again, so the toggle has to be read at each call and not once when
  // the source is built.
  rig.editor->togglePowerUps->SetIsOn(false);
  EXPECT_TRUE(source.Current()->powerUps.empty());
}

// Ice loses its Red, while the bed slot keeps Green and the regular tile keeps Purple: the colour
// is dropped by block type, not for all goals. The boss is cleared in a Collect level and kept in
// a BossAttack one.
TEST(LevelDesignerRun, VerifySettingDropsUnusedColoursAndTheBossOutsideBossLevels) {
  EditorRig rig;
  LevelData& level = rig.editor->currentLevel;
  MatchThree::VictoryCondition ice;
  ice.piece = PuzzlePiece(EBlockType::Ice, 1, EColorType::Red, ETagType::None, 0, 0);
  MatchThree::VictoryCondition slot;
  slot.piece = PuzzlePiece(EBlockType::LazyBedSlot, 1, EColorType::Green, ETagType::None, 0, 0);
  MatchThree::VictoryCondition tile;
  tile.piece = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Purple, ETagType::None, 0, 0);
  level.victoryConditions = {ice, slot, tile};
  level.setting.levelType = ELevelType::Collect;
  level.setting.bossType = EBossType::Grimpaw;
  rig.editor->VerifySetting();
  EXPECT_EQ(level.victoryConditions[0].piece.colorType, EColorType::None);
  EXPECT_EQ(level.victoryConditions[1].piece.colorType, EColorType::Green);
  EXPECT_EQ(level.victoryConditions[2].piece.colorType, EColorType::Purple);
  EXPECT_EQ(level.setting.bossType, EBossType::None);
  level.setting.levelType = ELevelType::BossAttack;
  // Set again because the first call has already cleared it.
  level.setting.bossType = EBossType::Grimpaw;
  rig.editor->VerifySetting();
  EXPECT_EQ(level.setting.bossType, EBossType::Grimpaw);
}

}  // namespace
}  // namespace Harrowind::TQV::LevelEditor
