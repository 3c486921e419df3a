// The editor's life, its files, its controls and the test run.
#include "tools/leveleditor/LevelDesigner.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "matchthree/mechanics/hints/LevelBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/ToolWindow.h"
#include "tuning/tables/BonusLevels.h"
#include "ui/level/hud/GameHUDSF.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::ECategory;

// Gives the spelling used in the log lines; the JSON file stores a real boolean instead.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A null button is skipped, so RegisterButtons can pass each widget without checking that the
// panel has it.
void Listen(Engine::Button* button, std::function<void()> action) {
  if (button != nullptr) button->onClick.AddListener(std::move(action));
}

void Listen(Engine::Toggle* toggle, std::function<void(bool)> action) {
  if (toggle != nullptr) toggle->onValueChanged.AddListener(std::move(action));
}

}  // namespace

// ---- tool data

namespace {
// The instance sits behind a pointer, not directly in the static, so that ResetForTests can empty
// the slot and the next Instance() call can fill it again.
std::unique_ptr<LevelDesignerToolData>& ToolDataSlot() {
  static std::unique_ptr<LevelDesignerToolData> instance;
  return instance;
}
}  // namespace

// Created and loaded from disk on first use. The returned reference lasts only until
// ResetForTests, so callers fetch it afresh instead of storing it.
LevelDesignerToolData& LevelDesignerToolData::Instance() {
  auto& slot = ToolDataSlot();
  if (!slot) {
    slot = std::make_unique<LevelDesignerToolData>();
    slot->Load();
  }
  return *slot;
}

// Drops the object without saving. The next Instance() call builds a new one and reads the
// settings file again.
void LevelDesignerToolData::ResetForTests() { ToolDataSlot().reset(); }

bool LevelDesignerToolData::IsAutoLoadBackup() { return Instance().data.autoSaveBackup; }

// Setting the value it already has returns early, so the file is written only on a real change.
void LevelDesignerToolData::SetIsAutoLoadBackup(bool value) {
  LevelDesignerToolData& tool = Instance();
  if (tool.data.autoSaveBackup == value) return;
  Engine::Debug::LogWarning(std::string("Update - autoSaveBackup: ") + TrueFalse(value));
  tool.data.autoSaveBackup = value;
  tool.Save();
}

std::string LevelDesignerToolData::AutoSavePath() { return Engine::Application::persistentDataPath() + "/Levels/AutoSaved.json"; }

std::string LevelDesignerToolData::SavePath() { return Engine::Application::persistentDataPath() + "/LevelDesignerTool.json"; }

// Parsing runs with exceptions turned off: malformed text gives a discarded value, which fails
// is_object(). A missing file, bad JSON, an absent key or a non-boolean value therefore all leave
// the default in place.
void LevelDesignerToolData::Load() {
  std::string text;
  if (System::AtomicFile::Read(SavePath(), text)) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && json.contains("autoSaveBackup") && json["autoSaveBackup"].is_boolean())
      data.autoSaveBackup = json["autoSaveBackup"].get<bool>();
  }
  Engine::Debug::Log(std::string("Load - autoSaveBackup:") + TrueFalse(data.autoSaveBackup));
}

// A failed write is logged and turned into false here, so no std::exception from it reaches the
// toggle that triggered the save.
bool LevelDesignerToolData::Save() const {
  try {
    System::AtomicFile::Write(SavePath(), nlohmann::json{{"autoSaveBackup", data.autoSaveBackup}}.dump());
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(error.what());
    return false;
  }
}

// ---- state

std::unique_ptr<Engine::Component> LevelDesigner::Clone() const {
  // Copies just the shared settings and the two prefabs. The level being edited, the selection
  // token and the duplicate flag start at their defaults in the copy and are set up by its own
  // Awake and Start.
  auto copy = std::make_unique<LevelDesigner>();
  copy->boardSetting = boardSetting;
  copy->levelDesignerData = levelDesignerData;
  copy->setting = setting;
  copy->PuzzleBlockPrefab = PuzzleBlockPrefab;
  copy->OverlayBlockPrefab = OverlayBlockPrefab;
  return copy;
}

