#pragma once
// The mutable piece a board block carries, with the tile-data row of its block type kept beside
// it and the number it started with, so that hits can tell how far a numbered block has come.
#include <cstdint>
#include <memory>
#include <string>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {

class WrapPuzzlePiece {
 public:
  using Property = std::shared_ptr<const TileData::Data>;

  explicit WrapPuzzlePiece(const PuzzlePiece& piece);
  WrapPuzzlePiece(EBlockType blockType, EColorType colorType, int32_t number);
  static std::shared_ptr<WrapPuzzlePiece> Clone(const WrapPuzzlePiece* src);

  PuzzlePiece value() const { return value_; }
  const PuzzlePiece& piece() const { return value_; }
  // Null when the sheet has no row for the type.
  const TileData::Data* property() const { return property_.get(); }
  int32_t OriginNumber = 0;
  int32_t LastNumber = 0;

  bool IsUpdatedNumber() const { return LastNumber != value_.number; }

  void UpdatePiece(const PuzzlePiece& piece);
  void UpdateBlock(EBlockType blockType);
  void UpdateBlock(EBlockType blockType, EColorType colorType);
  void UpdateNumber(int32_t number) { value_.number = number; }
  void UpdateColor(EColorType colorType) { value_.colorType = colorType; }
  void UpdateDirTag(ETagType tagType) { value_.tagType = tagType; }
  void UpdateLastNumber() { LastNumber = value_.number; }
  void Clear();

  std::string ToString() const;

  // The sheet's row for a block type; null without one.
  static Property FindProperty(EBlockType type);

 private:
  PuzzlePiece value_;
  Property property_;
};

}  // namespace Harrowind::TQV::MatchThree
