#pragma once
// The in-game level editor: a 9 by 9 grid of editor cells showing one level, the controls that
// edit, load, save and back it up, and the test run that plays it in "MatchThreeTester" and comes
// back. Once an editor exists the whole process runs in level-design mode.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/board/BoardPieceSetting.h"
#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/cells/DropPatterns.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/system/Event.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/views/TilemapController.h"
#include "nlohmann/json.hpp"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tools/leveleditor/EditablePuzzleBlock.h"
#include "tools/leveleditor/EditorEnums.h"
#include "tools/leveleditor/EditorGuiEvent.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {

namespace MatchThree {
class BlockObject;
class GroupBlockObject;
}  // namespace MatchThree

namespace LevelEditor {
class BlockSlot;
class PathTool;
}
using LevelEditor::EditablePuzzleBlock;

class LevelDesigner : public Engine::MonoBehaviour {
 public:
  using LevelData = MatchThree::LevelData;
  using Json = nlohmann::ordered_json;

  static constexpr const char* EditorSceneName = "MatchEditor";
  static constexpr const char* TesterSceneName = "MatchThreeTester";
  static constexpr const char* DefaultLevelName = "Level9999";
  static constexpr const char* PatternCategory = "Patterns";
  static constexpr const char* PatternLevelFile = "PatternLevel.json";
  static constexpr const char* PatternSetFile = "DropPatternSet.json";

  // Set in the editor scene.
  std::shared_ptr<const BoardPieceSetting> boardSetting;
  const Levels::LevelDesignerSetting* levelDesignerData = nullptr;
  std::shared_ptr<const Levels::PuzzleBlockSettings> setting;
  std::string PuzzleBlockPrefab;
  std::string OverlayBlockPrefab;
  Engine::Ref<Engine::GameObject> BoardObject, puzzleWellParent, tilePoolParent;
  Engine::Ref<MatchThree::TilemapController> tilemap;
  Engine::Ref<Engine::InputField> inpLEvelName, inpNumber;
  Engine::Ref<Engine::Text> levelDifficulty, totalCells;
  Engine::Ref<Engine::Button> BtnRest, BtnRun, BtnSave, BtnLoadBackup, BtnSaveBackup, BtnLoadPattern, BtnSavePattern,
      BtnPutRandomPos;
  Engine::Ref<Engine::Toggle> toggleLayerFore, toggleLayerMid, toggleLayerBack, toggleLayerHidden, toggleLayerGrid,
      toggleLayerChild, toggleLayerGroup, toggleLayerCover, toggleLayerPattern, toggleDebugMenu, togglePowerUps;
  Engine::Ref<EditablePuzzleBlock> EditCursorObject, LeftCursorObject, RightCursorObject, DisplayCursorObject;
  MatchThree::PuzzlePiece EmptyPiece;

  // Set in code.
  LevelData currentLevel;
  MatchThree::LevelBocks backupLevelData;
  MatchThree::DropPatterns DropPatterns;
  std::vector<int32_t> dropPatternsRange;
  int32_t gridX = 9;
  int32_t gridY = 9;
  float cubeHorizSpacing = 0.1f;
  float cubeVertSpacing = 0.1f;
  Engine::Vector3 gridStartPoint{-1.0f, -1.0f, 1.0f};
  MatchThree::Grid2D<Engine::Ref<EditablePuzzleBlock>> blockGrid;
  Engine::Ref<Engine::GameObject> parentObject, overlayParent;
  std::vector<Engine::Ref<Engine::GameObject>> overlay;
  std::vector<Engine::Ref<EditablePuzzleBlock>> selectedBlocks;
  Engine::Ref<EditablePuzzleBlock> LastPutBlock;
  bool IsDragging = false;
  bool IsDirtyFlag = false;
  bool isNewPicked = false;
  bool isClickedRightButton = false;
  Engine::Vector2 inputPos;
  std::vector<EGridType> menuGridTypes;
  std::vector<EBoardLayer> currentBoardLayers;
  bool IsJsonFormat = true;
  std::optional<std::string> currentCategory;
  std::optional<std::vector<EBlockType>> StreakPowerUps;

  static bool IsEnabled() { return isEnabled_; }
  static bool IsResetting() { return isResetting_; }
  static LevelDesigner* Instance() { return instance_.get(); }
  static bool IsDebugMenu();
  static bool IsPowerUps();

  std::string LevelName() const;
  void SetLevelName(const std::string& name);
  void SetLevelDifficulty(ELevelDifficulty difficulty);

