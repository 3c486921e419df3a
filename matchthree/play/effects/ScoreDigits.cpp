/*
 * Stateless arithmetic for drawing numbers: Places peels decimal digits off a score, and
 * CellOffset turns a frame index into a texture offset.
 */
#include "matchthree/play/effects/ScoreDigits.h"

#include <algorithm>
#include <cstdlib>

namespace Harrowind::TQV::MatchThree {

std::vector<int32_t> ScoreDigits::Places(int32_t score) {
  std::vector<int32_t> places;
  // Five places hold 99999: a bigger score would show its hundred-thousands as a ninth place.
  int64_t left = std::min<int64_t>(std::llabs(static_cast<int64_t>(score)), MaxShown);
  // The score was widened to 64 bits before llabs because the absolute value of the lowest int32_t
  // does not fit in 32.
  while (left > 0) {
    places.push_back(static_cast<int32_t>(left % 10));
    left /= 10;
  }
  if (score < 0) places.insert(places.begin(), Minus);
  return places;
}

Engine::Vector2 ScoreDigits::CellOffset(int32_t index, int32_t columns, int32_t rows) {
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  const float width = 1.0f / static_cast<float>(columns);
  const float height = 1.0f / static_cast<float>(rows);
  // Offsets count from the bottom, hence the subtraction: index 6 on a 4 by 4 sheet is column 2,
  // row 1, giving (0.5, 0.5).
  return {width * static_cast<float>(index % columns), 1.0f - height - height * static_cast<float>(index / columns)};
}

}  // namespace Harrowind::TQV::MatchThree
