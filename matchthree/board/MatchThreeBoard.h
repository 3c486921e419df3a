#pragma once
// The board of one level: its layered grids of blocks, its construction from a loaded level, its
// state machine with the request rules that fold requests made during a cascade, and its two task
// lists (timed tasks counted down by frame time, and work kept for the next idle). It receives the
// blocks' hooks. What lies above the board (the level controller, effects, the damage queue, the
// new-tile generator, the game states) reaches it through the hooks and templates it is given.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/FiniteStateMachineMono.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/board/BoardServices.h"
#include "matchthree/board/board/BoardTemplates.h"
#include "matchthree/board/board/HintData.h"
#include "matchthree/board/board/GameResult.h"
#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/cells/FenceBlock.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/level/GridInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class BlockObjectLinked;
class LevelData;
class MatchBaseBlock;
class MatchThreeBlock;
class MatchThreeGameSetting;

// One targeted block: who aims at it and what it was when aimed at.
struct TargetInfo {
  Engine::Ref<MatchBaseBlock> attacker;
  Engine::Ref<MatchBaseBlock> target;
  EBlockType type = EBlockType::None;
  EColorType color = EColorType::None;
};

class MatchThreeBoard : public Utilities::FiniteStateMachineMono<MatchThreeState>, public IBoardHandler {
 public:
  using StateMachine = Utilities::FiniteStateMachineMono<MatchThreeState>;
  using StateNodeFactory = std::function<std::shared_ptr<StateMachine::Node>(MatchThreeState)>;
  using ScheduledCallback = std::function<void()>;

  // ---- set in the scene or by the level controller
  std::shared_ptr<MatchThreeGameSetting> Setting;
  BoardTemplates Res;
  std::shared_ptr<Levels::PuzzleBlockSettings> BlockSetting;
  // Makes the game state object of each state when the board is initialised; a state without one
  // gets a node that does nothing.
  StateNodeFactory stateFactory;
  // The level controller's answers and services; each may be left empty.
  std::function<bool()> isLoadCompleted;
  std::function<bool()> isBonusLevel;
  std::function<bool()> isLeaderboardLevel;
  std::function<void()> dispatchParticleEffects;
  std::function<void(float)> updateSwaps;

  // ---- mechanics made for the board when a level is applied (BoardServices.h); each may be
  // absent, and the work it does is then skipped.
  std::shared_ptr<IBlockDamageHandler> clearHandler;
  std::shared_ptr<IPowerTileHandler> powerTileHandler;
  std::shared_ptr<IBoardGenerator> blockGenerator;
  std::shared_ptr<IBlockTravelController> travelController;
  std::shared_ptr<ILevelBuildSupport> hintHandler;
  // The hint of the last search; nothing when the board has no move.
  std::optional<HintData> worstHint;

  // ---- grids and layers
  int32_t gridX = 0;
  int32_t gridY = 0;
  Grid2D<Engine::Ref<MatchBaseBlock>> ChildGrid;
  Grid2D<Engine::Ref<MatchBaseBlock>> CoverGrid;
  Grid2D<Engine::Ref<MatchThreeBlock>> BlockGrid;
  Grid2D<Engine::Ref<MatchBaseBlock>> BackGrid;
  Grid2D<std::shared_ptr<BlockObjectLinked>> HiddenGrid;
  Grid2D<std::shared_ptr<FenceBlock>> FenceGrid;
  std::vector<std::shared_ptr<FenceBlock>> FenceBlocks;
  Grid2D<GridProperties> propertiesGrid;
  Grid2D<bool> BlockGridHitRecord;
  Grid2D<int32_t> scoreGrid;
  Grid2D<int32_t> timeGrid;
  Grid2D<int32_t> coinGrid;
  Grid2D<bool> CollectGrid;
  Engine::Ref<Engine::GameObject> middleParent;
  Engine::Ref<Engine::GameObject> childParent;
  Engine::Ref<Engine::GameObject> coverParent;
  Engine::Ref<Engine::GameObject> puzzleWellParent;
  Engine::Ref<Engine::GameObject> unmaskParent;
  Engine::Ref<Engine::GameObject> gridPropParent;
  Engine::Ref<Engine::GameObject> fenceParent;
  std::vector<Engine::Ref<Engine::GameObject>> PropEffects;
  std::map<ELayerZ, Engine::Ref<Engine::GameObject>> LayerRoots;

