#pragma once
// Plain pieces and the generator's weighted rates of them, as the generation tests write them.
#include <cstdint>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/level/LevelRecords.h"

namespace Harrowind::TQV::MatchThree {

inline PuzzlePiece Piece(EBlockType type, EColorType color) { return PuzzlePiece(type, 0, color, ETagType::None, 0, 0); }

// A rate of `weight`; max 0 and limit -1 leave it unbounded, as a level's own rates are.
inline PuzzleRate Rate(EBlockType type, EColorType color, int32_t weight, int32_t max = 0, int32_t limit = -1) {
  PuzzleRate rate;
  rate.piece = Piece(type, color);
  rate.rate = weight;
  rate.max = max;
  rate.limits = limit;
  return rate;
}

}  // namespace Harrowind::TQV::MatchThree
