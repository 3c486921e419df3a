/*
 * Builds, edits and compares pieces and converts them to and from three formats that keep
 * different parts. The record cuts number to 8 bits but holds the child colours, the marshal form
 * keeps 16 bits and no child colours, and JSON leaves out fields at their empty value. Extra bytes
 * may be absent in memory and then count as zeros; reading a piece makes them present, except from
 * a null JSON object.
 */
#include "matchthree/board/cells/PuzzlePiece.h"

#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

namespace {
uint8_t Low8(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// Lets a record be cut short without an error, unlike ByteAt, which throws past the end.
uint8_t ByteOr0(ByteSpan bytes, size_t idx) { return idx < bytes.size() ? bytes[idx] : 0; }

constexpr const char* kChildKeys[5] = {"ch1", "ch2", "ch3", "ch4", "ch5"};
constexpr const char* kExtraKeys[4] = {"ex1", "ex2", "ex3", "ex4"};

// Gives loops one fixed order for the child colours. It is also the byte order in the record and
// must stay in step with kChildKeys, so changing it changes what saved data means.
std::array<EColorType*, 5> Children(PuzzlePiece& p) {
  return {&p.childColor1, &p.childColor2, &p.childColor3, &p.childColor4, &p.childColor5};
}
std::array<EColorType, 5> Children(const PuzzlePiece& p) {
  return {p.childColor1, p.childColor2, p.childColor3, p.childColor4, p.childColor5};
}
}  // namespace

PuzzlePiece::PuzzlePiece(EBlockType block, int32_t num, EColorType color, ETagType tag, int32_t sizeX, int32_t sizeY)
    : blockType(block), number(num), colorType(color), size{sizeX, sizeY}, tagType(tag) {
  // The member defaults would leave the child colours at 0, which is Blue, so they are set to None
  // here.
  ResetChildColors();
}

PuzzlePiece::PuzzlePiece(EBlockType block, int32_t num, Vector2Int pieceSize, EColorType color, ETagType tag)
    : blockType(block), number(num), colorType(color), size(pieceSize), tagType(tag) {
  ResetChildColors();
}

const PuzzlePiece& PuzzlePiece::BlankPiece() {
  static const PuzzlePiece blank(EBlockType::None, 0, EColorType::None, ETagType::None, 0, 0);
  return blank;
}

void PuzzlePiece::ResetChildColors() {
  for (EColorType* child : Children(*this)) *child = EColorType::None;
}

// Fills the first slot that is still None. When all five are taken the colour is dropped without
// notice.
void PuzzlePiece::SetChildColor(EColorType color) {
  for (EColorType* child : Children(*this)) {
    if (*child == EColorType::None) {
      *child = color;
      return;
    }
  }
}

ByteList PuzzlePiece::GetBytes() const {
  // The first six bytes are the plain fields, then come five child colours and four extra bytes,
  // 15 in all.
  ByteList bytes{
      static_cast<uint8_t>(blockType), Low8(number), static_cast<uint8_t>(colorType), Low8(size.x), Low8(size.y),
      static_cast<uint8_t>(tagType)};
  for (EColorType child : Children(*this)) bytes.push_back(static_cast<uint8_t>(child));
  for (int i = 0; i < extraBytes; ++i) bytes.push_back(extra ? (*extra)[static_cast<size_t>(i)] : 0);
  return bytes;
}

PuzzlePiece PuzzlePiece::ToPuzzlePiece(ByteSpan byteList) {
  PuzzlePiece piece;
  piece.blockType = static_cast<EBlockType>(ByteOr0(byteList, 0));
  piece.number = ByteOr0(byteList, 1);
  piece.colorType = static_cast<EColorType>(ByteOr0(byteList, 2));
  piece.size = {ByteOr0(byteList, 3), ByteOr0(byteList, 4)};
  piece.tagType = static_cast<ETagType>(ByteOr0(byteList, 5));
  size_t at = 6;
  // Zero filling reaches the colours as well: a child missing from a short record comes back as
  // Blue, not None.
  for (EColorType* child : Children(piece)) *child = static_cast<EColorType>(ByteOr0(byteList, at++));
  ExtraBytes bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = ByteOr0(byteList, elementsBytes + i);
  piece.extra = bytes;
  return piece;
}

int32_t PuzzlePiece::Marshal(ByteList& builder) const {
  builder.push_back(static_cast<uint8_t>(blockType));
  // Two bytes, low byte first, so numbers from -32768 to 32767 survive the round trip.
  PutInt16(builder, number);
  builder.push_back(static_cast<uint8_t>(colorType));
  builder.push_back(Low8(size.x));
  builder.push_back(Low8(size.y));
  builder.push_back(static_cast<uint8_t>(tagType));
  for (size_t i = 0; i < 4; ++i) builder.push_back(extra ? (*extra)[i] : 0);
  // Completes the size: 1 + 2 + 1 + 2 + 1 + 4 + 1 = 12. Unmarshal touches this position only to
  // check that the record is long enough.
  builder.push_back(MarshalEndMark);
  return MarshalSize;
}

int32_t PuzzlePiece::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int64_t at = idx;
  // Touch the last byte first so that a short record changes nothing.
  ByteAt(bytes, at + MarshalSize - 1);
  blockType = static_cast<EBlockType>(ByteAt(bytes, at));
  number = Int16At(bytes, at + 1);
  colorType = static_cast<EColorType>(ByteAt(bytes, at + 3));
  size = {ByteAt(bytes, at + 4), ByteAt(bytes, at + 5)};
  tagType = static_cast<ETagType>(ByteAt(bytes, at + 6));
  ExtraBytes read{};
  for (size_t i = 0; i < read.size(); ++i) read[i] = ByteAt(bytes, at + 7 + static_cast<int64_t>(i));
  extra = read;
  return MarshalSize;
}

