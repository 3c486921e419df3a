#pragma once
// Test support: a board piece of a kind (its number and colour, no tag, no extras), and a test on
// a one-cell board whose block reports to a recording handler, with the board's log caught.
#include <gtest/gtest.h>

#include <cstdint>

#include "testing/board/BoardLogCapture.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {

inline PuzzlePiece Piece(EBlockType type, int32_t number = 0, EColorType color = EColorType::None) {
  return PuzzlePiece(type, number, color, ETagType::None, 0, 0);
}

class OneCellBlockTest : public ::testing::Test {
 protected:
  BoardTestRig rig{1, 1};
  RecordingHandler handler;
  BoardLogCapture log;
  MatchThreeBlock* block = rig.At(0, 0);
};

}  // namespace Harrowind::TQV::MatchThree
