#pragma once
// A board of plain cells for match detection, drawn from text, that records what the match logics
// ask of it: clears, merges, power tiles made. It stands in for the live board in tests and
// benchmarks. Text rows are given top row first: letters a to f are regular tiles of six colours,
// A to F the same colours of another matchable kind (hour glasses), '#' a power tile and '.' a
// cell nothing can match with.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/matching/IMatchBoard.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

class GridMatchBoard : public IMatchBoard {
 public:
  struct Clear {
    TileCoordinate cell;
    int32_t keyId = 0;
    EBlockType destroyer = EBlockType::None;
    ParticleEffectType effect = ParticleEffectType::ParticleEffect_None;
    bool merged = false;
  };
  struct Made {
    PowerMove move = PowerMove::None;
    TileCoordinate spawn;
  };

  MatchGrid cells;
  float mergeTime = 0.3f;
  // Whether GeneratePowerMove succeeds for a move other than None.
  bool generateSucceeds = true;

  std::vector<Clear> pending;
  std::vector<Clear> cleared;
  std::vector<Made> made;
  std::vector<TileCoordinate> collected;
  int32_t executeCount = 0;
  int32_t topUpCount = 0;
  int32_t collectScore = 0;

  explicit GridMatchBoard(const std::vector<std::string>& rowsTopFirst);
  GridMatchBoard(int32_t width, int32_t height) { cells.Reset(width, height); }

  // Puts the two blocks of the last swap on these cells.
  void SetSwap(Vector2Int first, Vector2Int second);
  void SetFront(int32_t x, int32_t y) { cells.At(x, y).hasFront = true; }
  // Forgets every recorded call.
  void ClearRecords();

  void ReadMatchGrid(MatchGrid& grid) const override { grid = cells; }
  void ResetDelayedClear(const TileCoordinate& cell) override { cells.At(cell.x(), cell.y()).delayedClear = false; }
  bool IsBlockDestroyable(const TileCoordinate& cell) const override;
  void PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay,
                         EBlockType destroyer, EColorType affectedColor, ParticleEffectType effect,
                         bool suppressSound) override;
  // Performs the queued clears: the cells are left empty (no kind, nothing to match or destroy).
  void ExecuteClearBlocks() override;
  float PowerUpMergeTime() const override { return mergeTime; }
  void MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate& spawn, const std::shared_ptr<KeyId>& key,
                          float mergeTime) override;
  void SetCollectBlock(const TileCoordinate& cell, bool flag) override;
  void AddCollectScore(const TileCoordinate& spawn, int32_t count) override;
  bool GeneratePowerMove(PowerMove move, const TileCoordinate& spawn, float delay) override;
  void HidePowerTileUntilMerged(const TileCoordinate&, float) override {}
  void TopUpChargeOnLastMove() override { ++topUpCount; }
};

}  // namespace Harrowind::TQV::MatchThree