  bool SaveLevel(const std::string& levelName, bool isJson);
  bool LoadLevel(const std::string& levelName, bool isJson);
  void OnClickSaveLevel();
  void OnClickSaveBackup();
  void OnClickLoadBackup();
  void OnClickRunLevel();
  void ReturnToEditor();
  void ToggleView(bool show);
  void VerifySetting();
  void ClickDebug();
  void BuildEditorToLevelData() {}
  void OnTogglePowerUps(bool value);
  static int32_t StringToInt(const std::string& text);
  static int32_t StringToInt(const std::string& text, int32_t min, int32_t max);
  // The level record a run of the category plays as.
  static LevelList::Record CreateLevelData(MatchThree::ECategory category);

  // Files.
  bool SerializeLevelJSON(const std::string& levelName, const std::optional<std::string>& customPath,
                          const Json* extraInfo);
  bool SerializeLevel(const std::string& levelName);
  bool DeserializeLevelJSON(const std::string& levelName, Json* extraInfo, const std::optional<std::string>& customPath);
  bool DeserializeLevel(const std::string& levelName);
  // A level read by `load` into a fresh record becomes the editor's when the editor can hold it.
  bool LoadIntoEditor(const std::string& levelName, const std::function<bool(LevelData&)>& load);

  // The board.
  bool IsGridMade() const { return !blockGrid.Empty(); }
  EditablePuzzleBlock* GetEditableBlock(MatchThree::Vector2Int pos) const { return blockGrid(pos.x, pos.y).get(); }
  std::vector<EditablePuzzleBlock*> blockGridAll() const;
  bool IsRangeBoard(MatchThree::Vector2Int pos) const { return pos.x >= 0 && pos.y >= 0 && pos.x < gridX && pos.y < gridY; }
  bool isPuzzleWellTile(int32_t x, int32_t y) const;
  bool isPuzzleWellTileBorder(int32_t x, int32_t y) const;
  bool IsLayerOn(EBoardLayer layer) const;
  void GenerateGrid();
  void ResetLevel();
  void ResetLevelData();
  void OnClickClear();
  void ResetGrid();
  void ResetSetting();
  void ResetRates();
  void ResetVictory();
  void ResetPuzzleRandom();
  void ResetEditorBlock();
  void BuildLevelDataToEditor();
  void RedrawhWellGrid();
  void AutoWallGapSpwan();
  int32_t GetCountDestroyableBlock(bool isIncludeNone) const;
  void RefreshDebugText();
  void OnToggleLayer(EBoardLayer layer, bool flag);
  void OnToggleGroup(bool flag);
  // Writes the cells back into currentLevel at the level's own size: layers, grid info, clouds,
  // fences and paths.
  void WriteCellsToLevel();
  // A cell of the column was edited: from now on its grid types follow the holes.
  void MarkColumnEdited(int32_t x);
  void ClearSelected(bool clearLastPut);

  // ---- pointer input, selection and the simple tools
  using EditorBlockLayer = LevelEditor::EditorBlockLayer;
  using EToolType = LevelEditor::EToolType;
  // One GUI event of the development run; outside it only logged.
  void DetectPlayerInput(const LevelEditor::EditorGuiEvent& event);
  // Resolves a pending click into a cell and runs the tool.
  void UpdateInputs();
  void OnDragStart(EditablePuzzleBlock* hit);
  void OnDragChanged();
  void OnDragEnd();
  void OnClickOnBlocks(EditablePuzzleBlock* cell, EToolType tool);
  EditablePuzzleBlock* CursorBlock() const;
  void OnSelected_EditablePuzzleBlock(EditablePuzzleBlock* cell, EToolType tool);
  void OnUpdateBlockHole(EditablePuzzleBlock* cell);
  void OnUpdateBlockEmpty(EditablePuzzleBlock* cell);
  void OnUpdateBlockCopy(EditablePuzzleBlock* cell);
  void OnUpdateBlockEdit(EditablePuzzleBlock* /*cell*/) {}
  void OnUpdateGrid(EGridType type, EditablePuzzleBlock* cell);
  void OnChangedInputBlockNumber(const std::string& text);
  static bool IsMinNumberOneType(EBlockType type);
  void UpdateDisplayCursorBlock(const MatchThree::PuzzlePiece& piece);
  void OnChangedCursorBlock();
  static bool IsEqual(EditorBlockLayer layer, const EditablePuzzleBlock* last, const EditablePuzzleBlock* next);
  void ResetDirtyFlag() { IsDirtyFlag = false; }
  // The object whose collider lies under the GUI point (y down from the screen's top), or null.
  Engine::GameObject* RaycastGui(Engine::Vector2 guiPoint) const;

