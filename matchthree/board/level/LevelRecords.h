#pragma once
// A level's list records: the pieces placed on random free cells (PuzzleRandom), the goals
// (VictoryCondition) and the drop rates of the new-tile generator (PuzzleRate), each with its
// level-file record and JSON object.
#include <cstdint>

#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

struct PuzzleRandom {
  static constexpr int32_t ByteSize = PuzzlePiece::ByteSize + 1;

  PuzzlePiece piece;
  int32_t count = 0;

  void UpdatePuzzleRandom(const PuzzlePiece& newPiece) { piece = newPiece; }
  bool operator==(const PuzzleRandom& other) const { return piece == other.piece && count == other.count; }

  ByteList GetBytes() const;
  // record holds at least pieceSize + 1 bytes.
  static PuzzleRandom Create(ByteSpan record, int32_t pieceSize);
  Json GetJSON() const;
  static PuzzleRandom Create(const Json& obj);
};

// Bytes 11 to 13 of the record carry the count as a 16-bit number (ShortType), byte 15 its low byte.
struct VictoryCondition {
  static constexpr int32_t ByteSize = PuzzlePiece::ByteSize + 1;

  PuzzlePiece piece;
  int32_t numValue = 0;

  ByteList GetBytes() const;
  static VictoryCondition Create(ByteSpan record, int32_t pieceSize);
  Json GetJSON() const;
  static VictoryCondition Create(const Json& obj);
};

struct PuzzleRate {
  static constexpr int32_t ByteSize = PuzzlePiece::ByteSize + 20;

  PuzzlePiece piece;
  int32_t rate = 0;
  // -1: without limit.
  int32_t limits = -1;
  int32_t min = 0;
  int32_t max = 0;
  // Kept by the JSON form only.
  bool prime = false;

  void UpdatePuzzlePiece(const PuzzlePiece& newPiece) { piece = newPiece; }
  bool operator==(const PuzzleRate& other) const {
    return piece == other.piece && rate == other.rate && limits == other.limits && min == other.min &&
           max == other.max && prime == other.prime;
  }

  ByteList GetBytes() const;
  static PuzzleRate Create(ByteSpan record, int32_t pieceSize);
  Json GetJSON() const;
  static PuzzleRate Create(const Json& obj);
};

}  // namespace Harrowind::TQV::MatchThree