Json PuzzlePiece::GetJSON() const {
  Json obj = Json::object();
  // Written even when it is None, so the object always has at least this key.
  obj["blockType"] = System::Enum::ToString(blockType);
  if (number != 0) obj["number"] = number;
  // None is the value left out, because a missing colour reads back as None. Blue is 0 but still
  // has to be written.
  if (colorType != EColorType::None) obj["colorType"] = System::Enum::ToString(colorType);
  if (size.x != 0) obj["sizeX"] = size.x;
  if (size.y != 0) obj["sizeY"] = size.y;
  if (tagType != ETagType::None) obj["tag"] = System::Enum::ToString(tagType);
  const auto children = Children(*this);
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i] != EColorType::None) obj[kChildKeys[i]] = System::Enum::ToString(children[i]);
  }
  if (extra) {
    for (size_t i = 0; i < 4; ++i) {
      // Zero bytes are left out and read back as 0, so an absent extra returns as four zeros.
      if ((*extra)[i] != 0) obj[kExtraKeys[i]] = (*extra)[i];
    }
  }
  return obj;
}

PuzzlePiece PuzzlePiece::ToPuzzlePiece(const Json& obj) {
  // Null gives a piece without extra bytes, while an empty object gives the same fields with four
  // zero bytes present.
  if (obj.is_null()) return BlankPiece();
  RequireObject(obj, "piece");
  PuzzlePiece piece;
  piece.blockType = EnumParseOrZero<EBlockType>(JsonText(obj, "blockType", "None"));
  piece.number = JsonInt(obj, "number", 0);
  // A missing colour becomes None, but a name that is not known becomes value 0, which is Blue.
  piece.colorType = EnumParseOrZero<EColorType>(JsonText(obj, "colorType", "None"));
  piece.size = {JsonInt(obj, "sizeX", 0), JsonInt(obj, "sizeY", 0)};
  piece.tagType = EnumParseOrZero<ETagType>(JsonText(obj, "tag", "None"));
  const auto children = Children(piece);
  for (size_t i = 0; i < children.size(); ++i) {
    *children[i] = EnumParseOrZero<EColorType>(JsonText(obj, kChildKeys[i], "None"));
  }
  ExtraBytes bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = Low8(JsonInt(obj, kExtraKeys[i], 0));
  piece.extra = bytes;
  return piece;
}

