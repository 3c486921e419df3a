#pragma once
// What the board asks of the board mechanics above it: the damage queue, the power-tile handler,
// the new-tile generator, the travel chain of the player's drag and the level-build support (the
// colour fill of a new level and the hint search). The mechanics make them for the board when a
// level is applied (InstallBoardMechanics); a board without one skips that work, which is how the
// board's own tests run.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/board/HintData.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;
class BlockObjectLinked;
class KeyIdPowerTile;
class LevelData;
class MatchBaseBlock;
class MatchThreeBlock;

// One clear request. The damage handler pools them: a queued record is the queue's until its pass
// ends; one taken with RequestNewParam goes back with ReturnParam.
struct ClearBlockParam {
  std::shared_ptr<KeyId> keyId;
  TileCoordinate pos;
  float delayTime = 0.0f;
  EBlockType destroyerType = EBlockType::RegularTile;
  EColorType affectedColor = EColorType::None;
  ParticleEffectType effectType = ParticleEffectType::ParticleEffect_Destroyed;
  bool suppressDefaultSound = false;
  bool isNoExtraCharge = false;

  int32_t x() const { return pos.x(); }
  int32_t y() const { return pos.y(); }

  ClearBlockParam& SetParam(const TileCoordinate& cell, std::shared_ptr<KeyId> key, float delay,
                            EBlockType destroyer, EColorType affected, ParticleEffectType effect,
                            bool suppressSound) {
    pos = cell;
    keyId = std::move(key);
    delayTime = delay;
    destroyerType = destroyer;
    affectedColor = affected;
    effectType = effect;
    suppressDefaultSound = suppressSound;
    return *this;
  }
  // Every field but the cell back to its default.
  void Cleanup() {
    const TileCoordinate keep = pos;
    *this = ClearBlockParam{};
    pos = keep;
  }
};

// The board's queue of clear requests, performed in passes sorted by delay, one hit per cell per
// pass.
class IBlockDamageHandler {
 public:
  virtual ~IBlockDamageHandler() = default;
  virtual ClearBlockParam& PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& key,
                                             float delayTime, EBlockType destroyerType, EColorType affectedColor,
                                             ParticleEffectType effectType, bool suppressDefaultSound) = 0;
  // A blank record that is not queued, for a request handed straight to one board operation.
  virtual ClearBlockParam& RequestNewParam() = 0;
  virtual void ReturnParam(ClearBlockParam& param) = 0;
  virtual void ExecuteClearBlocks() = 0;
  virtual void ResetRuningClearBlocks() = 0;
  virtual int32_t PendingCount() const = 0;
  virtual bool IsExist(const TileCoordinate& pos) const = 0;
};

// Fires power tiles: at once, or queued for the handler's next pass.
class IPowerTileHandler {
 public:
  virtual ~IPowerTileHandler() = default;
  virtual void ExecutePowerTile(const std::shared_ptr<KeyIdPowerTile>& info) = 0;
  virtual void PendingPowerTile(const std::shared_ptr<KeyIdPowerTile>& info) = 0;
  virtual void ExecutePendingPowerTiles() = 0;
  virtual bool IsPendingPowerTile(const TileCoordinate& cell) const = 0;
  // A broken power tile queued to fire.
  virtual void AddPendingPowerTile(MatchThreeBlock& block, float delayTime, bool isNoExtraCharge) = 0;
};

// The level's new-tile generator and the refill's generation step with its forced pieces.
class IBoardGenerator {
 public:
  virtual ~IBoardGenerator() = default;
  virtual EColorType RandomColor(EBlockType blockType, bool isConsiderMinimum) = 0;
  // Nothing for a kind without rates.
  virtual const std::vector<EColorType>* GetColorTypes(EBlockType blockType) const = 0;
  // Gives the new tiles of a refill their pieces; empties the list.
  virtual void GenerateBlocks(std::vector<MatchThreeBlock*>& newBlocks) = 0;
  virtual void AddForcedBlock(const PuzzlePiece& forcePiece, bool isAddSuffleCount) = 0;
  virtual void ClearForcedBlock() = 0;
  virtual int32_t ForcedBlockCount() const = 0;
};

// The chain of cells the player drags across; with the default travel distance of 2, a swap.
class IBlockTravelController {
 public:
  virtual ~IBlockTravelController() = default;
  virtual int32_t dragCount() const = 0;
  // A tap ends the chain by its count alone: the first pick stays readable for the double tap.
  virtual void SetDragCount(int32_t count) = 0;
  // The chain's cell i; null when empty or past the chain's array.
  virtual MatchThreeBlock* travelBlock(int32_t i) const = 0;
  virtual bool IsFull() const = 0;
  virtual void ClearTravelBlocks() = 0;
  virtual bool TrySetTravelBlock(int32_t idx, MatchThreeBlock* block) = 0;
  // The neighbour of the chain's first cell toward (x, y) along the drag's main axis.
  virtual bool GetMovePos(int32_t x, int32_t y, TileCoordinate& movePos) const = 0;
  // The finger entered the block; true when the drag is complete and the move should resolve.
  virtual bool CheckDestination(MatchThreeBlock* block, int32_t travelDistance) = 0;
  // The fall takes the block out of the chain.
  virtual void Remove(const MatchThreeBlock* block) = 0;
};

// The level build's support from the mechanics: the colour fill of a new level, the search for a
// move on the live board, and the cell objects of tile chunks and containers.
class ILevelBuildSupport {
 public:
  virtual ~ILevelBuildSupport() = default;
  // The level's mid-layer pieces [x, y], every uncoloured cell of a coloured kind given a colour
  // that starts no connected group of three where it can; a fresh colouring on every call.
  virtual Grid2D<PuzzlePiece> ColourLevel(const LevelData& level) = 0;
  // Searches the live board; the hint, or nothing when the board has no move.
  virtual std::optional<HintData> FindHint() = 0;
  // A new plain group object for a member cell of a multi-cell piece; null gives a linked cell.
  virtual std::shared_ptr<BlockObjectLinked> CreateGroupMember(int32_t x, int32_t y, const PuzzlePiece& piece) {
    (void)x, (void)y, (void)piece;
    return nullptr;
  }
  // A new cell object for one cell of a tile chunk; null leaves the chunk ungrouped.
  virtual std::shared_ptr<BlockObjectLinked> CreateTileBlock(int32_t x, int32_t y, const PuzzlePiece& piece) {
    (void)x, (void)y, (void)piece;
    return nullptr;
  }
  virtual bool IsTileBlock(const BlockObject& cell) const {
    (void)cell;
    return false;
  }
  // Puts a child block into the container that owns a tile's cell object; false when that owner
  // is no container.
  virtual bool AddToContainer(BlockObject& owner, MatchBaseBlock& child) {
    (void)owner, (void)child;
    return false;
  }
};

}  // namespace Harrowind::TQV::MatchThree
