#pragma once
// The digit places of a floating score and the cell of a flip-book sheet.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::MatchThree {

struct ScoreDigits {
  // The minus sign's place value.
  static constexpr int32_t Minus = -2;
  // The largest score five places show; anything above shows as this.
  static constexpr int32_t MaxShown = 99999;

  // The places of |score| from the units up, none for 0; a negative score puts the minus sign in
  // place 0 and moves every digit up one place.
  static std::vector<int32_t> Places(int32_t score);

  // The texture offset of a cell on a sheet of that many columns and rows, cells read left to
  // right, top row first. The row is the index divided by the columns.
  static Engine::Vector2 CellOffset(int32_t index, int32_t columns, int32_t rows);
};

}  // namespace Harrowind::TQV::MatchThree
