#pragma once
// The five layer grids of pieces a level places on its board before play: hidden, background,
// middle, foreground and child, all of one size. Layer k of the byte form is EBlockLayer value k.
#include <array>
#include <cstdint>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/ILevelData.h"
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

using PieceGrid = Grid2D<PuzzlePiece>;

struct LevelBocks : public ILevelData {
  static constexpr int32_t LayerCount = 5;

  PieceGrid hidden;
  PieceGrid background;
  PieceGrid middle;
  PieceGrid foreground;
  PieceGrid child;
  int32_t gridX = 0;
  int32_t gridY = 0;

  std::array<PieceGrid*, LayerCount> BlocksArray();
  std::array<const PieceGrid*, LayerCount> BlocksArray() const;

  // Five new grids of zero pieces.
  void Reset(int32_t xSize, int32_t ySize) override;
  void Copy(const LevelBocks& levelBocks);
  PieceGrid* TryGetBlocks(EBlockLayer layer);
  const PieceGrid* TryGetBlocks(EBlockLayer layer) const;
  static bool IsRange(const PieceGrid* blocks, int32_t x, int32_t y);
  // The zero piece outside the grid or for a layer without one.
  PuzzlePiece GetBlock(EBlockLayer layer, int32_t x, int32_t y) const;
  bool PutBlock(EBlockLayer layer, int32_t x, int32_t y, const PuzzlePiece& piece);
  EBlockType GetBlockType(EBlockLayer layer, int32_t x, int32_t y) const { return GetBlock(layer, x, y).blockType; }

  ByteList GetBytes() const;
  // Reads xSize * ySize cells of five pieces of puzzlePieceByteSize bytes each.
  static LevelBocks Create(ByteSpan byteList, int32_t puzzlePieceByteSize, int32_t xSize, int32_t ySize);
  Json GetJSON() const;
  static LevelBocks Create(const Json& obj);
};

}  // namespace Harrowind::TQV::MatchThree
