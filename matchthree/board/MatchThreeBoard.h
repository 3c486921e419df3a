#pragma once
// The board of one level: its layered grids of blocks, refill state and turn state (owned parts that
// others read and change only through the parts' member functions), its construction from a loaded
// level, its state machine with the request rules that fold requests made during a cascade, and its
// two task lists (timed tasks counted down by frame time, and work kept for the next idle). It owns and
// creates the mechanics it runs (damage queue, power-tile handler, new-tile generator, travel
// chain, swap pool, hint search) and receives the blocks' hooks. It asks the level controller
// above it through one accessor, Game().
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
#include "foundation/core/Pool.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/board/MatchThreeStatistics.h"
#include "matchthree/board/board/BoardGrids.h"
#include "matchthree/board/board/BoardRefill.h"
#include "matchthree/board/board/BoardTemplates.h"
#include "matchthree/board/board/BoardTurn.h"
#include "matchthree/board/board/HintData.h"
#include "matchthree/board/board/LogCarList.h"
#include "matchthree/board/board/ScoreData.h"
#include "matchthree/board/board/IDynamicObject.h"
#include "matchthree/board/board/GameResult.h"
#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/blocks/IBoardHandler.h"
#include "matchthree/board/blocks/TaskInfo.h"
#include "matchthree/board/blocks/TimedTaskList.h"
#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "matchthree/board/cells/FenceBlock.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/level/GridInfo.h"
#include "matchthree/board/matching/IMatchBoard.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "matchthree/mechanics/damage/ClearBlockParam.h"
#include "matchthree/mechanics/difficulty/BoardDifficulty.h"
#include "matchthree/mechanics/difficulty/DifficultyHandler.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/input/Touch.h"
#include "platform/system/Event.h"
#include "tuning/sheets/EPowerTileEffectType.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class BlockDamageHandler;
class BlockObjectLinked;
class BlockSwapController;
class BlockTravelController;
class BoardGenerator;
class IMatchThreeGame;
class KeyIdPowerTile;
class LevelData;
class LevelHintHandler;
class MatchBaseBlock;
class MatchThreeBlock;
class MatchThreeGameSetting;
class PowerTileHandler;
class TilemapController;

