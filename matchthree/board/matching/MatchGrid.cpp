/*
 * Sizes the flat cell copy, counts runs of like blocks through a cell and keeps fences as flags on
 * the lower cell of each pair. At does not check its range, so the run and fence code asks
 * Contains first.
 */
#include "matchthree/board/matching/MatchGrid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Harrowind::TQV::MatchThree {

namespace {

// A null list means the caller wants only the count.
void AppendOnce(std::vector<TileCoordinate>* list, int32_t x, int32_t y) {
  if (!list) return;
  const Vector2Int cell{x, y};
  if (std::none_of(list->begin(), list->end(), [&](const TileCoordinate& c) { return c.IsEqual(cell); }))
    list->emplace_back(x, y);
}

}  // namespace

void MatchGrid::Reset(int32_t width, int32_t height) {
  // Thrown before anything is changed, so a refused size leaves the grid as it was.
  if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
    throw std::invalid_argument("MatchGrid: board side out of range");
  gridX = width;
  gridY = height;
  travelFull = false;
  // The old keys stay in freeKeys, so this flag must be checked before they are read.
  keysFilled = false;
  swapFirst = {};
  swapSecond = {};
  cells_.assign(static_cast<size_t>(width * height), MatchCell{});
}

int32_t MatchGrid::CountRun(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY, int32_t dx,
                            int32_t dy, std::vector<TileCoordinate>* relevantBlocks) const {
  AppendOnce(relevantBlocks, centerX, centerY);
  int32_t count = 1;
  // In aabaaa a count from x = 5 takes 4 and 3, then stops at b: 3 in all.
  for (const int32_t side : {-1, 1}) {
    for (int32_t x = centerX + side * dx, y = centerY + side * dy;
         Contains(x, y) && ContinuesRun(tileType, tileColor, x, y); x += side * dx, y += side * dy) {
      ++count;
      AppendOnce(relevantBlocks, x, y);
    }
  }
  return count;
}

void MatchGrid::AddFence(Vector2Int a, Vector2Int b) {
  if (!Contains(a.x, a.y) || !Contains(b.x, b.y)) return;
  // The lower cell comes first, so (2, 1) with (1, 1) sets fenceRight on (1, 1).
  if (b.x < a.x || b.y < a.y) std::swap(a, b);
  if (a.y == b.y && b.x == a.x + 1) At(a.x, a.y).fenceRight = true;
  else if (a.x == b.x && b.y == a.y + 1) At(a.x, a.y).fenceUp = true;
}

bool MatchGrid::FenceBetween(Vector2Int a, Vector2Int b) const {
  if (!Contains(a.x, a.y) || !Contains(b.x, b.y)) return false;
  // The same ordering as in AddFence, so either order of arguments finds the flag.
  if (b.x < a.x || b.y < a.y) std::swap(a, b);
  if (a.y == b.y && b.x == a.x + 1) return At(a.x, a.y).fenceRight;
  if (a.x == b.x && b.y == a.y + 1) return At(a.x, a.y).fenceUp;
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