  // ---- the put tool
  void OnUpdateBlockPut(EditablePuzzleBlock* cell);
  static std::shared_ptr<MatchThree::GroupBlockObject> _CreateGroupBlock(int32_t x, int32_t y, LevelEditor::BlockSlot& slot);
  bool FitsBoard(MatchThree::Vector2Int at, MatchThree::Vector2Int size, int32_t xstep, int32_t ystep) const;
  bool RemoveGroupObject(const std::shared_ptr<MatchThree::GroupBlockObject>& group, int32_t xstep, int32_t ystep,
                         EditorBlockLayer layer);
  void _PutGroupObject(const std::shared_ptr<MatchThree::GroupBlockObject>& group, int32_t xstep, int32_t ystep,
                       EditorBlockLayer layer);
  void RemoveGroupObjectOwner(const std::shared_ptr<MatchThree::BlockObject>& owner, EditorBlockLayer layer);
  void RemoveGroupBoard(EditablePuzzleBlock* cell, EditorBlockLayer layer);
  void AssignGroupBlock(const std::shared_ptr<MatchThree::GroupBlockObject>& group, EditorBlockLayer layer);
  // False, with "Out of line : PathTool", for a cell that does not continue the path being drawn.
  bool PathCellInLine(const EditablePuzzleBlock& cell, const LevelEditor::PathTool& tool) const;
  void _PutPathObject(EditablePuzzleBlock* cell, LevelEditor::PathTool& tool);
  void _AddFenceObject(const std::shared_ptr<MatchThree::FenceBlock>& fence, MatchThree::Vector2Int size, int32_t xstep,
                       int32_t ystep);
  void PutFencePair(const MatchThree::FenceLine& line);
  void OnPutRandomPosition();
  bool FindRandomSpot(EditorBlockLayer layer, MatchThree::Vector2Int size, MatchThree::Vector2Int& pos) const;
  bool CheckArea(int32_t x, int32_t y, MatchThree::Vector2Int size, EditorBlockLayer layer) const;

  // ---- drop patterns
  void OnUpdateBlockPattern(EditablePuzzleBlock* cell);
  void DrawPatternBar(int32_t x, int32_t len);
  static std::string PatternLevelPath();
  void OnClickLoadPattern();
  // The pattern level, then the pattern set beside it; false when either could not be written.
  bool OnClickSavePattern();

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartUp();
  Engine::Routine AfterWorkLevelLoad();
  void RegisterButtons();
  void BuildGroups();
  void BuildFences();
  void BuildPaths();
  void OnSelectedSlot(LevelEditor::BlockSlot* slot);

  static inline bool isEnabled_ = false;
  static inline bool isResetting_ = false;
  static inline Engine::Ref<LevelDesigner> instance_;
  bool isDuplicate_ = false;
  // The size of the level the board shows; smaller levels leave holes around them.
  int32_t levelX_ = 9;
  int32_t levelY_ = 9;
  // Columns whose loaded grid types stand until one of their cells is edited.
  std::vector<bool> keepColumnTypes_;
  int32_t selectedToken_ = 0;
};

// The level controller plays the running editor's level in level-design mode.
class DesignerLevelSource final : public MatchThree::MatchThreeGame::IDesignerLevels {
 public:
  std::optional<MatchThree::MatchThreeGame::DesignerLevel> Current() override;
};

class LevelDesignerToolData {
 public:
  struct SaveData {
    bool autoSaveBackup = false;
  };

  static LevelDesignerToolData& Instance();
  static bool IsAutoLoadBackup();
  static void SetIsAutoLoadBackup(bool value);
  static std::string AutoSavePath();
  static std::string SavePath();

  SaveData data;
  // Reads the flag from SavePath; a missing or unreadable file leaves it off.
  void Load();
  // Writes the flag to SavePath (through a temporary); false when it could not.
  bool Save() const;
  void Recovery(const SaveData& src) { data.autoSaveBackup = src.autoSaveBackup; }
  // Forgets the instance, so that the next use reads the file again.
  static void ResetForTests();
};

class LevelDesignerGUI : public Engine::MonoBehaviour {
 public:
  // The editor's window notices, which the host window answers while it lives.
  static inline System::Event<> OnBringUpWindow;
  static inline System::Event<> OnRefreshWindow;
  static inline System::Event<> OnReloadhWindow;

  void BringUpWindow() { OnBringUpWindow.Invoke(); }
  static void NotifyRefresh() { OnRefreshWindow.Invoke(); }
  static void NotifyReload() { OnReloadhWindow.Invoke(); }

 protected:
  void Start() override { BringUpWindow(); }
};

}  // namespace Harrowind::TQV
