#pragma once
// What match detection needs of the board beyond the cells it copies: queueing clears on the
// damage queue and performing them, the merge of matched tiles into a new power tile, the collect
// marks and the last-move charge top-up. The board implements it; tests and benchmarks use a
// plain grid.
#include <cstdint>
#include <memory>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "matchthree/board/matching/PowerMove.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

class MatchGrid;

class IMatchBoard {
 public:
  virtual ~IMatchBoard() = default;

  // Copies the size, every mid-layer cell and the last swap's cells (travel controller) into grid.
  virtual void ReadMatchGrid(MatchGrid& grid) const = 0;
  // Fills only the size, the last swap's cells and the free-cell keys with their scan
  // (FreeCells.h), leaving the cells blank, where the board has a way cheaper than copying the
  // cells: a check of a board at rest needs nothing more. False when it has none.
  virtual bool ReadMatchKeys(MatchGrid& grid) const {
    (void)grid;
    return false;
  }
  // Resets the delayed-clear flag of the mid-layer block at the cell.
  virtual void ResetDelayedClear(const TileCoordinate& cell) = 0;
  // Whether the mid-layer block at the cell may be destroyed now (false without one).
  virtual bool IsBlockDestroyable(const TileCoordinate& cell) const = 0;
  // Queues one clear request on the damage queue.
  virtual void PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay,
                                 EBlockType destroyer, EColorType affectedColor, ParticleEffectType effect,
                                 bool suppressSound) = 0;
  // Performs every queued clear request now.
  virtual void ExecuteClearBlocks() = 0;

  // Seconds the matched tiles take to fly into a new power tile.
  virtual float PowerUpMergeTime() const = 0;
  // The tile at cell merges into the power tile made at spawn: the merge effect from cell to spawn
  // over mergeTime with the block's kind and colour, a clear queued with the key (destroyer the
  // block's own kind, no destroy effect), the block hidden at once and its fade wait set to
  // mergeTime + 0.1 s.
  virtual void MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate& spawn,
                                  const std::shared_ptr<KeyId>& key, float mergeTime) = 0;
  virtual void SetCollectBlock(const TileCoordinate& cell, bool flag) = 0;
  // The scored-block effect at spawn for the match's open tiles, when the collect-objective event
  // is valid in the level.
  virtual void AddCollectScore(const TileCoordinate& spawn, int32_t count) = 0;
  // Gives the block at the spawn cell the power tile of the move; false when none is made.
  virtual bool GeneratePowerMove(PowerMove move, const TileCoordinate& spawn, float delay) = 0;
  // The new power tile is hidden now and shown again after mergeTime, when the tiles arrive.
  virtual void HidePowerTileUntilMerged(const TileCoordinate& spawn, float mergeTime) = 0;

  // After a matching swap: when one move is left in a move-limited level and the power-tile charge
  // stands at 75 % or more but below full, the missing points are added.
  virtual void TopUpChargeOnLastMove() = 0;
};

}  // namespace Harrowind::TQV::MatchThree
