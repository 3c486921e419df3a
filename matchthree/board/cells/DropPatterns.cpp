/*
 * Keeps a first pattern row and a running count for each column and turns them into an endless
 * cycle over the rows from there up to the caller's limit. Create sets both up from a piece grid,
 * GetNext advances the count, and GetNextPiece looks the row up in the stored grid. The JSON form
 * carries the grid, the first rows and the counts, so a reloaded record goes on where the saved
 * one stopped.
 */
#include "matchthree/board/cells/DropPatterns.h"

#include <stdexcept>

#include "platform/engine/Debug.h"
#include "matchthree/board/cells/BoardResources.h"
#include "platform/system/AtomicFile.h"

namespace Harrowind::TQV::MatchThree {

namespace {
// Cuts the text wherever it stands and searches again from the start, so Level1.json.json gives
// Level1; BoardResources::Read then tries the extensions itself.
std::string WithoutJsonExtension(std::string_view name) {
  std::string text(name);
  for (size_t at = text.find(".json"); at != std::string::npos; at = text.find(".json")) text.erase(at, 5);
  return text;
}

std::vector<int32_t> ReadNumbers(const Json& obj, std::string_view key) {
  const Json* items = JsonArray(obj, key);
  if (items == nullptr) throw std::runtime_error("drop pattern: \"" + std::string(key) + "\" is missing");
  std::vector<int32_t> numbers;
  for (const Json& item : *items) {
    numbers.push_back(JsonToInt(item, key));
  }
  return numbers;
}
}  // namespace

void DropPatterns::Create(const Grid2D<PuzzlePiece>& puzzlePieces, const std::vector<int32_t>& dropPatterns) {
  if (static_cast<int32_t>(dropPatterns.size()) < puzzlePieces.Width()) {
    throw std::invalid_argument("drop pattern: fewer drop counts than columns");
  }
  patterns = puzzlePieces;
  cols = std::vector<int32_t>(dropPatterns.size(), 0);
  idx = std::vector<int32_t>(dropPatterns.size(), 0);
  // With a height of 12 and a count of 3 the column starts at row 9; a count of 0 gives 12, which
  // GetNext takes as empty when max is the height.
  for (int32_t i = 0; i < puzzlePieces.Width(); ++i) {
    (*cols)[static_cast<size_t>(i)] = puzzlePieces.Height() - dropPatterns[static_cast<size_t>(i)];
  }
}

int32_t DropPatterns::GetNext(int32_t col, int32_t max) {
  if (!cols || col < 0 || static_cast<size_t>(col) >= cols->size()) return -1;
  const int32_t first = (*cols)[static_cast<size_t>(col)];
  if (first == max) return -1;
  if (!idx || static_cast<size_t>(col) >= idx->size()) return -1;
  const int32_t n = (*idx)[static_cast<size_t>(col)];
  (*idx)[static_cast<size_t>(col)] = n + 1;
  const int32_t span = max - first;
  // A column whose first row lies beyond max has nothing to hand out.
  if (span <= 0) return -1;
  // With first 9 and max 12 the span is 3, so successive calls give 9, 10, 11 and then 9 again.
  return first + n % span;
}

std::optional<PuzzlePiece> DropPatterns::GetNextPiece(int32_t col, int32_t max) {
  const int32_t row = GetNext(col, max);
  // GetNext has already advanced the column, so a row outside the grid still uses up a turn.
  if (row < 0 || !patterns || !patterns->Contains(col, row)) return std::nullopt;
  return (*patterns)(col, row);
}

Json DropPatterns::GetJSON() const {
  Json obj = Json::object();
  const int32_t width = patterns ? patterns->Width() : 0;
  const int32_t height = patterns ? patterns->Height() : 0;
  obj["x"] = width;
  obj["y"] = height;
  Json grid = Json::array();
  for (int32_t y = 0; y < height; ++y) {
    Json row = Json::array();
    for (int32_t x = 0; x < width; ++x) {
      Json cell = Json::object();
      const PuzzlePiece& piece = (*patterns)(x, y);
      // A blank piece is written as an empty object, which keeps the column positions and reads
      // back as BlankPiece.
      if (piece.blockType != EBlockType::None) cell["middle"] = piece.GetJSON();
      row.push_back(std::move(cell));
    }
    grid.push_back(std::move(row));
  }
  obj["grid"] = std::move(grid);
  obj["cols"] = cols ? Json(*cols) : Json::array();
  obj["idx"] = idx ? Json(*idx) : Json::array();
  return obj;
}

DropPatterns DropPatterns::ToDropPattern(const Json& obj) {
  DropPatterns drop;
  if (obj.is_null()) return drop;
  RequireObject(obj, "drop pattern");
  Grid2D<PuzzlePiece> grid(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0));
  if (const Json* rows = JsonArray(obj, "grid")) {
    int32_t r = 0;
    for (const Json& row : *rows) {
      if (!row.is_array()) throw std::runtime_error("drop pattern: a grid row is not an array");
      int32_t c = 0;
      for (const Json& cell : row) {
        // A cell beyond the declared size is an error, but a smaller grid is accepted and leaves
        // the remaining cells as Grid2D made them.
        if (!grid.Contains(c, r)) throw std::runtime_error("drop pattern: the grid is larger than \"x\" by \"y\"");
        RequireObject(cell, "drop pattern cell");
        const Json* member = JsonMember(cell, "middle");
        grid(c, r) = member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece();
        ++c;
      }
      ++r;
    }
  }
  drop.patterns = std::move(grid);
  drop.cols = ReadNumbers(obj, "cols");
  drop.idx = ReadNumbers(obj, "idx");
  return drop;
}

bool DropPatterns::LoadJson(std::string_view fileName) {
  std::string text;
  if (!BoardResources::Read(std::string("Levels/") + Category + "/" + WithoutJsonExtension(fileName), text)) {
    Engine::Debug::LogWarning("Invalid Level Name: Does not exist");
    return false;
  }
  // The record is built in full before it is assigned, so a parse error or a missing array leaves
  // the current fields as they were.
  try {
    *this = ToDropPattern(Json::parse(text));
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(error.what());
    return false;
  }
}

std::string DropPatterns::SaveJson(std::string_view fileName) const {
  if (!BoardResources::IsPlainName(fileName)) {
    Engine::Debug::LogError("Invalid Level Name");
    return {};
  }
  // The name is used as given, with no extension added; LoadJson finds Level1 by the empty
  // extension and Level1.json by the .json one.
  const std::string path = BoardResources::DataRoot() + "/Levels/" + Category + "/" + std::string(fileName);
  System::AtomicFile::Write(path, GetJSON().dump() + "\n");
  return path;
}

}  // namespace Harrowind::TQV::MatchThree