// Reads false when there is no editor or the toggle is missing, so code outside the editor can ask
// at any time.
bool LevelDesigner::IsDebugMenu() {
  const LevelDesigner* editor = Instance();
  return editor != nullptr && editor->toggleDebugMenu && editor->toggleDebugMenu->isOn();
}

bool LevelDesigner::IsPowerUps() {
  const LevelDesigner* editor = Instance();
  return editor != nullptr && editor->togglePowerUps && editor->togglePowerUps->isOn();
}

// The input box is the only place this code keeps the level name; without the box the name reads
// as empty and SetLevelName does nothing.
std::string LevelDesigner::LevelName() const { return inpLEvelName ? inpLEvelName->text() : std::string(); }

void LevelDesigner::SetLevelName(const std::string& name) {
  if (inpLEvelName) inpLEvelName->SetText(name);
}

void LevelDesigner::SetLevelDifficulty(ELevelDifficulty difficulty) {
  if (levelDifficulty) levelDifficulty->text = System::Enum::ToString(difficulty);
}

// from_chars reports errors without throwing, and the whole text must be used up. "12" gives 12
// and "-3" gives -3, while "", "12a", " 12", "+5" and numbers too large for int32_t give 0.
int32_t LevelDesigner::StringToInt(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Only text that parses is clamped: with a range of 1 to 9, "12" gives 9, while "abc" returns 0
// without passing through the clamp. min must not exceed max, as std::clamp requires.
int32_t LevelDesigner::StringToInt(const std::string& text, int32_t min, int32_t max) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return std::clamp(value, min, max);
}

