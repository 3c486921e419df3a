/*
 * Turns the text of a level into a filled LevelData, or throws at the first fault it finds. Parse
 * first reads every line into plain lists, because pieces, fences and paths may be written before
 * the board whose size they are checked against. It then fills the board, and after that places
 * pieces, fences and paths in that order, each step relying on the ones before. One Reader travels
 * through all of it and carries the line number that error messages name.
 */
#include "matchthree/board/levelgen/LevelSource.h"

#include "matchthree/board/matching/MatchGrid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Harrowind::TQV::MatchThree::LevelSource {

namespace {
// The source name is a view, so the text behind it must outlive the Reader. Checks made after the
// reading loop set line back to the stored line of the item they are looking at.
struct Reader {
  std::string_view source;
  int line = 0;

  // Never returns, which lets callers use a parsed value straight after the check. A message reads
  // like "gaps.txt:3: ...".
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

// std::stoi throws on a word without leading digits and on a value out of range, but it stops
// quietly at the first foreign character. Comparing used with the word's length catches that:
// "12a" uses 2 of 3 characters and fails.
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

// The enum goes on past Gem, so a name that parses can still be refused here as a tile colour.
EColorType Colour(const Reader& reader, const std::string& word) {
  EColorType color{};
  if (!System::Enum::TryParse(word, color) || color > EColorType::Gem)
    reader.Fail("\"" + word + "\" is no tile colour");
  return color;
}

template <typename E>
E NameOf(const Reader& reader, const std::string& word, const char* what) {
  E value{};
  if (!System::Enum::TryParse(word, value)) reader.Fail("\"" + word + "\" is no " + what);
  return value;
}

// A goal names a tile colour or, failing that, a block type.
PuzzlePiece GoalOf(const Reader& reader, const std::string& word) {
  // The colour is tried first, so a word that named both a colour and a block type would count as
  // the colour.
  EColorType color{};
  if (System::Enum::TryParse(word, color) && color <= EColorType::Gem)
    return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0);
  return PuzzlePiece(NameOf<EBlockType>(reader, word, "tile colour or block type"), 0, EColorType::None,
                     ETagType::None, 0, 0);
}

// A piece line waiting for the board to be filled, with its own line number for errors found only
// then.
struct PlacedPiece {
  EBlockLayer layer = EBlockLayer::Mid;
  int32_t x = 0;
  int32_t y = 0;
  PuzzlePiece piece;
  int line = 0;
};

// Words 0 to 4 have fixed places: the keyword, layer, x, y and block type. The optional words
// after them are told apart by their form, so they may come in any order, and a repeated one
// overwrites the earlier value.
PlacedPiece PieceLine(const Reader& reader, const std::vector<std::string>& words) {
  if (words.size() < 5) reader.Fail("a piece line needs a layer, a cell and a block type");
  PlacedPiece placed;
  placed.layer = NameOf<EBlockLayer>(reader, words[1], "layer");
  if (placed.layer == EBlockLayer::None) reader.Fail("a piece needs a layer");
  placed.x = Number(reader, words[2]);
  placed.y = Number(reader, words[3]);
  placed.piece = PuzzlePiece(NameOf<EBlockType>(reader, words[4], "block type"), 0, EColorType::None, ETagType::None,
                             0, 0);
  placed.line = reader.line;
  // A palette's colour words are its slots, in order.
  std::vector<EColorType*> slots;
  if (placed.piece.blockType == EBlockType::MagicalPalette)
    slots = {&placed.piece.childColor1, &placed.piece.childColor2, &placed.piece.childColor3, &placed.piece.childColor4};
  // Counts the palette slots already filled. Other block types have no slots, so their colour
  // words go to colorType, as does a palette's fifth colour.
  size_t nextSlot = 0;
  for (size_t i = 5; i < words.size(); ++i) {
    const std::string& word = words[i];
    const size_t times = word.find('x');
    EColorType color{};
    // The size test must come before the number test, since both start with a digit: "2x3" becomes
    // width 2 and height 3, while "2" falls through to the number. Asking for a leading digit
    // keeps a name that contains an x from being read as a size.
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])) && times != std::string::npos) {
      placed.piece.size = Vector2Int{Number(reader, word.substr(0, times)), Number(reader, word.substr(times + 1))};
    } else if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) {
      placed.piece.number = Number(reader, word);
    } else if (System::Enum::TryParse(word, color) && nextSlot < slots.size()) {
      *slots[nextSlot++] = color;
    } else if (System::Enum::TryParse(word, color)) {
      placed.piece.colorType = color;
    } else {
      // Whatever is neither size, number nor colour must be a tag, so a misspelt colour is
      // reported here too.
      placed.piece.tagType = NameOf<ETagType>(reader, word, "colour or tag");
    }
  }
  return placed;
}

