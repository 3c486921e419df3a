/*
 * Draws the level's debug windows from an overlay callback and writes the tester's choices
 * straight into the running game and board. OnGUI is the gate: it checks the game, the load and
 * the board, then calls DebugMode and DebugPanel, and DebugPanel runs the one panel that devMode
 * selects through listMenuFunc. The panels use the game and board without checking them again, so
 * they must be reached only through OnGUI. Since everything is redrawn on each pass, window
 * positions, the chosen tab and the drop-down state are kept in members between passes.
 */
#include "tools/debug/MatchThreeGameDebugMenu.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/MatchThreeBlockLogs.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/generator/BlockGenerator.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/input/Input.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using Engine::GUILayout;
using Engine::GUIStyle;

constexpr float elementWidth = MatchThreeGameDebugMenu::elementWidth;

template <typename E>
std::string Name(E value) {
  return System::Enum::ToString(value);
}

void Row(const std::string& label, const std::string& value, bool box = false) {
  GUILayout::BeginHorizontal();
  GUILayout::Label(label, elementWidth);
  GUILayout::Label(value, box ? GUIStyle::box() : GUIStyle::label());
  GUILayout::EndHorizontal();
}

// The chosen text is parsed back into an EBlockType in PanelDrops, so each entry has to be spelled
// exactly like the enum's own name.
const std::vector<std::string>& PowerUpNames() {
  static const std::vector<std::string> names{"None", "PowerTileHomingBomb", "PowerTileSmallBomb", "PowerTileBigBomb",
                                              "PowerTileRainbowBomb", "PowerTileHorizontal", "PowerTileVertical"};
  return names;
}

// The toolbar's index is cast straight to DebugMenu, so the order here must follow the enum's
// values: index 3 is "Reserve" and DebugMenu::Reserve is 3.
const std::vector<std::string>& MenuNames() {
  static const std::vector<std::string> names{"None", "Rewards", "Drops", "Reserve", "Objectives", "DA"};
  return names;
}

// Counts as zero when there is no history, when the type lies past its end or when the type has no
// entry. A negative type becomes a huge index in the cast and so fails the same bounds check.
int32_t HistoryCount(const std::optional<MatchThreeBlockLogs::History>& history, EBlockType type) {
  const auto index = static_cast<size_t>(type);
  if (!history || index >= history->size() || !(*history)[index]) return 0;
  return static_cast<int32_t>((*history)[index]->size());
}

}  // namespace

// An index outside the list gives a shared empty string, static so that the returned reference
// stays valid after the call.
const std::string& MatchThreeGameDebugMenu::GUIDropDown::Selected() const {
  static const std::string none;
  if (indexNumber < 0 || indexNumber >= static_cast<int32_t>(list.size())) return none;
  return list[static_cast<size_t>(indexNumber)];
}

// Toggles the list and records a choice; the result is true on every call, so callers look at
// closed instead. They must read it right after Draw, because the next pass clears it. Clicking
// the entry at index 2 sets indexNumber to 2, hides the list and leaves closed true for that pass,
// even if 2 was already chosen.
bool MatchThreeGameDebugMenu::GUIDropDown::Draw() {
  GUILayout::BeginHorizontal();
  if (GUILayout::Button(Selected(), dropDownRect.width)) show = !show;
  GUILayout::EndHorizontal();
  // Cleared before the list is drawn, so that only a click in this pass can set it again.
  closed = false;
  if (show) {
    scrollViewVector = GUILayout::BeginScrollView(scrollViewVector, GUIStyle::box(), 100.0f);
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) {
      if (GUILayout::Button(list[static_cast<size_t>(i)])) {
        show = false;
        closed = true;
        indexNumber = i;
      }
    }
    GUILayout::EndScrollView();
  }
  return true;
}

