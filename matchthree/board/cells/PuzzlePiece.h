#pragma once
// What stands in one cell of one board layer: block type, number, colour, size, tag, five child
// colours and four optional extra bytes. It has three external forms, all part of the level files:
// the 15-byte record, the 12-byte marshal form and the JSON form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/IMarshal.h"
#include "matchthree/board/cells/JsonRead.h"

namespace Harrowind::TQV::MatchThree {

using ExtraBytes = std::array<uint8_t, 4>;

// A default-constructed piece is the zero piece (colours 0, Blue); BlankPiece() is the empty cell
// (colours None). Copies own their extra bytes.
struct PuzzlePiece {
  static constexpr int32_t elementsBytes = 11;
  static constexpr int32_t extraBytes = 4;
  static constexpr int32_t ByteSize = elementsBytes + extraBytes;
  static constexpr int32_t MarshalSize = 12;
  static constexpr uint8_t MarshalEndMark = 99;

  EBlockType blockType = EBlockType::None;
  int32_t number = 0;
  EColorType colorType = EColorType::Blue;
  Vector2Int size;
  ETagType tagType = ETagType::None;
  EColorType childColor1 = EColorType::Blue;
  EColorType childColor2 = EColorType::Blue;
  EColorType childColor3 = EColorType::Blue;
  EColorType childColor4 = EColorType::Blue;
  EColorType childColor5 = EColorType::Blue;
  std::optional<ExtraBytes> extra;

  PuzzlePiece() = default;
  PuzzlePiece(EBlockType block, int32_t num, EColorType color, ETagType tag, int32_t sizeX, int32_t sizeY);
  PuzzlePiece(EBlockType block, int32_t num, Vector2Int pieceSize, EColorType color, ETagType tag);

  static const PuzzlePiece& BlankPiece();
  static void Copy(PuzzlePiece& desc, const PuzzlePiece& src) { desc = src; }
  void Clear() { *this = BlankPiece(); }
  void SetLevel(int32_t level) { number = level; }
  void ResetChildColors();
  void SetChildColor(EColorType color);

  // The 15-byte record form; reading takes as many bytes as there are, missing ones read as 0.
  ByteList GetBytes() const;
  static PuzzlePiece ToPuzzlePiece(ByteSpan byteList);
  static PuzzlePiece ToPuzzlePiece(const ByteList& byteList) { return ToPuzzlePiece(ByteSpan(byteList)); }
  // The 12-byte marshal form (child colours are not part of it).
  int32_t Marshal(ByteList& builder) const;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx);
  // The JSON form; a null object reads as the blank piece.
  Json GetJSON() const;
  static PuzzlePiece ToPuzzlePiece(const Json& obj);

  void PutExtra(int32_t idx, int32_t value);
  void PutExtra(int32_t idx1, int32_t idx2, int32_t idx3, int32_t idx4);
  void PutExtra(const std::optional<ExtraBytes>& srcExtra);
  void PutExtra(EExtraType etype, int32_t value);
  void PutExtra(EExtraValue eValue, int32_t value);
  uint8_t GetExtra(int32_t idx) const;
  bool TryGetExtra(EExtraType etype, int32_t& value) const;
  int32_t GetExtra(EExtraType etype, int32_t fallback) const;
  bool TryGetExtra(EExtraValue eValue, int32_t& value) const;
  int32_t GetExtra(EExtraValue eValue, int32_t fallback) const;

  // Type, number and colour only.
  bool operator==(const PuzzlePiece& other) const {
    return blockType == other.blockType && number == other.number && colorType == other.colorType;
  }
  bool Equals(const PuzzlePiece* other) const { return other != nullptr && *this == *other; }
  int32_t GetHashCode() const;
  bool IsEqualType(const PuzzlePiece& x) const;
  std::string ToString() const;
};

}  // namespace Harrowind::TQV::MatchThree
