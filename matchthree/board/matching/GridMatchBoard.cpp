/*
 * Builds a board from text and answers the match logic's requests by writing them down, so a test
 * can read what was asked. Clears and merges queue in pending and leave the cells alone;
 * ExecuteClearBlocks then empties the cells and moves the entries to cleared. Power tiles, collect
 * marks and scores go straight into their own records.
 */
#include "matchthree/board/matching/GridMatchBoard.h"

#include <stdexcept>

#include "matchthree/board/matching/PowerMoveTable.h"

namespace Harrowind::TQV::MatchThree {

// The first text row becomes the highest y: with three rows, row 0 lands on y = 2 and row 2 on y =
// 0. No rows give a 0 by 0 board. Every row must be as long as the first, and MatchGrid::Reset
// throws for sides above MaxSide.
GridMatchBoard::GridMatchBoard(const std::vector<std::string>& rowsTopFirst) {
  const auto height = static_cast<int32_t>(rowsTopFirst.size());
  const auto width = height ? static_cast<int32_t>(rowsTopFirst.front().size()) : 0;
  cells.Reset(width, height);
  for (int32_t row = 0; row < height; ++row) {
    const std::string& text = rowsTopFirst[static_cast<size_t>(row)];
    if (static_cast<int32_t>(text.size()) != width) throw std::invalid_argument("GridMatchBoard: ragged rows");
    const int32_t y = height - 1 - row;
    for (int32_t x = 0; x < width; ++x) {
      MatchCell& c = cells.At(x, y);
      const char ch = text[static_cast<size_t>(x)];
      c.present = true;
      if (ch >= 'a' && ch <= 'f') {
        c.block = EBlockType::RegularTile;
        // The letter's offset is used as the enum value, so 'c' gives 2; the order of EColorType's
        // values decides the colour.
        c.color = static_cast<EColorType>(ch - 'a');
        c.allowedToMatch = true;
      } else if (ch >= 'A' && ch <= 'F') {
        c.block = EBlockType::HourGlass;
        c.color = static_cast<EColorType>(ch - 'A');
        c.allowedToMatch = true;
      } else if (ch == '#') {
        c.block = EBlockType::PowerTileHorizontal;
        c.powerTile = true;
        c.allowedToMatch = true;
      } else {
        // Any other character ends here, not just '.'. The cell is still present but has no kind,
        // so IsBlockDestroyable answers false.
        c.block = EBlockType::None;
      }
    }
  }
}

// The cells are not checked against the board; MatchChunk::GetBestNode tests that itself and looks
// at them only while travelFull is set.
void GridMatchBoard::SetSwap(Vector2Int first, Vector2Int second) {
  cells.travelFull = true;
  cells.swapFirst = first;
  cells.swapSecond = second;
}

// Clears still pending are dropped without being performed; the cells and the swap stay as they
// are.
void GridMatchBoard::ClearRecords() {
  pending.clear();
  cleared.clear();
  made.clear();
  collected.clear();
  executeCount = topUpCount = collectScore = 0;
}

bool GridMatchBoard::IsBlockDestroyable(const TileCoordinate& cell) const {
  return cells.Contains(cell.x(), cell.y()) && cells.At(cell.x(), cell.y()).present &&
         cells.At(cell.x(), cell.y()).block != EBlockType::None;
}

// A null key is recorded as id 0, the same as a key whose id is 0.
void GridMatchBoard::PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float,
                                       EBlockType destroyer, EColorType, ParticleEffectType effect, bool) {
  pending.push_back({cell, key ? key->id : 0, destroyer, effect, false});
}

void GridMatchBoard::ExecuteClearBlocks() {
  // Counts calls, so a call with an empty queue counts too.
  ++executeCount;
  for (const Clear& c : pending) {
    MatchCell& cell = cells.At(c.cell.x(), c.cell.y());
    cell.allowedToMatch = false;
    cell.block = EBlockType::None;
    cleared.push_back(c);
  }
  pending.clear();
}

// The destroyer is the block's kind at the time of queueing, so this has to come before
// ExecuteClearBlocks sets that kind to None.
void GridMatchBoard::MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate&,
                                        const std::shared_ptr<KeyId>& key, float) {
  pending.push_back({cell, key ? key->id : 0, cells.At(cell.x(), cell.y()).block,
                     ParticleEffectType::ParticleEffect_None, true});
}

// Marks are only added: a false flag removes nothing, and a repeated cell is listed twice.
void GridMatchBoard::SetCollectBlock(const TileCoordinate& cell, bool flag) {
  if (flag) collected.push_back(cell);
}

void GridMatchBoard::AddCollectScore(const TileCoordinate&, int32_t count) { collectScore += count; }

// The spawn cell's present kind goes into the lookup, so clearing that cell first changes what is
// asked. A refused move leaves no entry in made.
bool GridMatchBoard::GeneratePowerMove(PowerMove move, const TileCoordinate& spawn, float) {
  if (!generateSucceeds) return false;
  if (!PowerMoveTable::Resolve(move, cells.At(spawn.x(), spawn.y()).block)) return false;
  made.push_back({move, spawn});
  return true;
}

}  // namespace Harrowind::TQV::MatchThree
