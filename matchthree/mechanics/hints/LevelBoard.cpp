/*
 * Fills a level's uncoloured cells one by one, trying shuffled colours against what is already on
 * the copy. The constructor copies the pieces in, Makeup asks RecursiveCount how large a group
 * each trial colour would form, and Pieces hands out the result. Each choice depends on the cells
 * filled before it, because later uncoloured cells still hold None.
 */
#include "matchthree/mechanics/hints/LevelBoard.h"

#include <algorithm>

#include "foundation/data/Facade.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

std::string TileInfo::ToString() const {
  return System::Format("{0} {1} | {2}| {3}", TileCoordinate::ToString(), piece.blockType, piece.colorType,
                        piece.number);
}

LevelBoard::LevelBoard(const LevelData& level)
    : rates_(level.rates), blockGenerator_(std::make_unique<BlockGenerator>(nullptr, rates_)) {
  Reset(level.gridData.gridX, level.gridData.gridY);
  for (int32_t x = 0; x < xSize; ++x)
    for (int32_t y = 0; y < ySize; ++y) blocks(x, y).piece = level.gridData.GetBlock(EBlockLayer::Mid, x, y);
}

void LevelBoard::Reset(int32_t width, int32_t height) {
  xSize = std::max(width, 0);
  ySize = std::max(height, 0);
  blocks = Grid2D<TileInfo>(xSize, ySize, TileInfo(0, 0));
  for (int32_t x = 0; x < xSize; ++x)
    for (int32_t y = 0; y < ySize; ++y) blocks(x, y) = TileInfo(x, y);
}

void LevelBoard::Makeup(const std::vector<EBlockType>& coloredTypes) {
  std::vector<EColorType> colours;
  bool haveLast = false;
  EBlockType lastType = EBlockType::None;
  for (int32_t x = 0; x < xSize; ++x) {
    for (int32_t y = 0; y < ySize; ++y) {
      PuzzlePiece& piece = blocks(x, y).piece;
      if (piece.colorType != EColorType::None ||
          std::find(coloredTypes.begin(), coloredTypes.end(), piece.blockType) == coloredTypes.end())
        continue;
      // The list is fetched again only when the kind changes and otherwise stays in its last
      // shuffled order. A kind with no colours gets an empty list, so its cell keeps None.
      if (!haveLast || piece.blockType != lastType) {
        const std::vector<EColorType>* allowed = blockGenerator_->GetColorTypes(piece.blockType);
        colours = allowed ? *allowed : std::vector<EColorType>{};
        lastType = piece.blockType;
        haveLast = true;
      }
      Utilities::Facade::Shuffle(colours);
      std::vector<int32_t> keys;
      for (const EColorType colour : colours) {
        // The trial colour must be on the board before the count, since RecursiveCount compares
        // the start cell too. In a row "aa?" Blue counts 3, so the next colour is tried; Green
        // counts 1 and stays. If no colour passes, the last one tried remains.
        piece.colorType = colour;
        keys.clear();
        if (RecursiveCount(x, y, piece, keys) < 3) break;
      }
    }
  }
}

int32_t LevelBoard::RecursiveCount(int32_t x, int32_t y, const PuzzlePiece& piece,
                                   std::vector<int32_t>& keyList) const {
  if (!isRangeGrid(x, y)) return 0;
  // Keys are distinct while x stays below 100: (1, 2) gives 201.
  const int32_t key = x + 100 * y;
  if (std::find(keyList.begin(), keyList.end(), key) != keyList.end()) return 0;
  // Marking the cell before recursing keeps neighbours from counting each other again and ends the
  // recursion.
  keyList.push_back(key);
  const PuzzlePiece& here = blocks(x, y).piece;
  if (here.blockType != piece.blockType || here.colorType != piece.colorType) return 0;
  return 1 + RecursiveCount(x + 1, y, piece, keyList) + RecursiveCount(x - 1, y, piece, keyList) +
         RecursiveCount(x, y + 1, piece, keyList) + RecursiveCount(x, y - 1, piece, keyList);
}

Grid2D<PuzzlePiece> LevelBoard::Pieces() const {
  Grid2D<PuzzlePiece> pieces(xSize, ySize);
  for (int32_t x = 0; x < xSize; ++x)
    for (int32_t y = 0; y < ySize; ++y) pieces(x, y) = blocks(x, y).piece;
  return pieces;
}

}  // namespace Harrowind::TQV::MatchThree
