#pragma once
// The readable source of a built-in level: a few keyword lines (move limit, colours, goals) and a
// text picture of the board, from which the level writer builds the level files. A source reads:
//
//   # Comment lines start with '#'.
//   limit 25                 move limit
//   difficulty Hard          Medium (default), Hard or VeryHard
//   colors Red Green Blue    the colours that drop, one plain rate each
//   goal Red 20              collect 20 red tiles (repeatable); a block type names an obstacle goal
//   piece Cover 2 3 Rubble 2 a layer piece at cell (2, 3) (x from the left, y from the bottom): the
//                            layer (Hidden Back Mid Top Child Cover), the block type, then
//                            optional number, size WxH (head on the top-left cell), colour and tag
//                            (a MagicalPalette's colours are its slots, up to four)
//   fence 1 2 2 2            a fence line between two neighbouring cells
//   path 3 5 3 4 4 4         a path through neighbouring cells, each holding a hidden piece, from
//                            the obstacle on the first cell's mid layer (a hydrant and its pipes)
//   board                    then one text line per row, the top row first:
//   . . . .                  '.' a tile of random colour, R G B P W Y a tile of that colour,
//   # . . #                  '#' a wall (no cell, stops falling), 'o' a gap (tiles fall through)
//
// Blanks between cells are optional. The top playable cell of each column, and any cell right
// below a wall, is a spawner. Piece and fence lines may come before or after the board.
#include <string>
#include <string_view>

#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree::LevelSource {

// The fewest colours a level can be dealt with: one colour matches wherever it falls.
inline constexpr int32_t MinColours = 2;

// Throws std::runtime_error naming the source and line on a malformed source, and on a board the
// game cannot hold: sides above the board's limit, no cell that can hold a tile, too few colours.
LevelData Parse(std::string_view text, std::string_view sourceName);

}  // namespace Harrowind::TQV::MatchThree::LevelSource
