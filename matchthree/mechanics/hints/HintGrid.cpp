#include "matchthree/mechanics/hints/HintGrid.h"

#include <algorithm>

namespace Harrowind::TQV::MatchThree {

void HintGrid::Reset(int32_t width, int32_t height) {
  gridX = std::clamp(width, 0, MaxSide);
  gridY = std::clamp(height, 0, MaxSide);
  cells_.assign(static_cast<size_t>(gridX * gridY), HintCell{});
}

namespace {

HintCell CellFromChar(char c) {
  HintCell cell;
  if (c == '.') return cell;
  cell.present = true;
  if (c >= 'a' && c <= 'f') {
    cell.block = EBlockType::RegularTile;
    cell.color = static_cast<EColorType>(c - 'a');
    cell.matchable = cell.swappable = true;
  } else if (c >= 'A' && c <= 'F') {
    cell.block = EBlockType::HourGlass;
    cell.color = static_cast<EColorType>(c - 'A');
    cell.matchable = cell.swappable = true;
  } else if (c == 'x') {
    cell.block = EBlockType::Rubble;
  } else {
    switch (c) {
      case 'G': cell.block = EBlockType::PowerTileGiftbox; break;
      case 'S': cell.block = EBlockType::PowerTileSpellbook; break;
      case 'R': cell.block = EBlockType::PowerTileRainbowBomb; break;
      case 'T': cell.block = EBlockType::TNT; break;
      default: cell.block = EBlockType::PowerTileHorizontal; break;
    }
    cell.powerTile = cell.swappable = true;
  }
  return cell;
}

}  // namespace

HintGrid HintGrid::FromRows(const std::vector<std::string>& rowsTopFirst) {
  HintGrid grid;
  const int32_t height = static_cast<int32_t>(rowsTopFirst.size());
  int32_t width = 0;
  for (const std::string& row : rowsTopFirst) width = std::max(width, static_cast<int32_t>(row.size()));
  grid.Reset(width, height);
  for (int32_t r = 0; r < grid.gridY; ++r) {
    const std::string& row = rowsTopFirst[static_cast<size_t>(r)];
    const int32_t y = height - 1 - r;
    if (y >= grid.gridY) continue;
    for (int32_t x = 0; x < grid.gridX && x < static_cast<int32_t>(row.size()); ++x)
      grid.At(x, y) = CellFromChar(row[static_cast<size_t>(x)]);
  }
  return grid;
}

void HintGrid::AddFence(Vector2Int a, Vector2Int b) {
  if (!Contains(a.x, a.y) || !Contains(b.x, b.y)) return;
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
