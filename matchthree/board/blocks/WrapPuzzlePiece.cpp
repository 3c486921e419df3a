/*
 * Keeps a piece and the sheet row of its block type in step. Changes of type go through
 * UpdatePiece or UpdateBlock, which look the row up again only when the type differs or no row is
 * held.
 */
#include "matchthree/board/blocks/WrapPuzzlePiece.h"

#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"

namespace Harrowind::TQV::MatchThree {

WrapPuzzlePiece::Property WrapPuzzlePiece::FindProperty(EBlockType type) {
  return DataTable::Get<TileData::Data>(type);
}

WrapPuzzlePiece::WrapPuzzlePiece(const PuzzlePiece& piece) { UpdatePiece(piece); }

WrapPuzzlePiece::WrapPuzzlePiece(EBlockType blockType, EColorType colorType, int32_t number)
    : WrapPuzzlePiece(PuzzlePiece(blockType, number, colorType, ETagType::None, 0, 0)) {}

std::shared_ptr<WrapPuzzlePiece> WrapPuzzlePiece::Clone(const WrapPuzzlePiece* src) {
  // The copy has its own piece value but shares the read-only sheet row.
  return src ? std::make_shared<WrapPuzzlePiece>(*src) : nullptr;
}

void WrapPuzzlePiece::UpdatePiece(const PuzzlePiece& piece) {
  // Compared before the value is overwritten, since afterwards the types would always match. A
  // type without a row is looked up again on each update.
  const bool sameType = property_ && value_.blockType == piece.blockType;
  value_ = piece;
  OriginNumber = piece.number;
  LastNumber = piece.number;
  if (!sameType) property_ = FindProperty(piece.blockType);
}

void WrapPuzzlePiece::UpdateBlock(EBlockType blockType) {
  const bool changed = !property_ || value_.blockType != blockType;
  value_.blockType = blockType;
  if (changed) property_ = FindProperty(blockType);
}

void WrapPuzzlePiece::UpdateBlock(EBlockType blockType, EColorType colorType) {
  UpdateBlock(blockType);
  value_.colorType = colorType;
}

void WrapPuzzlePiece::Clear() {
  value_.Clear();
  // With the row dropped, the next update looks one up even for the same type. OriginNumber and
  // LastNumber keep their values.
  property_.reset();
}

std::string WrapPuzzlePiece::ToString() const {
  return System::Format("{0}/{1}/{2}", System::Enum::ToString(value_.blockType), value_.number,
                        System::Enum::ToString(value_.colorType));
}

}  // namespace Harrowind::TQV::MatchThree