void PuzzlePiece::PutExtra(int32_t idx, int32_t value) {
  // The range check comes before extra is created, so a call with a bad index does not make it
  // present.
  if (idx < 0 || idx >= extraBytes) return;
  if (!extra) extra = ExtraBytes{};
  (*extra)[static_cast<size_t>(idx)] = Low8(value);
}

void PuzzlePiece::PutExtra(int32_t idx1, int32_t idx2, int32_t idx3, int32_t idx4) {
  extra = ExtraBytes{Low8(idx1), Low8(idx2), Low8(idx3), Low8(idx4)};
}

void PuzzlePiece::PutExtra(const std::optional<ExtraBytes>& srcExtra) { extra = srcExtra; }

// Bytes 0 and 1 hold a type with its value, and bytes 2 and 3 hold the EExtraValue pair. One of
// each can be stored together, but a second type replaces the first. Values are cut to 8 bits.
void PuzzlePiece::PutExtra(EExtraType etype, int32_t value) {
  PutExtra(0, static_cast<int32_t>(etype));
  PutExtra(1, value);
}

void PuzzlePiece::PutExtra(EExtraValue eValue, int32_t value) {
  PutExtra(2, static_cast<int32_t>(eValue));
  PutExtra(3, value);
}

uint8_t PuzzlePiece::GetExtra(int32_t idx) const {
  if (!extra || idx < 0 || idx >= extraBytes) return 0;
  return (*extra)[static_cast<size_t>(idx)];
}

// With no extra bytes, byte 0 reads as 0 and therefore matches EExtraType::None. On a mismatch
// value is overwritten with 0, so a caller's earlier content is lost.
bool PuzzlePiece::TryGetExtra(EExtraType etype, int32_t& value) const {
  if (GetExtra(0) == static_cast<uint8_t>(etype)) {
    value = GetExtra(1);
    return true;
  }
  value = 0;
  return false;
}

// The fallback stands in for a type that does not match; a stored 0 is returned as 0.
int32_t PuzzlePiece::GetExtra(EExtraType etype, int32_t fallback) const {
  int32_t value = 0;
  return TryGetExtra(etype, value) ? value : fallback;
}

bool PuzzlePiece::TryGetExtra(EExtraValue eValue, int32_t& value) const {
  if (GetExtra(2) == static_cast<uint8_t>(eValue)) {
    value = GetExtra(3);
    return true;
  }
  value = 0;
  return false;
}

int32_t PuzzlePiece::GetExtra(EExtraValue eValue, int32_t fallback) const {
  int32_t value = 0;
  return TryGetExtra(eValue, value) ? value : fallback;
}

int32_t PuzzlePiece::GetHashCode() const {
  // Uses the same three fields as operator==, so equal pieces hash alike. Adding 1 keeps a zero
  // field from wiping out the others, and unsigned arithmetic lets a large product wrap without
  // undefined behaviour.
  const uint32_t hash = (static_cast<uint32_t>(blockType) + 1u) * (static_cast<uint32_t>(number) + 1u) *
                        (static_cast<uint32_t>(colorType) + 1u);
  return static_cast<int32_t>(hash);
}

bool PuzzlePiece::IsEqualType(const PuzzlePiece& x) const {
  // Colour counts for these three types only; for the others two pieces match on block type alone.
  // The number is not compared in either case.
  switch (blockType) {
    case EBlockType::RegularTile:
    case EBlockType::HoneyComb:
    case EBlockType::MusicalNote:
      return x.blockType == blockType && x.colorType == colorType;
    default:
      return x.blockType == blockType;
  }
}

std::string PuzzlePiece::ToString() const {
  return "[" + System::Enum::ToString(blockType) + ", " + System::Enum::ToString(colorType) + ", " +
         std::to_string(number) + ", " + System::Enum::ToString(tagType) + ", (" + std::to_string(size.x) + ", " +
         std::to_string(size.y) + ")]";
}

}  // namespace Harrowind::TQV::MatchThree