struct FenceLineSource {
  int32_t x1, y1, x2, y2;
  int line;
};

// Needs the board already filled: the checks use its size, and the pieces replace the tiles and
// blanks put there. When two lines name the same cell and layer, the later one stays, except for
// covers, which are appended.
void PlacePieces(Reader& reader, const std::vector<PlacedPiece>& placed, LevelData& level) {
  for (const PlacedPiece& p : placed) {
    reader.line = p.line;
    // Covers are kept in a list of their own beside the layer grids.
    if (p.layer == EBlockLayer::Cover) {
      if (p.x < 0 || p.y < 0 || p.x >= level.gridX() || p.y >= level.gridY()) reader.Fail("the piece lies off the board");
      // A cover read back from the byte form holds the default child colours: so does the source's.
      PuzzlePiece cover = p.piece;
      for (EColorType* child : {&cover.childColor1, &cover.childColor2, &cover.childColor3, &cover.childColor4,
                                &cover.childColor5})
        *child = EColorType::Blue;
      level.cloudsData.cloudsBlocks.emplace_back(p.x, p.y, cover);
      continue;
    }
    // A layer that has no grid is reported with the same message as a cell outside it.
    PieceGrid* grid = level.gridData.TryGetBlocks(p.layer);
    if (grid == nullptr || !LevelBocks::IsRange(grid, p.x, p.y)) reader.Fail("the piece lies off the board");
    // The piece's cell is the top left of its area, which reaches right and down. A 2x2 piece at
    // (3, 4) also needs (4, 4), (3, 3) and (4, 3). A side of 0 counts as 1, and only the piece's
    // own cell is written.
    for (int32_t j = 0; j < std::max(p.piece.size.y, 1); ++j)
      for (int32_t i = 0; i < std::max(p.piece.size.x, 1); ++i)
        if (!LevelBocks::IsRange(grid, p.x + i, p.y - j)) reader.Fail("the piece reaches off the board");
    (*grid)(p.x, p.y) = p.piece;
  }
}

// Each line is held by both of its cells; its first node is the master side, which draws it.
void PlaceFences(Reader& reader, const std::vector<FenceLineSource>& fences, LevelData& level) {
  // Finds the fence cell at a position or adds a new one, so a cell with several fences has one
  // entry holding all its lines.
  const auto cellAt = [&](int32_t x, int32_t y) {
    for (const auto& cell : level.fenceData.fenceBlocks)
      if (cell->x() == x && cell->y() == y) return cell;
    auto cell = std::make_shared<FenceBlock>(x, y);
    level.fenceData.fenceBlocks.push_back(cell);
    return cell;
  };
  for (const FenceLineSource& f : fences) {
    reader.line = f.line;
    // The two distances must add up to exactly 1, which rules out diagonal cells, distant cells
    // and a cell paired with itself.
    if (std::abs(f.x1 - f.x2) + std::abs(f.y1 - f.y2) != 1) reader.Fail("a fence lies between two neighbouring cells");
    if (f.x1 < 0 || f.y1 < 0 || f.x2 < 0 || f.y2 < 0 || std::max(f.x1, f.x2) >= level.gridX() ||
        std::max(f.y1, f.y2) >= level.gridY())
      reader.Fail("the fence lies off the board");
    // The fence picture lies on its cell's bottom edge, turned a quarter for a Horizontal tag onto
    // the right edge: the master side is the upper of two stacked cells, the left of two in a row.
    const bool stacked = f.x1 == f.x2;
    // The order in the source doesn't matter. "fence 1 2 1 3" is stacked with y 2 below y 3, so
    // the second cell (1, 3) becomes the master; "fence 1 2 2 2" lies in a row and keeps (1, 2).
    const bool firstIsMaster = stacked ? f.y1 > f.y2 : f.x1 < f.x2;
    const int32_t mx = firstIsMaster ? f.x1 : f.x2, my = firstIsMaster ? f.y1 : f.y2;
    const int32_t ox = firstIsMaster ? f.x2 : f.x1, oy = firstIsMaster ? f.y2 : f.y1;
    const PuzzlePiece piece(EBlockType::Fence, 0, EColorType::None, stacked ? ETagType::Vertical : ETagType::Horizontal,
                            0, 0);
    const FenceLine line(FenceNode(mx, my, piece), FenceNode(ox, oy, piece));
    cellAt(mx, my)->Add(line);
    cellAt(ox, oy)->Add(line);
  }
}

struct PathSource {
  std::vector<Vector2Int> cells;
  int line;
};

