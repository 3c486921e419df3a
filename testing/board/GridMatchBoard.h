/*
 * Keeps one grid of cells that match logic reads as a copy, and turns the calls it makes back into
 * records a test can compare. Clears and merges both wait in pending; ExecuteClearBlocks then
 * empties their cells and moves the records to cleared. Nothing falls or refills afterwards, and a
 * power tile that is made is recorded without being placed on the grid. A test that wants a
 * further round edits the cells itself.
 */
#pragma once
// Test support: a board of plain cells for match detection, drawn in the test-board notation
// (TestBoardText.h), that records what the match logics ask of it: clears, merges, power tiles
// made. It stands in for the live board in tests and benchmarks.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "matchthree/board/matching/IMatchBoard.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/matching/PowerMoveTable.h"
#include "testing/board/TestBoardText.h"

namespace Harrowind::TQV::MatchThree {

class GridMatchBoard : public IMatchBoard {
 public:
  // Serves plain clears and merges alike. For a merge, merged is true, destroyer holds the kind of
  // the merging cell itself, and effect is None; keyId is 0 when the call came without a key.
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

  // Open to direct edits by a test, which show in the next ReadMatchGrid but not in copies already
  // taken.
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

  // Hands out a copy, so changes the caller makes to its grid do not reach the board;
  // ResetDelayedClear is the way to clear that flag here.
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

inline GridMatchBoard::GridMatchBoard(const std::vector<std::string>& rowsTopFirst) {
  const auto height = static_cast<int32_t>(rowsTopFirst.size());
  // An empty drawing has no front row to measure, so it gives a 0 by 0 board.
  const auto width = height ? static_cast<int32_t>(rowsTopFirst.front().size()) : 0;
  // The first row sets the width: rows of 5, 5 and 4 characters throw before the grid is sized.
  for (const std::string& row : rowsTopFirst)
    if (static_cast<int32_t>(row.size()) != width) throw std::invalid_argument("GridMatchBoard: ragged rows");
  cells.Reset(width, height);
  ForEachTextCell(rowsTopFirst, [&](int32_t x, int32_t y, const TextCell& t) {
    MatchCell& c = cells.At(x, y);
    c.present = t.present;
    c.block = t.block;
    c.color = t.color;
    c.powerTile = t.powerTile;
    // A power tile counts as matchable even if the notation does not mark it so.
    c.matchable = t.matchable || t.powerTile;
  });
}

// The swap stays on the grid until a test changes it; ClearRecords does not remove it.
inline void GridMatchBoard::SetSwap(Vector2Int first, Vector2Int second) {
  cells.travelFull = true;
  cells.swapFirst = first;
  cells.swapSecond = second;
}

// Also drops queued clears that were never executed. The grid, mergeTime and generateSucceeds are
// kept.
inline void GridMatchBoard::ClearRecords() {
  pending.clear();
  cleared.clear();
  made.clear();
  collected.clear();
  executeCount = topUpCount = collectScore = 0;
}

// The bounds check comes first, so any coordinate may be asked about. A queued cell still counts
// as destroyable until ExecuteClearBlocks sets its block to None.
inline bool GridMatchBoard::IsBlockDestroyable(const TileCoordinate& cell) const {
  return cells.Contains(cell.x(), cell.y()) && cells.At(cell.x(), cell.y()).present &&
         cells.At(cell.x(), cell.y()).block != EBlockType::None;
}

// Only queues the record and leaves the cell unchanged. Duplicates are kept: a cell queued twice
// appears twice in cleared.
inline void GridMatchBoard::PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float,
                                       EBlockType destroyer, EColorType, ParticleEffectType effect, bool) {
  pending.push_back({cell, key ? key->id : 0, destroyer, effect, false});
}

inline void GridMatchBoard::ExecuteClearBlocks() {
  // Counts the call even when nothing is queued.
  ++executeCount;
  for (const Clear& c : pending) {
    MatchCell& cell = cells.At(c.cell.x(), c.cell.y());
    // Only matchable and block change; present and color keep their values, so an emptied cell is
    // still part of the board.
    cell.matchable = false;
    cell.block = EBlockType::None;
    cleared.push_back(c);
  }
  // Emptied so that the next call does not perform and record the same clears again.
  pending.clear();
}

inline void GridMatchBoard::MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate&,
                                        const std::shared_ptr<KeyId>& key, float) {
  // The block kind is read now, because executing the clears will overwrite it with None. The
  // spawn cell is not recorded.
  pending.push_back({cell, key ? key->id : 0, cells.At(cell.x(), cell.y()).block,
                     ParticleEffectType::ParticleEffect_None, true});
}

// A false flag is ignored and does not take back an earlier entry.
inline void GridMatchBoard::SetCollectBlock(const TileCoordinate& cell, bool flag) {
  if (flag) collected.push_back(cell);
}

// Adds up over calls: counts of 3 and 4 leave 7 until ClearRecords.
inline void GridMatchBoard::AddCollectScore(const TileCoordinate&, int32_t count) { collectScore += count; }

inline bool GridMatchBoard::GeneratePowerMove(PowerMove move, const TileCoordinate& spawn, float) {
  if (!generateSucceeds) return false;
  // The move is checked against the block on the spawn cell at this moment, so clears executed
  // earlier can affect the outcome. A refused move leaves no record in made.
  if (!PowerMoveTable::Resolve(move, cells.At(spawn.x(), spawn.y()).block)) return false;
  made.push_back({move, spawn});
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
