#pragma once
// Test support: the one text notation of test boards, and its readers for the live board, the
// match grid and the hint grid. Rows are given top row first, one letter a cell: a to f regular
// tiles of the six colours (Blue, Green, Purple, Red, White, Yellow), A to F hour glasses of the
// same colours, G gift box, S spell book, R rainbow bomb, T TNT, H rocket (the row-clearing power
// tile), x a fixed blocker (rubble) and '.' a cell without a block.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

struct TextCell {
  EBlockType block = EBlockType::None;
  EColorType color = EColorType::None;
  bool present = false;    // a block stands here
  bool matchable = false;  // a tile that matches by colour
  bool powerTile = false;

  // A blocker stands with one hit left.
  PuzzlePiece Piece() const {
    return PuzzlePiece(block, present && !matchable && !powerTile ? 1 : 0, color, ETagType::None, 0, 0);
  }
};

inline TextCell CellOfText(char c) {
  TextCell cell;
  if (c == '.') return cell;
  cell.present = true;
  if (c >= 'a' && c <= 'f') {
    cell.block = EBlockType::RegularTile;
    cell.color = static_cast<EColorType>(c - 'a');
    cell.matchable = true;
  } else if (c >= 'A' && c <= 'F') {
    cell.block = EBlockType::HourGlass;
    cell.color = static_cast<EColorType>(c - 'A');
    cell.matchable = true;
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
    cell.powerTile = true;
  }
  return cell;
}

// Calls put(x, y, cell) for every letter, y counted from the bottom row; the width is the longest
// row's.
template <typename Put>
void ForEachTextCell(const std::vector<std::string>& rowsTopFirst, Put put) {
  const auto height = static_cast<int32_t>(rowsTopFirst.size());
  for (int32_t row = 0; row < height; ++row) {
    const std::string& text = rowsTopFirst[static_cast<size_t>(row)];
    for (int32_t x = 0; x < static_cast<int32_t>(text.size()); ++x)
      put(x, height - 1 - row, CellOfText(text[static_cast<size_t>(x)]));
  }
}

inline int32_t TextWidth(const std::vector<std::string>& rowsTopFirst) {
  size_t width = 0;
  for (const std::string& row : rowsTopFirst) width = std::max(width, row.size());
  return static_cast<int32_t>(width);
}

// The hint search's grid of the text.
inline MatchGrid HintGridFromRows(const std::vector<std::string>& rowsTopFirst) {
  MatchGrid grid;
  grid.Reset(TextWidth(rowsTopFirst), static_cast<int32_t>(rowsTopFirst.size()));
  ForEachTextCell(rowsTopFirst, [&](int32_t x, int32_t y, const TextCell& t) {
    if (!grid.Contains(x, y) || !t.present) return;
    MatchCell& cell = grid.At(x, y);
    cell.present = true;
    cell.block = t.block;
    cell.color = t.color;
    cell.matchable = t.matchable;
    cell.powerTile = t.powerTile;
    cell.swappable = t.matchable || t.powerTile;
  });
  return grid;
}

}  // namespace Harrowind::TQV::MatchThree
