#pragma once
// Per-column refill patterns: the last rows of each column of a piece grid, which the refill hands
// out in turn, over and over, while the pattern difficulty method is active. Kept in the drop-pattern
// file beside the levels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

struct DropPatterns {
  static constexpr const char* Category = "Patterns";

  std::optional<Grid2D<PuzzlePiece>> patterns;
  // First pattern row of each column.
  std::optional<std::vector<int32_t>> cols;
  // Pieces each column has handed out so far.
  std::optional<std::vector<int32_t>> idx;

  // dropPatterns[i] is the number of pattern rows of column i; one entry per column is required
  // (std::invalid_argument otherwise).
  void Create(const Grid2D<PuzzlePiece>& puzzlePieces, const std::vector<int32_t>& dropPatterns);
  // The next row of the column, or -1 when the column has no pattern rows.
  int32_t GetNext(int32_t col, int32_t max);
  std::optional<PuzzlePiece> GetNextPiece(int32_t col, int32_t max);

  Json GetJSON() const;
  // A null obj gives a record with nothing set; "cols" and "idx" are required.
  static DropPatterns ToDropPattern(const Json& obj);
  // Reads "Levels/Patterns/" + fileName (".json" taken out); false, fields untouched, on failure.
  bool LoadJson(std::string_view fileName);
  // Writes the JSON form into the content folder's pattern folder and returns the path; an empty
  // text when fileName is not a plain file name.
  std::string SaveJson(std::string_view fileName) const;
};

}  // namespace Harrowind::TQV::MatchThree