void MatchThreeGameDebugMenu::Awake() {
  game = GetComponent<MatchThreeGame>();
  // Off when made, except in a debug run; the level editor's test scene switches it on.
  SetEnabled(startsOn || GameData::IsDebugMode);
  // The entries capture this, which holds because the map is a member and goes away with the
  // component.
  listMenuFunc = {
      {DebugMenu::None, [] {}},
      {DebugMenu::Rewards, [this] { PanelReward(); }},
      {DebugMenu::Drops, [this] { PanelDrops(); }},
      {DebugMenu::Reserve, [this] { PanelReservePos(); }},
      {DebugMenu::Objectives, [this] { PanelObjectives(); }},
      {DebugMenu::DA, [this] { PanelDifficultyAssist(); }},
  };
}

// Registers once and stays registered while the component is off; the callback checks
// isActiveAndEnabled itself and then draws nothing. Without the flag, each switch back on would
// register again.
void MatchThreeGameDebugMenu::OnEnable() {
  if (registered_) return;
  registered_ = true;
  // The callback holds a Ref and asks it for the menu on each pass, rather than relying on a raw
  // pointer to the component.
  const Engine::Ref<MatchThreeGameDebugMenu> self(this);
  Engine::GuiOverlay::Register(this, [self] {
    if (MatchThreeGameDebugMenu* menu = self.get(); menu != nullptr && menu->isActiveAndEnabled()) menu->OnGUI();
  });
}

void MatchThreeGameDebugMenu::OnDestroy() {
  if (registered_) Engine::GuiOverlay::Unregister(this);
}

MatchThreeBoard* MatchThreeGameDebugMenu::board() const {
  const MatchThreeGame* running = game.get();
  return running != nullptr ? running->board.get() : nullptr;
}

// Narrower than the gate in OnGUI: in level-design mode with the debug menu off, both windows
// still appear, but without their read-outs and panels.
bool MatchThreeGameDebugMenu::ReadOutsOn() const { return LevelDesigner::IsDebugMenu() || GameData::IsDebugMode; }

void MatchThreeGameDebugMenu::OnGUI() {
  const MatchThreeGame* running = game.get();
  if (running == nullptr || !running->IsLoadCompleted || board() == nullptr) return;
  if (!GameData::IsLevelDesignMode() && !GameData::IsDebugMode) return;
  // The returned rectangle is stored and passed in again on the next pass, which is how a dragged
  // window keeps its place.
  winDebugWidget = GUILayout::BeginWindow(
      winDebugWidget, "'" + running->LevelName + "' : Debug Mode " + (GameData::IsDebugMode ? "On" : "Off"));
  DebugMode();
  GUILayout::EndWindow();
  winDebugPanel = GUILayout::BeginWindow(winDebugPanel, "Debug Panel");
  DebugPanel();
  GUILayout::EndWindow();
}