// Paths are numbered from 1 in source order. Every cell of a path holds a hidden piece, which
// carries the path's number; so does the piece on the first cell's mid layer, the path's head.
void PlacePaths(Reader& reader, const std::vector<PathSource>& paths, LevelData& level) {
  // Runs after PlacePieces, because it writes the number into hidden and mid-layer pieces that
  // must already stand there.
  int32_t id = 0;
  for (const PathSource& path : paths) {
    reader.line = path.line;
    ++id;
    for (size_t i = 0; i < path.cells.size(); ++i) {
      const Vector2Int cell = path.cells[i];
      if (cell.x < 0 || cell.y < 0 || cell.x >= level.gridX() || cell.y >= level.gridY())
        reader.Fail("the path lies off the board");
      // The first cell has no predecessor to be compared with.
      if (i > 0 && std::abs(cell.x - path.cells[i - 1].x) + std::abs(cell.y - path.cells[i - 1].y) != 1)
        reader.Fail("a path must run through neighbouring cells");
      PuzzlePiece& hidden = level.gridData.hidden(cell.x, cell.y);
      if (hidden.blockType == EBlockType::None) reader.Fail("every cell of a path needs a hidden piece");
      hidden.PutExtra(EExtraType::PathId, id);
    }
    // A path is never empty here: Parse accepts the line only with at least two cells.
    PuzzlePiece& head = level.gridData.middle(path.cells.front().x, path.cells.front().y);
    // FillBoard puts a regular tile on each tile cell, so finding one here means no piece line
    // placed an obstacle.
    if (head.blockType == EBlockType::None || head.blockType == EBlockType::RegularTile)
      reader.Fail("a path starts at an obstacle on the mid layer");
    head.PutExtra(EExtraType::PathId, id);
    level.pathblockData.Add(id, path.cells);
  }
}

PuzzlePiece TileOf(EColorType color) { return PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0); }

enum class Cell { Tile, Wall, Gap };

// A tile with colour None is one whose colour the source leaves open.
struct BoardCell {
  Cell kind = Cell::Tile;
  EColorType color = EColorType::None;
};

// Letters are case-sensitive: 'o' is a gap, while 'O' fails as unknown.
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

// Checks the picture's shape before touching the level, then sizes the level, blanks its layer
// grids and lays tiles and cell kinds. Its errors name the last line of the source, since the
// whole text has been read by then.
void FillBoard(const Reader& reader, const std::vector<std::vector<BoardCell>>& rows, LevelData& level) {
  if (rows.empty()) reader.Fail("the board has no rows");
  const auto width = static_cast<int32_t>(rows.front().size());
  const auto height = static_cast<int32_t>(rows.size());
  for (const auto& row : rows) {
    if (static_cast<int32_t>(row.size()) != width) reader.Fail("board rows differ in length");
  }
  if (width > MatchGrid::MaxSide || height > MatchGrid::MaxSide) {
    reader.Fail("the board is " + std::to_string(width) + "x" + std::to_string(height) +
                "; the game's board holds at most " + std::to_string(MatchGrid::MaxSide) + " cells a side");
  }
  // A board of walls and gaps alone would pass the shape checks but leave nowhere for a tile.
  const bool holdsTile = std::any_of(rows.begin(), rows.end(), [](const std::vector<BoardCell>& row) {
    return std::any_of(row.begin(), row.end(), [](const BoardCell& cell) { return cell.kind == Cell::Tile; });
  });
  if (!holdsTile) reader.Fail("the board has no cell that can hold a tile");
  level.Reset(width, height);
  // Every cell of every layer grid gets a blank piece first; the mid layer then receives tiles
  // where the picture has them.
  for (PieceGrid* grid : level.gridData.BlocksArray()) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) (*grid)(x, y) = PuzzlePiece::BlankPiece();
    }
  }
  // Text rows run from the top down; board row 0 is the bottom.
  const auto at = [&](int32_t x, int32_t y) -> const BoardCell& {
    // With a height of 4, board row 0 reads text row 3 and board row 3 reads text row 0.
    return rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)];
  };
  for (int32_t x = 0; x < width; ++x) {
    // Walks the column downwards and marks a tile cell as spawner when no tile cell stands above
    // it since the top or the last wall. For a column reading o . . # . from the top, the first
    // and the last tile cells become spawners.
    bool coveredFromAbove = false;
    for (int32_t y = height - 1; y >= 0; --y) {
      const BoardCell& cell = at(x, y);
      std::vector<EGridType>& kinds = level.gridInfo.properties(x, y).gTypes;
      if (cell.kind == Cell::Wall) {
        kinds.push_back(EGridType::Wall);
        // Nothing falls through a wall, so the next tile cell below needs a spawner of its own.
        coveredFromAbove = false;
        continue;
      }
      if (cell.kind == Cell::Gap) {
        kinds.push_back(EGridType::Gap);
        // A gap leaves the flag alone: below a tile the column still counts as covered, and at the
        // top the first tile cell beneath becomes the spawner.
        continue;
      }
      level.gridData.middle(x, y) = TileOf(cell.color);
      if (!coveredFromAbove) kinds.push_back(EGridType::Spawner);
      coveredFromAbove = true;
    }
  }
}
}  // namespace