  // ---- board fields
  Engine::Ref<Engine::Component> matchGame;
  std::vector<std::pair<int32_t, int32_t>> ReservedTargets;
  std::vector<std::pair<int32_t, int32_t>> ReservedDebug;
  int32_t indexReserved = 0;
  bool IsHoldUseSpellbookCharge = false;
  GameResult gameResult = GameResult::None;
  std::shared_ptr<LevelData> activeLevel;
  std::vector<TargetInfo> targettedList;
  std::vector<PuzzlePiece> victoryDropPieces;
  int32_t perMove = 0;
  MatchThreeState reservedState = MatchThreeState::None;
  std::vector<TaskInfoPtr> timedTasks;
  std::vector<TaskInfoPtr> executeTasks;
  std::deque<ScheduledCallback> ScheduleTask;
  std::vector<EColorType> sporeList;
  float inactivityTimer = 0.0f;
  float PowerTileChargeMultiplier = 0.0f;
  std::vector<int32_t> numBlocksGenerated;
  std::vector<Engine::Ref<MatchThreeBlock>> fallingBlocks;
  int32_t PowerTileChargePoints = 0;
  std::function<void(float)> RaningbowBombChargeListener;
  std::function<void(int32_t)> SpellbookCollectListener;
  std::function<void()> onApplyLoadedLevel;
  int32_t maxTryBuildBoard = 10;
  // Cleared blocks counted through the hook, by type and colour.
  std::map<std::pair<EBlockType, EColorType>, int32_t> clearedCounts;

  // Lower runs first: the board updates before the level controller.
  static constexpr int BoardUpdateOrder = -100;
  int UpdateOrder() const override { return BoardUpdateOrder; }

  // Empty grids of the size (no blocks made).
  void ResizeGrids(int32_t width, int32_t height);