void MatchThreeGameDebugMenu::DebugMode() {
  // Drawn ahead of the ReadOutsOn check, so the way back to the editor remains when the read-outs
  // are off. Without an editor instance the row is left out.
  if (LevelDesigner* editor = LevelDesigner::Instance()) {
    GUILayout::BeginHorizontal();
    GUILayout::Label("Tool", elementWidth);
    if (GUILayout::Button("Return", elementWidth)) editor->ReturnToEditor();
    if (GUILayout::Button("Restart", elementWidth)) Engine::SceneManager::LoadScene(LevelDesigner::TesterSceneName);
    GUILayout::EndHorizontal();
  }
  if (!ReadOutsOn()) return;
  MatchThreeGame& g = *game;
  MatchThreeBoard& b = *board();
  const LevelSetting& setting = g.activeLevel->setting;
  Row("LevelType", Name(setting.levelType));
  Row("Progress", System::Format("{0}", g.LevelProgress()));
  GUILayout::BeginHorizontal();
  GUILayout::Label("Booster", elementWidth);
  // The booster handler and the finale state machine may both be absent; a dash then stands in for
  // their values.
  GUILayout::Label(g.boosterHandler ? Name(g.boosterHandler->ActiveBoosterType()) : "-", GUIStyle::box());
  GUILayout::Label(g.boosterHandler ? Name(g.boosterHandler->BoosterClickType()) : "-", GUIStyle::box());
  GUILayout::EndHorizontal();
  Row("Match", Name(b.Current()), true);
  Row("Finale", g.FinaleStateFSM ? Name(g.FinaleStateFSM->endGameMode()) : "-", true);
  Row("State", g.FinaleStateFSM ? Name(g.FinaleStateFSM->finaleState()) : "-");
  Row("Game-Res", Name(b.gameResult));
  Row("Limit", System::Format("{0} : {1}", Name(setting.limitType), g.remainingLimit()));
  Row("Fly-Object", System::Format("{0}", b.DynamicObjects()));
  // The charge is held as a fraction and scaled for display, so 0.25 reads as 25 %.
  Row("Charge Pts", System::Format("{0}/{1} (x{2}) : {3} %", b.PowerTileChargePoints, b.PowerTileChargeFullValue(),
                                   b.PowerTileChargeMultiplier, b.PowerTileChargePercent() * 100.0f));
  Row("Special", System::Format("{0},{1}", g.specialCombosEarned, g.specialBlocksEarned));
  Row("Chain", System::Format("{0}", g.chainNumber));
  if (g.IsUIActive(4)) GUILayout::Label("IsPopup", elementWidth);
  if (g.IsUIActive(8)) GUILayout::Label("IsLevelWindows", elementWidth);
  GUILayout::Label("Action", elementWidth);

  GUILayout::BeginHorizontal();
  GUILayout::Label("Debug", elementWidth);
  // The button call has to come first in the condition: with the operands swapped,
  // short-circuiting would skip drawing the button while the board is in Stalemate.
  if (GUILayout::Button("Stalemate") && b.Current() != MatchThreeState::Stalemate)
    b.ChangeState(MatchThreeState::Stalemate, true);
  GUILayout::EndHorizontal();
  if (GUILayout::Button("Detonate Bombs")) {
    // Walks the whole grid and passes over empty cells, ordinary blocks, blocks already cleared
    // and blocks without a tile, whose position could not be turned into a coordinate. Each
    // remaining power tile gets a key of its own, and the two execute calls run once, after the
    // walk.
    for (MatchThreeBlock* block : b.BlockGridAll()) {
      if (block == nullptr || !block->IsPowerTile() || block->cleared() || block->tilePos() == nullptr) continue;
      b.PendingClearBlock(TileCoordinate(block->tilePos()), KeyId::NewKey(), 0.5f, block->blockType(), EColorType::None,
                          ParticleEffectType::ParticleEffect_Destroyed, false);
    }
    b.ExecuteClearBlocks();
    b.ExecutePowerTileBlocks();
  }
  // Only raises a flag on the game; nothing is refreshed at this point.
  if (GUILayout::Button("RefreshUI")) g.IsDirtyObjectiveUI = true;
}

void MatchThreeGameDebugMenu::DebugPanel() {
  GUILayout::Label("");
  if (!ReadOutsOn()) return;
  const auto chosen = static_cast<DebugMenu>(GUILayout::Toolbar(static_cast<int32_t>(devMode), MenuNames()));
  if (chosen != devMode) {
    devMode = chosen;
    // Back to the starting height, so that the height of the panel just left is not carried over
    // to the new one.
    winDebugPanel.height = 30.0f;
  }
  // Looked up after the tab change, so the new panel is drawn in the same pass as the click. A
  // value without an entry draws nothing.
  if (const auto it = listMenuFunc.find(devMode); it != listMenuFunc.end()) it->second();
}

