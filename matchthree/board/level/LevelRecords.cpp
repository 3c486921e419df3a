/*
 * Converts the three list records of a level to and from their fixed-size byte records and their
 * JSON objects. A byte record is the piece followed by the record's own numbers, and each reader
 * takes the piece size from its caller to find where those numbers start. Goals and rates also
 * borrow the piece's extra bytes for a 16-bit number, marked by ShortType in byte 11, and the
 * readers clear those extras again. Missing JSON members get defaults, while a byte record that is
 * too short for its piece throws.
 */
#include "matchthree/board/level/LevelRecords.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Keeps the low eight bits: -1 becomes 255 and 300 becomes 44.
uint8_t Low8(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }

// Stores the low byte first, so -1 becomes 255, 255. Both positions must already exist in bytes.
void PutShort(ByteList& bytes, size_t at, int32_t value) {
  bytes[at] = Low8(value);
  bytes[at + 1] = Low8(value >> 8);
}

PuzzlePiece PieceOf(ByteSpan record, int32_t pieceSize) {
  if (pieceSize < 0) throw std::out_of_range("negative piece size");
  // Has to come before first(), whose behaviour is undefined for a length beyond the span.
  if (record.size() < static_cast<size_t>(pieceSize)) throw std::out_of_range("record is shorter than its piece");
  return PuzzlePiece::ToPuzzlePiece(record.first(static_cast<size_t>(pieceSize)));
}

PuzzlePiece PieceMember(const Json& obj) {
  const Json* member = JsonMember(obj, "piece");
  return member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece();
}
}  // namespace

ByteList PuzzleRandom::GetBytes() const {
  ByteList bytes = piece.GetBytes();
  bytes.push_back(Low8(count));
  return bytes;
}

PuzzleRandom PuzzleRandom::Create(ByteSpan record, int32_t pieceSize) {
  PuzzleRandom random;
  random.piece = PieceOf(record, pieceSize);
  random.count = ByteAt(record, pieceSize);
  return random;
}

Json PuzzleRandom::GetJSON() const {
  Json obj = Json::object();
  obj["piece"] = piece.GetJSON();
  obj["count"] = count;
  return obj;
}

PuzzleRandom PuzzleRandom::Create(const Json& obj) {
  RequireObject(obj, "random piece");
  PuzzleRandom random;
  random.piece = PieceMember(obj);
  random.count = JsonInt(obj, "count", 0);
  return random;
}

ByteList VictoryCondition::GetBytes() const {
  ByteList bytes = piece.GetBytes();
  // Overwrites the first three extra bytes of the piece, so a goal's own extras are not stored.
  bytes[11] = static_cast<uint8_t>(EExtraType::ShortType);
  PutShort(bytes, 12, numValue);
  bytes.push_back(Low8(numValue));
  return bytes;
}

VictoryCondition VictoryCondition::Create(ByteSpan record, int32_t pieceSize) {
  VictoryCondition goal;
  goal.piece = PieceOf(record, pieceSize);
  const uint8_t low = ByteAt(record, pieceSize);
  // Applies to records without the 16-bit number, where 255 is the one-byte form of -1.
  goal.numValue = low == 255 ? -1 : low;
  // Any non-zero marker counts here, whereas PuzzleRate::Create insists on ShortType.
  if (ByteAt(record, 11) != 0) {
    goal.numValue = Int16At(record, 12);
    goal.piece.extra = ExtraBytes{};
  }
  return goal;
}

Json VictoryCondition::GetJSON() const {
  Json obj = Json::object();
  obj["piece"] = piece.GetJSON();
  obj["numValue"] = numValue;
  return obj;
}

VictoryCondition VictoryCondition::Create(const Json& obj) {
  RequireObject(obj, "victory condition");
  VictoryCondition goal;
  goal.piece = PieceMember(obj);
  goal.numValue = JsonInt(obj, "numValue", 0);
  return goal;
}

ByteList PuzzleRate::GetBytes() const {
  ByteList bytes = piece.GetBytes();
  // A piece with extras of its own keeps them, and its limit is then stored in the single limits
  // byte alone.
  if (piece.GetExtra(0) == 0) {
    bytes[11] = static_cast<uint8_t>(EExtraType::ShortType);
    PutShort(bytes, 12, limits);
  }
  bytes.push_back(Low8(rate));
  bytes.push_back(Low8(min));
  bytes.push_back(Low8(max));
  bytes.push_back(Low8(limits));
  // Pads the 19 bytes written so far with zeros to the fixed 35.
  bytes.resize(static_cast<size_t>(ByteSize), 0);
  return bytes;
}

PuzzleRate PuzzleRate::Create(ByteSpan record, int32_t pieceSize) {
  PuzzleRate entry;
  entry.piece = PieceOf(record, pieceSize);
  entry.rate = ByteAt(record, pieceSize);
  entry.min = ByteAt(record, static_cast<int64_t>(pieceSize) + 1);
  entry.max = ByteAt(record, static_cast<int64_t>(pieceSize) + 2);
  // The signed cast turns 255 back into -1, no limit. A 16-bit value in the extra slot replaces
  // this one below.
  entry.limits = static_cast<int8_t>(ByteAt(record, static_cast<int64_t>(pieceSize) + 3));
  if (ByteAt(record, 11) == static_cast<uint8_t>(EExtraType::ShortType)) {
    entry.limits = Int16At(record, 12);
    entry.piece.extra = ExtraBytes{};
  }
  entry.prime = false;
  return entry;
}

Json PuzzleRate::GetJSON() const {
  Json obj = Json::object();
  obj["piece"] = piece.GetJSON();
  obj["rate"] = rate;
  obj["min"] = min;
  obj["max"] = max;
  obj["limits"] = limits;
  obj["prime"] = prime;
  return obj;
}

PuzzleRate PuzzleRate::Create(const Json& obj) {
  RequireObject(obj, "rate");
  PuzzleRate entry;
  entry.piece = PieceMember(obj);
  entry.rate = JsonInt(obj, "rate", 0);
  entry.min = JsonInt(obj, "min", 0);
  entry.max = JsonInt(obj, "max", 0);
  // The defaults matter for short entries: a missing limit means unlimited, and prime is true here
  // although the byte reader sets it to false.
  entry.limits = JsonInt(obj, "limits", -1);
  entry.prime = JsonBool(obj, "prime", true);
  return entry;
}

}  // namespace Harrowind::TQV::MatchThree