// Keeps a single editor alive. A second one marks itself as a duplicate before asking to be
// destroyed, and Start and OnDestroy check that mark, so it never starts up or touches the
// library's subscription.
void LevelDesigner::Awake() {
  currentLevel = LevelData{};
  SetLevelName(DefaultLevelName);
  if (Instance() != nullptr && Instance() != this) {
    isDuplicate_ = true;
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  // The object has to outlive scene changes: OnClickRunLevel loads the tester scene and
  // ReturnToEditor later shows this same editor again, with its level intact.
  Engine::Object::DontDestroyOnLoad(gameObject());
  isEnabled_ = true;
  if (toggleDebugMenu) toggleDebugMenu->SetIsOnWithoutNotify(false);
  if (togglePowerUps) togglePowerUps->SetIsOnWithoutNotify(false);
  if (levelDesignerData != nullptr) levelDesignerData->Initial();
}

// Hands the running game the level under edit. level and layers point into the editor itself, so
// they are valid only while it lives and they show later edits; the name and power-ups are copies.
// The layers come from backupLevelData, which OnClickRunLevel fills before the scene changes.
std::optional<MatchThree::MatchThreeGame::DesignerLevel> DesignerLevelSource::Current() {
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return std::nullopt;
  MatchThree::MatchThreeGame::DesignerLevel level;
  level.level = &editor->currentLevel;
  level.layers = &editor->backupLevelData;
  level.name = editor->LevelName();
  if (editor->StreakPowerUps) level.powerUps = *editor->StreakPowerUps;
  return level;
}

void LevelDesigner::OnDestroy() {
  if (isDuplicate_) return;
  // A token of 0 means RegisterButtons never subscribed, for instance when the editor is destroyed
  // while StartUp is still waiting.
  if (auto* library = LevelEditor::BlockLibraryWindow::Instance(); library != nullptr && selectedToken_ != 0)
    library->onSelected.Remove(selectedToken_);
}

void LevelDesigner::Start() {
  if (isDuplicate_) return;
  StartRoutine(StartUp());
}

// Runs over several frames: wait for GameData, reset the level, restore the backup if that option
// is on, then attach the listeners one frame later.
Engine::Routine LevelDesigner::StartUp() {
  if (DisplayCursorObject) {
    DisplayCursorObject->CleanAllText();
    DisplayCursorObject->textPanel = nullptr;
  }
  co_await Engine::Wait::Until([] { return GameData::Instance() != nullptr; });
  ResetLevel();
  if (LevelDesignerToolData::IsAutoLoadBackup()) {
    LevelEditor::BlockLibraryWindow* library = LevelEditor::BlockLibraryWindow::Instance();
    // A library with no slots yet has not been filled, so the backup load is handed to its OnStart
    // callback. With slots present, or with no library at all, the backup loads at once.
    if (library != nullptr && library->SlotCount() == 0) {
      // The callback may run after the editor is gone, so it holds a Ref and checks get() when
      // called instead of capturing this. The listeners in RegisterButtons do the same.
      const Engine::Ref<LevelDesigner> self(this);
      library->OnStart = [self] {
        if (LevelDesigner* editor = self.get()) editor->OnClickLoadBackup();
      };
    } else {
      OnClickLoadBackup();
    }
  }
  co_await Engine::Wait::NextFrame();
  RegisterButtons();
  LevelDesignerGUI::NotifyReload();
}

void LevelDesigner::OnSelectedSlot(LevelEditor::BlockSlot* slot) {
  if (slot == nullptr || !LeftCursorObject) return;
  // Starting from EmptyPiece gives each field not set below its empty value, so nothing carries
  // over from the piece picked before.
  MatchThree::PuzzlePiece piece = EmptyPiece;
  piece.blockType = slot->eType();
  piece.colorType = slot->eColor();
  piece.number = slot->level();
  piece.size = slot->size();
  piece.tagType = slot->piece.tagType;
  piece.extra = slot->piece.extra;
  LeftCursorObject->SetMiddlePiece(piece);
}

// Adds listeners without removing earlier ones, so it must run once per editor; a second call
// would make each click act twice. StartUp is its caller.
void LevelDesigner::RegisterButtons() {
  const Engine::Ref<LevelDesigner> self(this);
  // Wraps a void member function without arguments into a callback that does nothing once the
  // editor has been destroyed.
  const auto on = [self](void (LevelDesigner::*action)()) {
    return [self, action] {
      if (LevelDesigner* editor = self.get()) (editor->*action)();
    };
  };
  const auto layer = [self](EBoardLayer which) {
    return [self, which](bool value) {
      if (LevelDesigner* editor = self.get()) editor->OnToggleLayer(which, value);
    };
  };
  Listen(BtnRest.get(), on(&LevelDesigner::OnClickClear));
  Listen(BtnRun.get(), on(&LevelDesigner::OnClickRunLevel));
  Listen(BtnSave.get(), on(&LevelDesigner::OnClickSaveLevel));
  Listen(BtnLoadBackup.get(), on(&LevelDesigner::OnClickLoadBackup));
  Listen(BtnSaveBackup.get(), on(&LevelDesigner::OnClickSaveBackup));
  Listen(BtnLoadPattern.get(), on(&LevelDesigner::OnClickLoadPattern));
  Listen(BtnSavePattern.get(), [self] {
    if (LevelDesigner* editor = self.get()) editor->OnClickSavePattern();
  });
  Listen(BtnPutRandomPos.get(), on(&LevelDesigner::OnPutRandomPosition));
  if (inpNumber)
    inpNumber->onValueChanged.AddListener([self](const std::string& text) {
      if (LevelDesigner* editor = self.get()) editor->OnChangedInputBlockNumber(text);
    });
  Listen(toggleLayerFore.get(), layer(EBoardLayer::BlockFront));
  Listen(toggleLayerMid.get(), layer(EBoardLayer::BlockMiddle));
  Listen(toggleLayerBack.get(), layer(EBoardLayer::BlockBack));
  Listen(toggleLayerHidden.get(), layer(EBoardLayer::BlockHidden));
  Listen(toggleLayerGrid.get(), layer(EBoardLayer::Grid));
  Listen(toggleLayerCover.get(), layer(EBoardLayer::BlockCover));
  Listen(toggleLayerGroup.get(), [self](bool value) {
    if (LevelDesigner* editor = self.get()) editor->OnToggleGroup(value);
  });
  Listen(toggleDebugMenu.get(), [self](bool) {
    if (LevelDesigner* editor = self.get()) editor->RefreshDebugText();
  });
  Listen(togglePowerUps.get(), [self](bool value) {
    if (LevelDesigner* editor = self.get()) editor->OnTogglePowerUps(value);
  });
  Listen(toggleLayerPattern.get(), [self](bool value) {
    if (LevelDesigner* editor = self.get(); editor != nullptr && editor->overlayParent) editor->overlayParent->SetActive(value);
  });
  // The token is kept so that OnDestroy can unsubscribe.
  if (auto* library = LevelEditor::BlockLibraryWindow::Instance())
    selectedToken_ = library->onSelected.Add([self](LevelEditor::BlockSlot* slot) {
      if (LevelDesigner* editor = self.get()) editor->OnSelectedSlot(slot);
    });
  // Starts with all six layers listed; the Grid layer is then switched off just below, through the
  // same handler a user's click would reach.
  currentBoardLayers = {EBoardLayer::BlockCover, EBoardLayer::BlockFront, EBoardLayer::BlockMiddle,
                        EBoardLayer::BlockBack,  EBoardLayer::BlockHidden, EBoardLayer::Grid};
  if (toggleLayerGrid) {
    // The toggle is first set on silently, so that setting it off is a real change and its
    // listener runs OnToggleLayer(Grid, false) whatever state the toggle started in. The listener
    // has to be attached before this. Without a toggle, the handler is called directly.
    toggleLayerGrid->SetIsOnWithoutNotify(true);
    toggleLayerGrid->SetIsOn(false);
  } else {
    OnToggleLayer(EBoardLayer::Grid, false);
  }
}

// An empty optional means no power-ups were chosen; DesignerLevelSource::Current copies the list
// only when it is set.
void LevelDesigner::OnTogglePowerUps(bool value) {
  if (value) {
    StreakPowerUps = std::vector<EBlockType>{EBlockType::PowerTileSmallBomb, EBlockType::PowerTileHorizontal,
                                             EBlockType::PowerTileRainbowBomb, EBlockType::PowerTileVertical};
  } else {
    StreakPowerUps.reset();
  }
}

void LevelDesigner::ToggleView(bool show) { gameObject()->SetActive(show); }

// ---- files

bool LevelDesigner::SerializeLevelJSON(const std::string& levelName, const std::optional<std::string>& customPath,
                                       const Json* extraInfo) {
  // A name is needed only when no custom path says where the file goes.
  if (!customPath && levelName.empty()) {
    Engine::Debug::LogWarning("Invalid Level Name");
    return false;
  }
  return currentLevel.SaveLevelJSON(levelName, customPath, extraInfo);
}

bool LevelDesigner::SerializeLevel(const std::string& levelName) {
  if (levelName.empty()) {
    Engine::Debug::LogWarning("Invalid Level Name: Empty");
    return false;
  }
  return currentLevel.SaveLevel(levelName);
}

bool LevelDesigner::DeserializeLevelJSON(const std::string& levelName, Json* extraInfo,
                                         const std::optional<std::string>& customPath) {
  // The lambda may capture by reference because LoadIntoEditor calls it before returning.
  return LoadIntoEditor(levelName, [&](LevelData& level) { return level.LoadLevelJSON(levelName, extraInfo, customPath); });
}

bool LevelDesigner::DeserializeLevel(const std::string& levelName) {
  return LoadIntoEditor(levelName, [&](LevelData& level) { return level.LoadLevel(levelName); });
}

// Shared by both formats: the caller supplies the reader, and this method handles the category,
// the size check and the hand-over to the editor.
bool LevelDesigner::LoadIntoEditor(const std::string& levelName, const std::function<bool(LevelData&)>& load) {
  ResetLevelData();
  // Loaded into a fresh level, so that a failed or refused load leaves the editor's level whole.
  LevelData loaded;
  // With no category chosen, the first entry of CategoryList is used. It is set before the reader
  // runs, so the reader can rely on it.
  loaded.category = currentCategory.value_or(LevelData::CategoryList()[0]);
  if (!load(loaded)) return false;
  // Smaller levels are accepted, larger ones refused in either direction: on a 10x10 editor grid,
  // 9x9 loads but 11x9 does not.
  if (loaded.gridX() > gridX || loaded.gridY() > gridY) {
    Engine::Debug::LogError(System::Format("Level {0} is {1}x{2}: the editor holds at most {3}x{4}", levelName,
                                           loaded.gridX(), loaded.gridY(), gridX, gridY));
    return false;
  }
  // currentLevel must be replaced before the rebuild, which works on the editor's own level and
  // takes no argument.
  currentLevel = std::move(loaded);
  BuildLevelDataToEditor();
  return true;
}

bool LevelDesigner::SaveLevel(const std::string& levelName, bool isJson) {
  IsJsonFormat = isJson;
  SetLevelName(levelName);
  // Must come before serialising, since the file is written from currentLevel and not from the
  // cells.
  WriteCellsToLevel();
  return isJson ? SerializeLevelJSON(levelName, std::nullopt, nullptr) : SerializeLevel(levelName);
}

// The format, name, grid and dirty flag are set before the file is read, so they apply whether or
// not the load succeeds.
bool LevelDesigner::LoadLevel(const std::string& levelName, bool isJson) {
  IsJsonFormat = isJson;
  SetLevelName(levelName);
  GenerateGrid();
  IsDirtyFlag = true;
  return isJson ? DeserializeLevelJSON(levelName, nullptr, std::nullopt) : DeserializeLevel(levelName);
}

void LevelDesigner::OnClickSaveLevel() {
  if (!IsGridMade()) return;
  WriteCellsToLevel();
  const std::string name = LevelName();
  bool saved = SerializeLevelJSON(name, std::nullopt, nullptr);
  // JSON is written in both modes; the second format is added when IsJsonFormat is off.
  // SerializeLevel stands first in the && so that it still runs after a failed JSON save, and both
  // must succeed for saved to be true.
  if (!IsJsonFormat) saved = SerializeLevel(name) && saved;
  if (saved) {
    Engine::Debug::Log("Save Complete!!");
  } else {
    Engine::Debug::LogError("Save Failed: " + name);
  }
}

void LevelDesigner::OnClickSaveBackup() {
  WriteCellsToLevel();
  // The backup file has a fixed name, so the level's real name travels inside it as extra data for
  // OnClickLoadBackup to restore.
  const Json extra = {{"levelName", LevelName()}};
  SerializeLevelJSON("AutoSaved", LevelDesignerToolData::AutoSavePath(), &extra);
}

void LevelDesigner::OnClickLoadBackup() {
  Json extra;
  if (!DeserializeLevelJSON("AutoSaved", &extra, LevelDesignerToolData::AutoSavePath())) return;
  // A backup without the key leaves the name box as it is; a key that holds something other than a
  // string clears it.
  if (extra.is_object() && extra.contains("levelName"))
    SetLevelName(extra["levelName"].is_string() ? extra["levelName"].get<std::string>() : std::string());
}

// Events and Bonus levels use the BonusLevels record type, which gets no category here; the other
// categories get a LevelList record carrying the category as a number.
LevelList::Record LevelDesigner::CreateLevelData(ECategory category) {
  if (category == ECategory::Events || category == ECategory::Bonus) return std::make_shared<BonusLevels::Data>();
  auto record = std::make_shared<LevelList::Data>();
  record->category = static_cast<int32_t>(category);
  return record;
}

void LevelDesigner::OnClickRunLevel() {
  // Must come first: besides writing the backup file it calls WriteCellsToLevel, so the copy into
  // backupLevelData takes the current cells.
  OnClickSaveBackup();
  backupLevelData.Copy(currentLevel.gridData);
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->sfUI() != nullptr) hub->sfUI()->CreateUI(IScaleformUI::UIScreen::GameHUD);
  ECategory category = ECategory::Episodes;
  const auto& names = LevelData::CategoryList();
  // The position in CategoryList is used as the enum value, so the list must keep the order of
  // ECategory: a name at index 2 becomes the category numbered 2. A name not in the list falls
  // back to Episodes.
  if (const auto found = std::find(names.begin(), names.end(), currentLevel.category); found != names.end())
    category = static_cast<ECategory>(found - names.begin());
  LevelList::Record record = CreateLevelData(category);
  record->lvName = LevelName();
  record->lvDiff = System::Enum::ToString(currentLevel.setting.difficulty);
  record->lvType = System::Enum::ToString(currentLevel.setting.levelType);
  if (hub != nullptr) hub->UpdateActiveLevelData(record);
  record->Initial(0);
  Engine::SceneManager::LoadScene(TesterSceneName);
  // The routine belongs to the editor, which survives the scene load, so it can go on waiting
  // while the tester scene comes up.
  StartRoutine(AfterWorkLevelLoad());
}

