#pragma once
// The readable source of a built-in level: a few keyword lines (move limit, colours, goals) and a
// text picture of the board, from which the level writer builds the level files. A source reads:
//
//   # Comment lines start with '#'.
//   limit 25                 move limit
//   difficulty Hard          Medium (default), Hard or VeryHard
//   colors Red Green Blue    the colours that drop, one plain rate each
//   goal Red 20              collect 20 red tiles (repeatable)
//   board                    then one text line per row, the top row first:
//   . . . .                  '.' a tile of random colour, R G B P W Y a tile of that colour,
//   # . . #                  '#' a wall (no cell, stops falling), 'o' a gap (tiles fall through)
//
// Blanks between cells are optional. The top playable cell of each column, and any cell right
// below a wall, is a spawner.
#include <string>
#include <string_view>

#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree::LevelSource {

// Throws std::runtime_error naming the source and line on a malformed source.
LevelData Parse(std::string_view text, std::string_view sourceName);

}  // namespace Harrowind::TQV::MatchThree::LevelSource
