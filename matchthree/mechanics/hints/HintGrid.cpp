/*
 * Sizes the flat grid and keeps each fence as one flag on the left or lower of its two cells.
 * AddFence and FenceBetween order their ends alike, so a fence is found from either side.
 */
#include "matchthree/mechanics/hints/HintGrid.h"

#include <algorithm>

namespace Harrowind::TQV::MatchThree {

void HintGrid::Reset(int32_t width, int32_t height) {
  gridX = std::clamp(width, 0, MaxSide);
  gridY = std::clamp(height, 0, MaxSide);
  cells_.assign(static_cast<size_t>(gridX * gridY), HintCell{});
}

void HintGrid::AddFence(Vector2Int a, Vector2Int b) {
  if (!Contains(a.x, a.y) || !Contains(b.x, b.y)) return;
  // For example, (3, 0) and (2, 0) are swapped, and fenceRight of (2, 0) holds the line.
  if (b.x < a.x || b.y < a.y) std::swap(a, b);
  if (a.y == b.y && b.x == a.x + 1) At(a.x, a.y).fenceRight = true;
  else if (a.x == b.x && b.y == a.y + 1) At(a.x, a.y).fenceUp = true;
}

bool HintGrid::FenceBetween(Vector2Int a, Vector2Int b) const {
  if (!Contains(a.x, a.y) || !Contains(b.x, b.y)) return false;
  if (b.x < a.x || b.y < a.y) std::swap(a, b);
  if (a.y == b.y && b.x == a.x + 1) return At(a.x, a.y).fenceRight;
  if (a.x == b.x && b.y == a.y + 1) return At(a.x, a.y).fenceUp;
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