void MatchThreeGameDebugMenu::PanelReward() {
  const MatchThreeGame& g = *game;
  const int32_t base = g.GetBaseLevelCoinReward();
  // Adds the four parts up here to set them beside the game's own total. With a base of 20, 10 for
  // the remaining limit, 0 for skipping and 5 for bombs, a matching game shows "Coins : 35(35) =
  // 20 + 10 + 0 + 5"; differing numbers mean the game counted something else.
  const int32_t sum = base + g.debugRemainingLimitReward + g.SkipCoinRewards + g.debugBombExplosionBonus;
  GUILayout::Label(System::Format("Coins : {0}({1}) = {2} + {3} + {4} + {5}", g.debugNormalCoinRewards, sum, base,
                                  g.debugRemainingLimitReward, g.SkipCoinRewards, g.debugBombExplosionBonus));
  // The final amount is read from the game, not multiplied out here, so the line also lets the
  // tester check the product.
  GUILayout::Label(System::Format("Final Coins : {0} = {1} x {2}", g.FinalCoinRewards, g.debugNormalCoinRewards,
                                  g.debugDifficultyRate));
  GUILayout::Label(System::Format("Skip Cascades : {0}", g.SkipCoinRewards));
  GUILayout::Label(System::Format("remain Moves : {0}", g.remainingLimit()));
  GUILayout::Label(System::Format("remain Limits : {0}", g.debugRemainingLimitCount));
  GUILayout::Label(System::Format("BombBonus : {0}", g.debugBombExplosionBonus));
  GUILayout::Label(System::Format("LevelBombCoinReward : x {0}", g.GetLevelBombCoinReward()));
  GUILayout::Label(System::Format("BaseLevelCoinReward : {0}", base));
  GUILayout::Label(System::Format("RemainingLimitReward : {0}", g.debugRemainingLimitReward));
}

void MatchThreeGameDebugMenu::PanelDrops() {
  MatchThreeBoard& b = *board();
  if (b.blockGenerator) {
    const auto& rates = b.blockGenerator->Generator().Data();
    for (int32_t i = 0; i < static_cast<int32_t>(rates.list().size()); ++i) {
      // The same index serves the rate and its limit, so both must come from the one rates object.
      const PuzzleRate& rate = rates.list()[static_cast<size_t>(i)];
      GUILayout::BeginHorizontal();
      GUILayout::Label(Name(rate.piece.blockType), elementWidth);
      GUILayout::Label(Name(rate.piece.colorType), 50.0f);
      GUILayout::Label(System::Format("{0} / {1}", rates.GetLimitByIdx(i), rate.limits));
      GUILayout::EndHorizontal();
    }
  }
  // Made on the first draw and then kept, since the choice, the open state and the scroll position
  // live in the object. Of the rectangle, Draw uses only the width.
  if (!dropDownPowerUps) dropDownPowerUps = std::make_unique<GUIDropDown>(Engine::Rect{125, 50, 125, 300}, PowerUpNames());
  dropDownPowerUps->Draw();
  // Writes to the game only in the pass of a choice; otherwise the menu would overwrite
  // DebugDropBlock on every pass. Picking "None" stores EBlockType::None.
  if (dropDownPowerUps->closed) {
    EBlockType type = EBlockType::None;
    if (System::Enum::TryParse(dropDownPowerUps->Selected(), type)) {
      game->DebugDropBlock = type;
      winDebugPanel.height = 30.0f;
    }
  }
}

// Offers every EBlockType name, stores the picked one as the game's reserved block, and empties
// the board's debug reservations on a press of mouse button 1. That press is read from the input,
// not from a control, so it counts wherever the pointer is while this panel shows.
void MatchThreeGameDebugMenu::PanelReservePos() {
  if (!dropDownReservePos)
    dropDownReservePos = std::make_unique<GUIDropDown>(Engine::Rect{125, 50, 125, 300}, System::Enum::GetNames<EBlockType>());
  dropDownReservePos->Draw();
  EBlockType type = EBlockType::None;
  if (!System::Enum::TryParse(dropDownReservePos->Selected(), type)) return;
  if (Engine::Input::GetMouseButtonDown(1)) {
    MatchThreeBoard& b = *board();
    while (!b.turn.ReservedDebug().empty()) b.turn.DropFirstDebugReservation();
    Engine::Debug::Log("Clear Reserved pos");
  }
  if (dropDownReservePos->closed) {
    game->DebugReserveBlock = type;
    winDebugPanel.height = 50.0f;
  }
}