// Keyword lines may be repeated: goals, rates, pieces, fences and paths add up, while for limit
// and difficulty the last line counts.
LevelData Parse(std::string_view text, std::string_view sourceName) {
  Reader reader{sourceName};
  LevelData level;
  level.setting.Clear();
  level.setting.levelType = ELevelType::Collect;
  std::vector<PuzzleRate> rates;
  std::vector<VictoryCondition> goals;
  std::vector<std::vector<BoardCell>> rows;
  std::vector<PlacedPiece> placed;
  std::vector<FenceLineSource> fences;
  std::vector<PathSource> paths;
  bool inBoard = false;
  bool sawLimit = false;

  std::istringstream in{std::string(text)};
  for (std::string raw; std::getline(in, raw);) {
    ++reader.line;
    // Text with Windows line ends leaves a carriage return on each line, which would otherwise be
    // read as an unknown board cell.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw.front() == '#') {
      // Inside the board a '#' line is a row of walls, not a comment.
      if (!(inBoard && !raw.empty())) continue;
    }
    // Only these three keywords end the picture, and '#' lines after them are comments again. Any
    // other keyword below the board is read as cells: "limit 25" there fails on the letter l.
    if (inBoard && (raw.rfind("piece ", 0) == 0 || raw.rfind("fence ", 0) == 0 || raw.rfind("path ", 0) == 0))
      inBoard = false;
    if (inBoard) {
      std::vector<BoardCell> row;
      for (char c : raw) {
        if (c != ' ' && c != '\t') row.push_back(CellOf(reader, c));
      }
      // A line of blanks alone is not a row, so it can't trip the check for equal row lengths.
      if (!row.empty()) rows.push_back(std::move(row));
      continue;
    }
    // The word count is part of most matches below, so a known keyword with too few or too many
    // words ends as an unknown line.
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
      // A colour named twice gets two rates; duplicates are set aside only for the count of
      // distinct colours further down.
      for (size_t i = 1; i < words.size(); ++i) {
        PuzzleRate rate;
        rate.piece = TileOf(Colour(reader, words[i]));
        rate.rate = 1;
        rate.limits = -1;
        rate.prime = false;
        rates.push_back(rate);
      }
    } else if (key == "goal" && words.size() == 3) {
      goals.push_back({GoalOf(reader, words[1]), Number(reader, words[2])});
    } else if (key == "piece") {
      placed.push_back(PieceLine(reader, words));
    } else if (key == "fence" && words.size() == 5) {
      fences.push_back({Number(reader, words[1]), Number(reader, words[2]), Number(reader, words[3]),
                        Number(reader, words[4]), reader.line});
    } else if (key == "path" && words.size() >= 5 && words.size() % 2 == 1) {
      // The odd word count is the keyword plus whole x y pairs, and five words is the shortest
      // path, of two cells.
      PathSource path{{}, reader.line};
      for (size_t i = 1; i < words.size(); i += 2)
        path.cells.push_back({Number(reader, words[i]), Number(reader, words[i + 1])});
      paths.push_back(std::move(path));
    } else {
      reader.Fail("unknown line \"" + raw + "\"");
    }
  }
  // Checked only once everything is read, because the limit may stand on any line outside the
  // board.
  if (!sawLimit || level.setting.limit <= 0) reader.Fail("a level needs a move limit above 0");
  // Counts distinct colours, not rates: "colors Red Red" makes two rates but one colour and is
  // refused.
  std::vector<EColorType> colours;
  for (const PuzzleRate& rate : rates) {
    const EColorType colour = rate.piece.colorType;
    if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
  }
  // Fewer cannot be dealt without a match and still leave a move.
  if (static_cast<int32_t>(colours.size()) < MinColours) {
    reader.Fail("a level needs at least " + std::to_string(MinColours) + " colours; this one has " +
                std::to_string(colours.size()));
  }
  if (goals.empty()) reader.Fail("a level needs a goal");
  // The order is fixed: this call sets the board's size and would wipe anything placed earlier,
  // and paths need the pieces in place.
  FillBoard(reader, rows, level);
  PlacePieces(reader, placed, level);
  PlaceFences(reader, fences, level);
  PlacePaths(reader, paths, level);
  level.rates = std::move(rates);
  level.victoryConditions = std::move(goals);
  level.UpdateColorLevels();
  return level;
}

}  // namespace Harrowind::TQV::MatchThree::LevelSource