// The editor stays visible until both the game and its HUD exist, and hides only then.
Engine::Routine LevelDesigner::AfterWorkLevelLoad() {
  co_await Engine::Wait::Until(
      [] { return MatchThree::MatchThreeGame::Instance() != nullptr && GameHUDSF::Instance() != nullptr; });
  ToggleView(false);
}

// Switches the game board off before the scene change, then shows the editor that
// AfterWorkLevelLoad hid. With no game or board running, that step is skipped.
void LevelDesigner::ReturnToEditor() {
  if (MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance())
    if (MatchThree::MatchThreeBoard* board = game->board.get()) board->gameObject()->SetActive(false);
  Engine::SceneManager::LoadScene(EditorSceneName);
  ToggleView(true);
}

// ---- host-window operations

void LevelDesigner::VerifySetting() {
  WriteCellsToLevel();
  for (MatchThree::VictoryCondition& condition : currentLevel.victoryConditions) {
    std::set<EColorType> colours;
    if (levelDesignerData != nullptr)
      for (const auto& info : levelDesignerData->Tiles)
        if (info.Name == condition.piece.blockType) colours.insert(info.Color);
    if (colours.count(condition.piece.colorType) == 0 && !Levels::PuzzleBlockSettings::IsColorType(condition.piece.blockType))
      condition.piece.colorType = EColorType::None;
  }
  // A boss type has meaning only for BossAttack levels, so switching to another level type clears
  // it.
  if (currentLevel.setting.levelType != ELevelType::BossAttack) currentLevel.setting.bossType = EBossType::None;
}

// Previews a filled board: builds a LevelBoard from the level, runs Makeup with the configured
// coloured types and puts the resulting pieces in the middle layer of the editor's cells. It needs
// a made grid, because the cells are dereferenced without a check.
void LevelDesigner::ClickDebug() {
  Engine::Debug::Log("ClickDebug");
  if (!IsGridMade()) return;
  WriteCellsToLevel();
  MatchThree::LevelBoard board(currentLevel);
  board.Makeup(Levels::PuzzleBlockSettings::Config().coloredTypes);
  const MatchThree::Grid2D<MatchThree::PuzzlePiece> pieces = board.Pieces();
  // The loop covers the editor's grid, which may be larger than the level's, so cells outside the
  // generated board are skipped and keep their piece.
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y)
      if (pieces.Contains(x, y)) blockGrid(x, y)->SetMiddlePiece(pieces(x, y));
}

}  // namespace Harrowind::TQV
