#include "matchthree/board/matching/MatchGrid.h"

#include <algorithm>
#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

namespace {

void AppendOnce(std::vector<TileCoordinate>* list, int32_t x, int32_t y) {
  if (!list) return;
  const Vector2Int cell{x, y};
  if (std::none_of(list->begin(), list->end(), [&](const TileCoordinate& c) { return c.IsEqual(cell); }))
    list->emplace_back(x, y);
}

}  // namespace

void MatchGrid::Reset(int32_t width, int32_t height) {
  if (width < 0 || height < 0 || width > MaxSide || height > MaxSide)
    throw std::invalid_argument("MatchGrid: board side out of range");
  gridX = width;
  gridY = height;
  travelFull = false;
  swapFirst = {};
  swapSecond = {};
  cells_.assign(static_cast<size_t>(width * height), MatchCell{});
}

int32_t MatchGrid::GetConsecutiveHoriCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                           std::vector<TileCoordinate>* relevantBlocks) const {
  AppendOnce(relevantBlocks, centerX, centerY);
  int32_t count = 1;
  for (int32_t x = centerX - 1; x >= 0 && ContinuesRun(tileType, tileColor, x, centerY); --x) {
    ++count;
    AppendOnce(relevantBlocks, x, centerY);
  }
  for (int32_t x = centerX + 1; x < gridX && ContinuesRun(tileType, tileColor, x, centerY); ++x) {
    ++count;
    AppendOnce(relevantBlocks, x, centerY);
  }
  return count;
}

int32_t MatchGrid::GetConsecutiveVertCount(EBlockType tileType, EColorType tileColor, int32_t centerX, int32_t centerY,
                                           std::vector<TileCoordinate>* relevantBlocks) const {
  AppendOnce(relevantBlocks, centerX, centerY);
  int32_t count = 1;
  for (int32_t y = centerY - 1; y >= 0 && ContinuesRun(tileType, tileColor, centerX, y); --y) {
    ++count;
    AppendOnce(relevantBlocks, centerX, y);
  }
  for (int32_t y = centerY + 1; y < gridY && ContinuesRun(tileType, tileColor, centerX, y); ++y) {
    ++count;
    AppendOnce(relevantBlocks, centerX, y);
  }
  return count;
}

}  // namespace Harrowind::TQV::MatchThree
