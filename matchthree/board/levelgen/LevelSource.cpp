#include "matchthree/board/levelgen/LevelSource.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace Harrowind::TQV::MatchThree::LevelSource {

namespace {
struct Reader {
  std::string_view source;
  int line = 0;

  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(std::string(source) + ":" + std::to_string(line) + ": " + message);
  }
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int32_t Number(const Reader& reader, const std::string& word) {
  size_t used = 0;
  int32_t value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    reader.Fail("\"" + word + "\" is no number");
  }
  if (used != word.size()) reader.Fail("\"" + word + "\" is no number");
  return value;
}

EColorType Colour(const Reader& reader, const std::string& word) {
  EColorType color{};
  if (!System::Enum::TryParse(word, color) || color > EColorType::Gem)
    reader.Fail("\"" + word + "\" is no tile colour");
  return color;
}

PuzzlePiece TileOf(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

enum class Cell { Tile, Wall, Gap };

struct BoardCell {
  Cell kind = Cell::Tile;
  EColorType color = EColorType::None;
};

BoardCell CellOf(const Reader& reader, char c) {
  switch (c) {
    case '.':
      return {Cell::Tile, EColorType::None};
    case '#':
      return {Cell::Wall, EColorType::None};
    case 'o':
      return {Cell::Gap, EColorType::None};
    case 'B':
      return {Cell::Tile, EColorType::Blue};
    case 'G':
      return {Cell::Tile, EColorType::Green};
    case 'P':
      return {Cell::Tile, EColorType::Purple};
    case 'R':
      return {Cell::Tile, EColorType::Red};
    case 'W':
      return {Cell::Tile, EColorType::White};
    case 'Y':
      return {Cell::Tile, EColorType::Yellow};
    default:
      reader.Fail(std::string("unknown board cell '") + c + "'");
  }
}

void FillBoard(const Reader& reader, const std::vector<std::vector<BoardCell>>& rows, LevelData& level) {
  if (rows.empty()) reader.Fail("the board has no rows");
  const auto width = static_cast<int32_t>(rows.front().size());
  const auto height = static_cast<int32_t>(rows.size());
  for (const auto& row : rows) {
    if (static_cast<int32_t>(row.size()) != width) reader.Fail("board rows differ in length");
  }
  level.Reset(width, height);
  for (PieceGrid* grid : level.gridData.BlocksArray()) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) (*grid)(x, y) = PuzzlePiece::BlankPiece();
    }
  }
  // Text rows run from the top down; board row 0 is the bottom.
  const auto at = [&](int32_t x, int32_t y) -> const BoardCell& {
    return rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)];
  };
  for (int32_t x = 0; x < width; ++x) {
    bool coveredFromAbove = false;
    for (int32_t y = height - 1; y >= 0; --y) {
      const BoardCell& cell = at(x, y);
      std::vector<EGridType>& kinds = level.gridInfo.properties(x, y).gTypes;
      if (cell.kind == Cell::Wall) {
        kinds.push_back(EGridType::Wall);
        coveredFromAbove = false;
        continue;
      }
      if (cell.kind == Cell::Gap) {
        kinds.push_back(EGridType::Gap);
        continue;
      }
      level.gridData.middle(x, y) = TileOf(cell.color);
      if (!coveredFromAbove) kinds.push_back(EGridType::Spawner);
      coveredFromAbove = true;
    }
  }
}
}  // namespace

LevelData Parse(std::string_view text, std::string_view sourceName) {
  Reader reader{sourceName};
  LevelData level;
  level.setting.Clear();
  level.setting.levelType = ELevelType::Collect;
  std::vector<PuzzleRate> rates;
  std::vector<VictoryCondition> goals;
  std::vector<std::vector<BoardCell>> rows;
  bool inBoard = false;
  bool sawLimit = false;

  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    ++reader.line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw.front() == '#') {
      // Inside the board a '#' line is a row of walls, not a comment.
      if (!(inBoard && !raw.empty())) continue;
    }
    if (inBoard) {
      std::vector<BoardCell> row;
      for (char c : raw) {
        if (c != ' ' && c != '\t') row.push_back(CellOf(reader, c));
      }
      if (!row.empty()) rows.push_back(std::move(row));
      continue;
    }
    const std::vector<std::string> words = Words(raw);
    if (words.empty()) continue;
    const std::string& key = words.front();
    if (key == "board") {
      inBoard = true;
    } else if (key == "limit" && words.size() == 2) {
      level.setting.limit = Number(reader, words[1]);
      sawLimit = true;
    } else if (key == "difficulty" && words.size() == 2) {
      ELevelDifficulty difficulty{};
      // Easy does not survive the byte form, so no built-in level uses it.
      if (!System::Enum::TryParse(words[1], difficulty) || difficulty == ELevelDifficulty::Easy) {
        reader.Fail("difficulty must be Medium, Hard or VeryHard");
      }
      level.setting.difficulty = difficulty;
    } else if (key == "colors" && words.size() >= 2) {
      for (size_t i = 1; i < words.size(); ++i) {
        PuzzleRate rate;
        rate.piece = TileOf(Colour(reader, words[i]));
        rate.rate = 1;
        rate.limits = -1;
        rate.prime = false;
        rates.push_back(rate);
      }
    } else if (key == "goal" && words.size() == 3) {
      goals.push_back({TileOf(Colour(reader, words[1])), Number(reader, words[2])});
    } else {
      reader.Fail("unknown line \"" + raw + "\"");
    }
  }
  if (!sawLimit || level.setting.limit <= 0) reader.Fail("a level needs a move limit above 0");
  if (rates.empty()) reader.Fail("a level needs colours");
  if (goals.empty()) reader.Fail("a level needs a goal");
  FillBoard(reader, rows, level);
  level.rates = std::move(rates);
  level.victoryConditions = std::move(goals);
  level.UpdateColorLevels();
  return level;
}

}  // namespace Harrowind::TQV::MatchThree::LevelSource