class MatchThreeBoard : public Utilities::FiniteStateMachineMono<MatchThreeState>,
                        public IBoardHandler,
                        public IMatchBoard {
 public:
  using StateMachine = Utilities::FiniteStateMachineMono<MatchThreeState>;
  using StateNodeFactory = std::function<std::shared_ptr<StateMachine::Node>(MatchThreeState)>;
  using ScheduledCallback = std::function<void()>;

  // The mechanics are made with the board, so a board always has them.
  MatchThreeBoard();
  ~MatchThreeBoard() override;
  MatchThreeBoard(const MatchThreeBoard&) = delete;
  MatchThreeBoard& operator=(const MatchThreeBoard&) = delete;

  // ---- set in the scene or by the level controller
  std::shared_ptr<MatchThreeGameSetting> Setting;
  BoardTemplates Res;
  std::shared_ptr<Levels::PuzzleBlockSettings> BlockSetting;
  // Makes the game state object of each state when the board is initialised; a state without one
  // gets a node that does nothing.
  StateNodeFactory stateFactory;

  // ---- the mechanics the board owns. Each is made with the board; Create makes a new travel
  // chain for the level and ApplyLoadedLevel a new damage queue, generator and hint search.
  std::unique_ptr<BlockDamageHandler> clearHandler;
  std::unique_ptr<PowerTileHandler> powrTileHandler;
  BoardDifficulty difficultyBoard{*this};
  DifficultyHandler difficultyHandler{difficultyBoard};
  std::unique_ptr<BoardGenerator> blockGenerator;
  std::unique_ptr<BlockTravelController> travelController;
  std::unique_ptr<LevelHintHandler> hintHandler;
  // Swap controllers for the swaps that do not come from the player's drag; the handed-out ones
  // run in the board's update, through the per-frame copy swapUpdate.
  Utilities::Pool<std::shared_ptr<BlockSwapController>> swapPool;
  std::vector<std::shared_ptr<BlockSwapController>> swapUpdate;

  // ---- the board's parts, one owner each: read them through the names below, change them
  // through the part's member functions.
  BoardGrids grids;
  BoardRefill refill;
  BoardTurn turn;

  // ---- grids and layers (grids)
  const int32_t& gridX = grids.gridX();
  const int32_t& gridY = grids.gridY();
  const Grid2D<Engine::Ref<MatchBaseBlock>>& ChildGrid = grids.ChildGrid();
  const Grid2D<Engine::Ref<MatchBaseBlock>>& CoverGrid = grids.CoverGrid();
  const Grid2D<Engine::Ref<MatchThreeBlock>>& BlockGrid = grids.BlockGrid();
  const Grid2D<Engine::Ref<MatchBaseBlock>>& BackGrid = grids.BackGrid();
  const Grid2D<std::shared_ptr<BlockObjectLinked>>& HiddenGrid = grids.HiddenGrid();
  const Grid2D<std::shared_ptr<FenceBlock>>& FenceGrid = grids.FenceGrid();
  const std::vector<std::shared_ptr<FenceBlock>>& FenceBlocks = grids.FenceBlocks();
  const Grid2D<GridProperties>& propertiesGrid = grids.propertiesGrid();
  const Grid2D<bool>& BlockGridHitRecord = grids.BlockGridHitRecord();
  const Grid2D<int32_t>& scoreGrid = grids.scoreGrid();
  const Grid2D<int32_t>& timeGrid = grids.timeGrid();
  const Grid2D<int32_t>& coinGrid = grids.coinGrid();
  const Grid2D<bool>& CollectGrid = grids.CollectGrid();
  Engine::Ref<Engine::GameObject> middleParent;
  Engine::Ref<Engine::GameObject> childParent;
  Engine::Ref<Engine::GameObject> coverParent;
  Engine::Ref<Engine::GameObject> puzzleWellParent;
  Engine::Ref<Engine::GameObject> unmaskParent;
  Engine::Ref<Engine::GameObject> gridPropParent;
  Engine::Ref<Engine::GameObject> fenceParent;
  std::vector<Engine::Ref<Engine::GameObject>> PropEffects;
  // The tile map that draws the tile chunks' cells; set by the level, absent in bare boards.
  Engine::Ref<TilemapController> tileMap;
  std::map<ELayerZ, Engine::Ref<Engine::GameObject>> LayerRoots;

  // ---- board fields
  // The level controller, bound once by Initialize; its answers come through Game().
  Engine::Ref<Engine::Component> matchGame;
  // ---- turn state (turn)
  const std::vector<std::pair<int32_t, int32_t>>& ReservedTargets = turn.ReservedTargets();
  const std::vector<std::pair<int32_t, int32_t>>& ReservedDebug = turn.ReservedDebug();
  const int32_t& indexReserved = turn.indexReserved();
  const bool& IsHoldUseSpellbookCharge = turn.IsHoldUseSpellbookCharge();
  const GameResult& gameResult = turn.gameResult();
  const MatchThreeState& reservedState = turn.reservedState();
  const float& inactivityTimer = turn.inactivityTimer();
  const std::vector<TargetInfo>& targettedList = turn.targettedList();
  const int32_t& PowerTileChargePoints = turn.PowerTileChargePoints();
  const float& PowerTileChargeMultiplier = turn.PowerTileChargeMultiplier();
  // The hint of the last search; nothing when the board has no move.
  const std::optional<HintData>& worstHint = turn.worstHint();
  // ---- refill state (refill)
  const std::vector<PuzzlePiece>& victoryDropPieces = refill.victoryDropPieces();
  const int32_t& perMove = refill.perMove();
  const std::vector<EColorType>& sporeList = refill.sporeList();
  const std::vector<int32_t>& numBlocksGenerated = refill.numBlocksGenerated();
  const std::vector<Engine::Ref<MatchThreeBlock>>& fallingBlocks = refill.fallingBlocks();
  std::shared_ptr<LevelData> activeLevel;
  TimedTaskList timedTasks;
  std::deque<ScheduledCallback> ScheduleTask;
  // The objects moving over the board now; the round does not end while any is listed.
  std::vector<IDynamicObject*> dynamicObjects;
  System::Event<float> RaningbowBombChargeListener;
  System::Event<int32_t> SpellbookCollectListener;
  System::Event<> onApplyLoadedLevel;
  // Told of every piece a spawner places: the piece, its cell and when it shows.
  System::Event<const PuzzlePiece&, const TileCoordinate&, float> BlockSpawnedLisntener;
  int32_t maxTryBuildBoard = 10;
  // The live log cars; a cleared regular tile goes to the first that takes it.
  LogCarList logcars;
  // The score table on the board's object, taken when a level is created; none scores nothing.
  Engine::Ref<ScoreData> scoreData_;

  // Lower runs first: the board updates before the level controller.
  static constexpr int BoardUpdateOrder = -100;
  int UpdateOrder() const override { return BoardUpdateOrder; }

  // Empty grids of the size (no blocks made).
  void ResizeGrids(int32_t width, int32_t height);

  // ---- look-ups, stores and removals
  bool isRangeGrid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY; }
  // Inline: the falls, the match checks and the tiles' own checks ask for cells many times a frame.
  MatchThreeBlock* GetBlock(int32_t x, int32_t y) const {
    const Grid2D<Engine::Ref<MatchThreeBlock>>& cells = grids.BlockGrid();
    return cells.Contains(x, y) ? cells(x, y).get() : nullptr;
  }
  MatchThreeBlock* GetBlock(const TileCoordinate& cell) const { return GetBlock(cell.x(), cell.y()); }
  MatchThreeBlock* GetBlock(const TileCoordinate* cell) const { return cell ? GetBlock(*cell) : nullptr; }
  MatchBaseBlock* GetBackBlock(int32_t x, int32_t y) const {
    const Grid2D<Engine::Ref<MatchBaseBlock>>& cells = grids.BackGrid();
    return cells.Contains(x, y) ? cells(x, y).get() : nullptr;
  }
  MatchBaseBlock* GetBackBlock(const TileCoordinate& cell) const { return GetBackBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetCoverBlock(int32_t x, int32_t y) const {
    const Grid2D<Engine::Ref<MatchBaseBlock>>& cells = grids.CoverGrid();
    return cells.Contains(x, y) ? cells(x, y).get() : nullptr;
  }
  MatchBaseBlock* GetCoverBlock(const TileCoordinate& cell) const { return GetCoverBlock(cell.x(), cell.y()); }
  MatchBaseBlock* GetChildBlock(int32_t x, int32_t y) const {
    const Grid2D<Engine::Ref<MatchBaseBlock>>& cells = grids.ChildGrid();
    return cells.Contains(x, y) ? cells(x, y).get() : nullptr;
  }
  MatchBaseBlock* GetChildBlock(const TileCoordinate& cell) const { return GetChildBlock(cell.x(), cell.y()); }
  BlockObjectLinked* GetHiddenBlock(int32_t x, int32_t y) const;
  BlockObjectLinked* GetHiddenBlock(const TileCoordinate& cell) const { return GetHiddenBlock(cell.x(), cell.y()); }
  // Every mid block, x outer, y inner.
  std::vector<MatchThreeBlock*> BlockGridAll() const;
  // The same blocks in the same order, without a list: for the checks run after every move.
  template <typename Visit>
  void ForEachBlock(Visit&& visit) const {
    for (int32_t x = 0; x < BlockGrid.Width(); ++x)
      for (int32_t y = 0; y < BlockGrid.Height(); ++y)
        if (MatchThreeBlock* b = BlockGrid(x, y).get()) visit(b);
  }
  template <typename Pred>
  bool AnyBlock(Pred&& pred) const {
    for (int32_t x = 0; x < BlockGrid.Width(); ++x)
      for (int32_t y = 0; y < BlockGrid.Height(); ++y)
        if (const MatchThreeBlock* b = BlockGrid(x, y).get(); b != nullptr && pred(b)) return true;
    return false;
  }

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
  bool IsBlockDestroyable(const TileCoordinate& pos) const override { return IsBlockDestroyable(pos.x(), pos.y()); }
  bool IsBlockDestroyableByPowerTile(int32_t i, int32_t j) const;
  bool IsBlockDestroyableByPowerTile(const TileCoordinate& pos) const {
    return IsBlockDestroyableByPowerTile(pos.x(), pos.y());
  }
  bool IsFenceBlock(int32_t i, int32_t j) const;
  // A fence line stands between the two cells, whichever of them holds it.
  bool IsFenceBetween(const TileCoordinate& p1, const TileCoordinate& p2) const;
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
  int32_t DynamicObjects() const { return static_cast<int32_t>(dynamicObjects.size()); }
  int32_t GetCountDynamicObject(DynamicObjectKind kind) const;
  // Lists the object once; a missing one is ignored.
  void RegisterDyanmicObject(IDynamicObject* obj);
  void UnregisterDynamicObject(IDynamicObject* obj);

  // The level controller's answers (IMatchThreeGame); null while none is bound or once it is gone.
  IMatchThreeGame* Game() const;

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
  // Advances the swaps in flight (the handed-out items of swapPool) by the frame time.
  void UpdateSwaps(float deltaTime);
  // Tells a clock that skips frames when the board next needs one (fast-forward play-outs).
  void RequestFrames() const;
  // Gives a swap controller back to swapPool, cleared; one that is not handed out is ignored.
  void FlagFreeSwap(BlockSwapController& controller);
  // The hint search on the live board; true with the weakest move in hint.
  bool FindHint(HintData& hint);
  // The hint search made the turn's worst hint (none without a move); true when there is one.
  bool RefreshWorstHint();
  void UpdateTasks(float deltaTime);
  void AddTimedTask(TaskInfoPtr info);
  void AddScheduleTask(ScheduledCallback callback, const std::string& log = {});
  // Takes every scheduled callback out of the queue and calls them in order; callbacks scheduled
  // meanwhile wait for the next idle.
  void RunScheduleTasks();
  bool TryGetReservedPos(std::pair<int32_t, int32_t>& pos);
  void ExecuteClearBlocks() override;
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
  // The hit on the cell's cover; true when the hit ends there.
  bool OnDamageOnCoverGrid(int32_t x, int32_t y, const std::shared_ptr<KeyId>& keyId, float delayTime);
  // Only a power-tile destroyer hits the fence; true when the fence broke.
  bool OnDamageOnFenceGrid(const TileCoordinate* pos, const ClearBlockParam& param);
  // The hit on a mid block and on what lies below and beside it.
  void OnDamageOnBlockGrid(MatchThreeBlock* block, const ClearBlockParam& param);
  // The hit on a block that is turning into another kind: its content is consumed as Transformed.
  void OnDamageOnReservedAlter(MatchThreeBlock* block, const ClearBlockParam& param);
  // The back block and, once it breaks, the hidden group object beneath it.
  void OnDamageOnBackBlock(DamageType type, MatchBaseBlock* backBlock, const ClearBlockParam& param,
                           bool suppressDefaultSound);
  // A broken block passes the hit to its four neighbours (left, right, below, above).
  void OnDamageNextTo(const MatchThreeBlock* src, const std::shared_ptr<KeyId>& key, float delayTime,
                      EBlockType destroyerType);
  void AttemptDamageNextTo(int32_t x, int32_t y, const MatchThreeBlock* src, const std::shared_ptr<KeyId>& key,
                           float delayTime);
  // Carries a spreading back block of the key's group into the damaged block's cell.
  void OnDamageOnRelevants(MatchThreeBlock* block, const ClearBlockParam& param);
  bool IsMarkedCollectBlock(const TileCoordinate& pos) const;

  // ---- line and area clears (MatchThreeBoardClears.cpp)
  // Column x (row y the source) and row y (column x the source). Each cell's delay grows with its
  // distance from the source when isBothDir is set, else with its index from row or column 0.
  void ClearVertical(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime, float intervalTime,
                     bool isBothDir);
  void ClearHorizontal(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime, float intervalTime,
                       bool isBothDir);
  // The line and extraLine lines on each side, one interval later per step away.
  void ClearVerticalMulti(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, int32_t extraLine, float delayTime,
                          float intervalTime, bool isExecuteClear);
  void ClearHorizontalMulti(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, int32_t extraLine,
                            float delayTime, float intervalTime, bool isExecuteClear);
  // One-way sweeps from startPint to the board's edge.
  void ClearCustomVertical_UP(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x, int32_t y,
                              float delayTime, float intervalTime, bool isBothDir);
  void ClearCustomVertical_Down(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x, int32_t y,
                                float delayTime, float intervalTime, bool isBothDir);
  void ClearCustomHorizontal_Left(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x, int32_t y,
                                  float delayTime, float intervalTime, bool isBothDir);
  void ClearCustomHorizontal_Right(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x, int32_t y,
                                   float delayTime, float intervalTime, bool isBothDir);
  // The log car's sweep from its cell, in the direction of its tag.
  void DestroyLogCar(int32_t x, int32_t y, const BlockObject* blockObject);
  // The blast around a firing homing bomb's own cell, before it flies off.
  void ClearSingleHomingBomb(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                             EBlockType destroyType);
  void ClearBigHomingBomb(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                          EBlockType destroyType);
  // The area pattern of effectType around the block; nothing without a pattern or an effect row.
  void ClearTiles(EPowerTileEffectType effectType, ParticleEffectType particleEffect, MatchThreeBlock* block,
                  const std::shared_ptr<KeyIdPowerTile>& key, bool includeCenter, float delayTimeDriven);
  void ResetRuningClearBlocks();

  // ---- power tiles made by matches and the match board (MatchThreeBoardMatches.cpp)
  // The board's match detection; made when a level is applied.
  std::unique_ptr<MatchLogicHandler> matchLogicHandler;
  // Replaces the match logic handler with a fresh one, its logics registered.
  MatchLogicHandler& CreateMatchLogicHandler();
  // Reserves the mid block at spawnPos to turn into the power tile of the match's shape and reports
  // the making; false when the shape makes none or a stronger power tile stands on the cell. The
  // delay is not used.
  bool GeneratePowerMove(PowerMove pMove, const TileCoordinate& spawnPos, float delayTime) override;
  // The power-tile handler fires the described power tile now, or queues it for its next pass.
  void ExecutePowerTile(const std::shared_ptr<KeyIdPowerTile>& info);
  void PendingPowerTile(const std::shared_ptr<KeyIdPowerTile>& info);
  // Queues the clear of every flower of the colour; one spore basket less may drop this move.
  void RemoveAllMushrooms(EColorType colorType);
  // What match detection asks of the board (IMatchBoard); IsBlockDestroyable and
  // ExecuteClearBlocks above serve as they are.
  void ReadMatchGrid(MatchGrid& grid) const override;
  bool ReadMatchKeys(MatchGrid& grid) const override;
  void ResetDelayedClear(const TileCoordinate& cell) override;
  void PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay,
                         EBlockType destroyer, EColorType affectedColor, ParticleEffectType effect,
                         bool suppressSound) override;
  float PowerUpMergeTime() const override;
  void MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate& spawn, const std::shared_ptr<KeyId>& key,
                          float mergeTime) override;
  void SetCollectBlock(const TileCoordinate& pos, bool flag) override;
  void AddCollectScore(const TileCoordinate& spawn, int32_t count) override;
  void HidePowerTileUntilMerged(const TileCoordinate& spawn, float mergeTime) override;
  void TopUpChargeOnLastMove() override;

  // ---- board counts (MatchThreeBoardCounts.cpp)
  // The level's play counts: cleared blocks, and the blocks on the board at the last recount.
  MatchThreeStatistics statistics;
  // Blocks per type at the start of the level: copied only by a recount that asks for it.
  MatchThreeStatistics::TypeCounts originalBlockTypeCount{};
  int32_t GetClearedBlockCount(const PuzzlePiece& piece, bool includeTargetted) const;
  // The goal of the active objective of the type less the piece's cleared count; 0 when no
  // objective of the type is active.
  int32_t GetRemainBlockCount(EUIObjectiveTypes otype, const PuzzlePiece& piece) const;
  // The boss's health from its victory condition, never below 0; (0, 0) and false without a boss.
  bool TryGetBossHealth(int32_t& curr, int32_t& max) const;
  int32_t GetGridTotalScore() const;
  int32_t GetGridTotalCoin() const;
  // Recounts the blocks on the board and the spore list, and resets the per-move basket count.
  void RefreshBlockTypeCount(bool isSaveOrigin);

  // ---- falling and refill (MatchThreeBoardFalling.cpp)
  // The board's count table [block type, colour], filled by GetBlockCounts.
  Grid2D<int32_t> colorCounts{static_cast<int32_t>(EBlockType::Count), static_cast<int32_t>(EColorType::Count)};
  // Zeroes counts and counts every matchable mid block without a front piece at [effective type,
  // effective colour] (just-generated tiles only when asked). Returns the highest count of
  // targetBlock (of every type for None) and gives its colour, the first found on a tie (types,
  // then colours, ascending); 0 and None when nothing is counted.
  int32_t GetBlockCounts(Grid2D<int32_t>& counts, EColorType& colorType, bool includeJustGenerated,
                         EBlockType targetBlock) const;
  // The pre-fall step: every tile that can fall is moved to its new cell with its fall path, the
  // spawner cells drop new tiles in, and the fall timing is set. The new tiles are appended to
  // newDropBlocks, which is returned.
  std::vector<MatchThreeBlock*>& PrefallingBlocks(float endLevelSpeedMultiplier,
                                                  std::vector<MatchThreeBlock*>& newDropBlocks);
  // Fill one cleared cell from straight above (through gaps) or from a side column above.
  bool LookUpForBlock(int32_t x, int32_t y);
  bool LookLeftAndRightForBlock(int32_t x, int32_t y);
  // The same searches without changing anything.
  bool IsLookUpForBlock(int32_t x, int32_t y) const;
  bool IsLookLeftAndRightForBlock(int32_t x, int32_t y) const;
  // Some cleared cell can still be filled.
  bool hasBlocksSpawnFalling() const;
  // A new regular tile drops into the spawner cell, queued above the ones dropped before it.
  void DropRandomBlock(int32_t x, int32_t y);
  // Two tiles exchange cells; with optionFallPosition the one that is not cleared falls to its
  // new cell. Two cleared tiles with fall handling are refused (logged, false).
  bool SwapBlockObject(MatchThreeBlock* a, MatchThreeBlock* b, bool optionFallPosition);
  // Two tiles exchange cells without any fall handling (the two tiles of a player's swap).
  void SwapTravelBlocks(MatchThreeBlock* src, MatchThreeBlock* dest);
  // Gives the new tiles of a refill their pieces through the generator; empties the list.
  void GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks);
  // Queue a piece for the next refills, or forget every queued piece.
  void AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount);
  void ClearForcedBlock();
  // Every tile's stuck data back to none.
  void ClearBlocksForCheckMatches();
  // Fill tests.
  int32_t LocateBottomClearedBlockY(int32_t i, int32_t topRow) const;
  bool IsBoardFillByFinalBlock(int32_t i, int32_t j) const;
  bool IsBlockedByWall(int32_t i, int32_t y) const;
  // A regular tile's colour from the generator; Blue for a level without regular rates.
  EColorType DrawRegularColor();

  // ---- touch input (MatchThreeBoardInput.cpp)
  // The phase of the last touch handled; a release counts only after a press or a drag.
  Engine::TouchPhase lastPhase = Engine::TouchPhase::Ended;
  // A pressed tile the level does not let the player move now; a drag from it is refused.
  Engine::Ref<MatchThreeBlock> refusedStart;
  bool refusedThisTouch = false;
  // Answers a refused drag once: the two tiles nod (the game's RefuseMove) and the drag ends.
  void RefuseDrag(MatchThreeBlock* from, MatchThreeBlock* towards);
  // One touch from the input component: its phase and the cell under it, possibly off the grid.
  void OnTouchEvent(Engine::TouchPhase phase, int32_t x, int32_t y);
  // The steps of a touch; each acts only on a mid tile.
  void OnTouchDown(MatchBaseBlock* value);
  void OnTouchEnter(MatchBaseBlock* value);
  void OnTouchOver(MatchBaseBlock* value);
  void OnTouchUp(MatchBaseBlock* value);
  void OnBoosterTouchUp(MatchBaseBlock* value);
  // Throws the power-ups onto shuffled tiles fit for them; nothing for an empty list.
  void DeployPowerUps(const std::vector<EBlockType>& powerups);
  void clearDebugObjects();

  // ---- level build and reshuffle check (MatchThreeBoardBuild.cpp)
  // Builds the starting tiles from the active level, again while a build leaves no move, up to
  // maxTryBuildBoard tries; then one more build stands whatever it gives.
  void GenerateLevelBlocks(int32_t noMatchGridTry);
  // One build; true when the built board has a move (worstHint set).
  bool BuildLevelBlocks(int32_t tryCnt, bool softColorMatch);
  // One build with try number 1; its result is not used.
  void ResetBoardBuild();
  // Whether dealing the shufflable tiles out anew can give the player a match at all.
  bool ReshufflePossible();

  // ---- after a block breaks (MatchThreeBoardEffects.cpp)
  // True when an objective flew from the cell.
  bool OnDetonatAnimation(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  bool CheckFlyingObjective(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime);
  // The broken obstacle's after-effect: notes, bees, honey, a pie, a new power tile, and so on.
  void OnPostDestroyEffect(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) override;
  void DisableAllBlock(EBlockType blockType);
  void DestroyMysteryFlower(int32_t x, int32_t y, EBlockType eblockType, int32_t level);
  // The tutorial's placement of a block (BoardSpawner::SpawnBlock).
  bool SpawnBlock(const TileCoordinate& cell, EBlockType btype, EColorType ctype, float delayTime);
  // The spawn effect of a placed piece; the board listens to its own spawns.
  void OnSpawnedBlock(const PuzzlePiece& piece, const TileCoordinate& tilePos, float delayTime);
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
  // A task of the fades of merged power tiles: one that no list holds any more is written over.
  TaskInfoPtr FadeTask(const TileCoordinate& cell, float delay, TaskInfo::TimedTask callback);
  std::vector<TaskInfoPtr> fadeTasks_;

  // damage over the layers
  bool HasSpawnTask(const TileCoordinate& cell) const;
  // line and area clears
  // A one-way sweep from startPint to the board's edge along a column (vertical) or a row.
  void ClearSweep(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t step, bool vertical, int32_t x,
                  int32_t y, float delayTime, float intervalTime, bool isBothDir);
  // Column x (vertical) or row y, timed as ClearVertical and ClearHorizontal say.
  void ClearLine(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime, float intervalTime,
                 bool isBothDir, bool vertical);
  void ClearLineCell(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float t, EBlockType destroyer,
                     EColorType affectedColor);
  void ClearHomingBombArea(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                           EBlockType destroyType, EPowerTileEffectType pattern, bool isFlashTwice);
  // The fence at the cell takes a power-tile hit at once, outside the queue.
  void HitFenceNow(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float t, EBlockType destroyer);
  // falling and refill
  // The row of the tile that would fill (x, y) from straight above, or nothing.
  std::optional<int32_t> FindSourceAbove(int32_t x, int32_t y) const;
  // The cell of the tile that would slide into (x, y) from a side column, or nothing.
  std::optional<TileCoordinate> FindSourceBeside(int32_t x, int32_t y) const;
  // A regular colour of the level's rates, Blue when it has none.
  EColorType FallbackRegularColor() const;
  // level build
  void BuildPathGroups(const LevelData& level);
  void BuildTileChunks(const LevelData& level);
  void BuildGroupMembers();
  void BuildChildBlocks(const LevelData& level);
  // Draws a colour for a tile the fill left uncoloured; false when every colour completes a line.
  bool ColourLeftoverTile(MatchThreeBlock& block, int32_t x, int32_t y, bool softColorMatch);
  bool CompletesLine(int32_t x, int32_t y, EColorType color) const;
  // One direction of the reshuffle check: rows when byRows, else columns.
  bool ReshuffleScan(bool byRows) const;

  bool stateEntered_ = false;
  // Game()'s answer and the controller it was found for.
  mutable Engine::Ref<Engine::Component> gameOf_;
  mutable IMatchThreeGame* game_ = nullptr;
};

}  // namespace Harrowind::TQV::MatchThree
