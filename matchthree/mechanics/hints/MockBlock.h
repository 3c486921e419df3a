#pragma once
// A copy of one mid-layer tile as the reshuffle sees it: its piece, front piece and the flags the
// dealing and the hint search read. A dealing links it to the mock block whose piece its cell
// receives; the mock block itself always answers with its own copied piece.
#include <memory>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;
class MatchThreeBlock;
struct MatchCell;

class MockBlock {
 public:
  std::shared_ptr<BlockObject> tilePos;
  TileCoordinate savePos;
  PuzzlePiece piece;
  PuzzlePiece ForePiece;
  bool cleared = false;
  bool IsHold = false;
  bool IsSwappable = false;
  bool IsAllowedBeShuffled = false;
  bool justGenerated = false;
  bool IsNotAllowedUseToMatch = false;
  bool IsPowerTile = false;
  bool IsCovered = false;
  bool IsMatchable = false;

  MockBlock() = default;
  explicit MockBlock(const MatchThreeBlock& block);

  EBlockType blockType() const { return piece.blockType; }
  EColorType ColorType() const { return piece.colorType; }
  EBlockType ForeType() const { return ForePiece.blockType; }

  // The mock block whose piece this cell receives; null until a dealing assigns one.
  std::shared_ptr<MockBlock> src() const { return src_.lock(); }
  void SetSource(const std::shared_ptr<MockBlock>& block) { src_ = block; }

  // The cell as the hint search reads it.
  void FillHintCell(MatchCell& cell) const;

 private:
  // Weak: a power tile may be dealt back to its own cell.
  std::weak_ptr<MockBlock> src_;
};

}  // namespace Harrowind::TQV::MatchThree