// Sets the board's own count beside the block logs for each goal. For a goal of 10 with 4 cleared
// on the board, 6 in the log and 3 alive, the row shows "6/10", "clear: 4" and "[4|3]". The board
// and alive counts go by type and colour, the logged ones by type alone.
void MatchThreeGameDebugMenu::PanelObjectives() {
  MatchThreeBoard& b = *board();
  const MatchThreeBlockLogs* logs = MatchThreeBlockLogs::Instance();
  for (const VictoryCondition& goal : game->activeLevel->victoryConditions) {
    // Conditions with a target below one ask for nothing and get no row.
    if (goal.numValue < 1) continue;
    const EBlockType type = goal.piece.blockType;
    const EColorType color = goal.piece.colorType;
    const int32_t cleared = b.GetClearedBlockCount(type, color, false);
    // Without a log instance both logged counts are 0, so the bracket shows the full target as
    // still open.
    const int32_t spawned = logs != nullptr ? HistoryCount(logs->SpawnedHistory, type) : 0;
    const int32_t logged = logs != nullptr ? HistoryCount(logs->ClearedHistory, type) : 0;
    const int32_t alive = b.blockGenerator ? b.blockGenerator->GetCountAlive(type, color) : 0;
    GUILayout::BeginHorizontal();
    GUILayout::Label(Name(type), 95.0f);
    GUILayout::Label(Name(color), 65.0f);
    GUILayout::Label(System::Format("{0}/{1}", goal.numValue - cleared, goal.numValue), 60.0f);
    GUILayout::Label(System::Format("clear: {0}", cleared), 60.0f);
    GUILayout::Label(System::Format("spawn: {0}", spawned), 60.0f);
    GUILayout::Label(System::Format("[{0}|{1}]", goal.numValue - logged, alive));
    GUILayout::EndHorizontal();
  }
}

void MatchThreeGameDebugMenu::PanelDifficultyAssist() {
  MatchThreeGame& g = *game;
  MatchThreeBoard& b = *board();
  GUILayout::BeginHorizontal();
  GUILayout::Label("DA Mode", elementWidth);
  // Toolbar indices are cast to the enums here and for the method below, which relies on the
  // values running from 0 in the order GetNames lists them.
  const auto mode = static_cast<MatchThreeGame::Mode>(
      GUILayout::Toolbar(static_cast<int32_t>(g.DifficultyAssistantMode), System::Enum::GetNames<MatchThreeGame::Mode>()));
  GUILayout::EndHorizontal();
  // Applied only when the choice differs, because the toolbar returns the current mode on every
  // pass without a click. The board's present method is passed along with the new mode.
  if (mode != g.DifficultyAssistantMode) g.SetDynamicAssist(mode, b.difficultyHandler.Method);
  GUILayout::Label(System::Format("First Help Count : {0}, IsDynamicDrops : {1}", g.customedFirstDrops,
                                  g.IsDynamicDrops() ? "True" : "False"));
  GUILayout::Label(System::Format("PowerTile ChargeMultiplier : {0}% ", b.PowerTileChargeMultiplier * 100.0f));
  GUILayout::BeginHorizontal();
  GUILayout::Label("DD Method", elementWidth);
  const auto method = static_cast<DynamicDifficulty::Method>(GUILayout::Toolbar(
      static_cast<int32_t>(b.difficultyHandler.Method), System::Enum::GetNames<DynamicDifficulty::Method>()));
  GUILayout::EndHorizontal();
  // Compared with the method as it stands now, after any mode change above, so only a click on
  // this toolbar sets a new one.
  if (method != b.difficultyHandler.Method) {
    winDebugPanel.height = 30.0f;
    b.difficultyHandler.SetDynamicDifficulty(method);
  }
}

}  // namespace Harrowind::TQV::MatchThree
