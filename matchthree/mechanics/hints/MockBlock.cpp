/*
 * Takes a snapshot of a tile's pieces and flags at construction and later copies it into a hint
 * search cell, so changes to the tile in between do not show.
 */
#include "matchthree/mechanics/hints/MockBlock.h"

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

// A missing base or front piece becomes a blank piece, and a missing position a default
// coordinate. IsMatchable can be derived from IsNotAllowedUseToMatch because that member is
// declared, and so initialised, earlier.
MockBlock::MockBlock(const MatchThreeBlock& block)
    : tilePos(block.tilePosPtr()),
      savePos(block.tilePos() ? TileCoordinate(block.tilePos()->x(), block.tilePos()->y()) : TileCoordinate()),
      piece(block.PieceBase ? block.PieceBase->piece() : PuzzlePiece::BlankPiece()),
      ForePiece(block.PieceFore ? block.PieceFore->piece() : PuzzlePiece::BlankPiece()),
      cleared(block.cleared()),
      IsHold(block.IsHold()),
      IsSwappable(block.IsSwappable()),
      IsAllowedBeShuffled(block.IsAllowedBeShuffled()),
      justGenerated(block.justGenerated),
      IsNotAllowedUseToMatch(block.IsNotAllowedUseToMatch()),
      IsPowerTile(block.IsPowerTile()),
      IsCovered(block.IsCovered()),
      IsMatchable(!IsNotAllowedUseToMatch) {}

// The link from SetSource is not followed here; Preshuffle has already put the dealt mock block in
// the cell.
void MockBlock::FillHintCell(MatchCell& cell) const {
  cell.present = true;
  cell.block = blockType();
  cell.color = ColorType();
  cell.cleared = cleared;
  cell.covered = IsCovered;
  cell.hasFront = ForeType() != EBlockType::None;
  cell.powerTile = IsPowerTile;
  cell.hold = IsHold;
  cell.matchable = IsMatchable;
  cell.swappable = IsSwappable;
}

}  // namespace Harrowind::TQV::MatchThree