  // ---- look-ups, stores and removals
  bool isRangeGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY; }
  MatchThreeBlock* GetBlock(int32_t x, int32_t y) const;
  MatchThreeBlock* GetBlock(const TileCoordinate& cell) const { return GetBlock(cell.x(), cell.y()); }
  MatchThreeBlock* GetBlock(const TileCoordinate* cell) const { return cell ? GetBlock(*cell) : nullptr; }
  MatchBaseBlock* GetBackBlock(int32_t x, int32_t y) const;
  MatchBaseBlock* GetBackBlock(const TileCoordinate& cell) const { return GetBackBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetCoverBlock(int32_t x, int32_t y) const;
  MatchBaseBlock* GetCoverBlock(const TileCoordinate& cell) const { return GetCoverBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetChildBlock(int32_t x, int32_t y) const;
  MatchBaseBlock* GetChildBlock(const TileCoordinate& cell) const { return GetChildBlock(cell.x(), cell.y()); }
  BlockObjectLinked* GetHiddenBlock(int32_t x, int32_t y) const;
  BlockObjectLinked* GetHiddenBlock(const TileCoordinate& cell) const { return GetHiddenBlock(cell.x(), cell.y()); }
  // Every mid block, x outer, y inner.
  std::vector<MatchThreeBlock*> BlockGridAll() const;

  void AddHiddenBlock(const std::shared_ptr<BlockObjectLinked>& block);
  void RemoveChildBlock(const TileCoordinate& pos);
  void RemoveCoverBlock(const TileCoordinate& pos);
  // Back takes a back-layer block, Mid a mid tile; any other block empties the cell, any other
  // layer changes nothing. False for a cell off the grid.
  bool AssignBlockToArray(EBlockLayer layer, int32_t x, int32_t y, MatchBaseBlock* block);
  bool AssignBlockToArray(EBlockLayer layer, const TileCoordinate* tilePos, MatchBaseBlock* block);

  // New blocks from the templates; the caller stores them.
  MatchBaseBlock* CreateBackBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece);
  MatchBaseBlock* CreateCoverBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece);
  MatchBaseBlock* CreateChildBlock(ELayerZ layer, const TileCoordinate& tile, const PuzzlePiece& piece);

  // ---- cell queries
  bool IsBlockMatchesGivenType(int32_t x, int32_t y, EBlockType blockType) const;
  bool IsBlockDestroyable(int32_t i, int32_t j) const;
  bool IsBlockDestroyable(const TileCoordinate& pos) const { return IsBlockDestroyable(pos.x(), pos.y()); }
  bool IsBlockDestroyableByPowerTile(int32_t i, int32_t j) const;
  bool IsBlockDestroyableByPowerTile(const TileCoordinate& pos) const {
    return IsBlockDestroyableByPowerTile(pos.x(), pos.y());
  }
  bool IsFenceBlock(int32_t i, int32_t j) const;
  int32_t GetCountAlive(EBlockType eBlockType, EColorType eColorType) const;
  // The mid tile's recolour tint, for debugging; white without a tile.
  Engine::Color GetBlockColor(int32_t x, int32_t y) const;
  void DumpBoard(const std::string& label) const;
  void ClearScoreGrid();
  void ClearCoinGrid();
  Vector3 gridStartPoint() const;
  int32_t PowerTileChargeFullValue() const;
  float PowerTileChargePercent() const;
  int32_t SporeCount() const { return static_cast<int32_t>(sporeList.size()); }
  int32_t TimedTasksCount() const { return static_cast<int32_t>(timedTasks.size()); }

  // ---- construction
  // Binds the level controller once, registers the states and the change listener.
  void Initialize(Engine::Component* game);
  // Sizes the board to the level and creates the objects of every layer; always true.
  virtual bool Create(const std::shared_ptr<LevelData>& level);
  void CreateBaseBlocks(const LevelData& levelData);
  void InitializeFence(const std::shared_ptr<FenceBlock>& block);
  void ApplyLoadedLevel();
  void CreatePuzzleWell();
  void CreateUnmask();
  void CreateGridEffects();
  bool isPuzzleWellTile(int32_t x, int32_t y) const;
  bool isUnmaskTile(int32_t x, int32_t y) const;
  void ResetBoard();
  void ResetBlocks();
  std::vector<Engine::GameObject*> GetGridGameObjects(EGridType gtype) const;

  // ---- states
  MatchThreeState Current() const { return StateMachine::Current; }
  MatchThreeState Previous() const { return StateMachine::Previous; }
  void ChangeState(MatchThreeState state, bool force = false);
  void RequestMatchSequence(bool force) { ChangeState(MatchThreeState::FadeBlocks, force); }
  void OnChangeMatchThreeState(MatchThreeState state);
  static bool IsCascadeState(MatchThreeState state);

  // ---- tasks
  void UpdateTasks(float deltaTime);
  void AddTimedTask(TaskInfoPtr info);
  void AddScheduleTask(ScheduledCallback callback, const std::string& log = {});
  // Takes every scheduled callback out of the queue and calls them in order; callbacks scheduled
  // meanwhile wait for the next idle.
  void RunScheduleTasks();
  bool TryGetReservedPos(std::pair<int32_t, int32_t>& pos);
  void ExecuteClearBlocks();
  void ExecutePowerTileBlocks();
  void UpdateExitIndicators();
  void ToggleGridEffect(EGridType gType, bool setting);

  // ---- targets and hooks
  // Records the target with its current type and colour, when both are present.
  void AddTargetted(MatchBaseBlock* target, MatchBaseBlock* attacker);
  void RemoveTarggeted(const MatchBaseBlock* attacker);
  int32_t GetClearedBlockCount(EBlockType type, EColorType color, bool includeTargeted) const;
  // Every glowbug goes back to the None state and is marked for a delayed clear.
  void CollectGlowBug();

  // ---- damage over the layers (MatchThreeBoardDamage.cpp)
  // ---- end damage over the layers

  // ---- line and area clears (MatchThreeBoardClears.cpp)
  // ---- end line and area clears

  // ---- power tiles made by matches and the match board (MatchThreeBoardMatches.cpp)
  // ---- end power tiles made by matches

  // ---- board counts (MatchThreeBoardCounts.cpp)
  // ---- end board counts

  // ---- falling and refill (MatchThreeBoardFalling.cpp)
  // Two tiles exchange cells without any fall handling (the two tiles of a player's swap).
  void SwapTravelBlocks(MatchThreeBlock* src, MatchThreeBlock* dest);
  // ---- end falling and refill

  // ---- touch input (MatchThreeBoardInput.cpp)
  // ---- end touch input

  // ---- level build and reshuffle check (MatchThreeBoardBuild.cpp)
  // ---- end level build and reshuffle check

  bool OnDetonatAnimation(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  void OnPostDestroyEffect(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear) override;

 protected:
  void Update() override;

 private:
  // Registers a node for every state that has none yet (Dragging never gets one).
  void RegisterStates();
  void AdvanceState(MatchThreeState state);
  Engine::GameObject* LayerRoot(ELayerZ layer);
  Engine::GameObject* NamedParent(Engine::Ref<Engine::GameObject>& parent, const char* name);
  MatchBaseBlock* CreateLayerBlock(const std::string& templateName, Engine::GameObject* parent, ELayerZ layer,
                                   const TileCoordinate& tile, const PuzzlePiece& piece);
  void CreateHiddenGroups(const LevelData& levelData);
  bool HasGridType(int32_t x, int32_t y, EGridType type) const;

  // ---- private: damage over the layers
  // ---- private: line and area clears
  // ---- private: power tiles made by matches
  // ---- private: board counts
  // ---- private: falling and refill
  // ---- private: touch input
  // ---- private: level build

  bool stateEntered_ = false;
  bool runningTasks_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
