/*
 * Turns a level's list of random pieces into real pieces on its layer grids, all within the
 * constructor. The first step builds one occupancy board per layer from the pieces, walls and gaps
 * already in the level. The second draws a spot for each copy and writes the piece into the grid.
 * The boards link the two steps: the spot search reads only them, never the grids, so a placed
 * piece has to be flagged before the next copy is searched for.
 */
#include "matchthree/board/random/PuzzleRandomHandler.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Cover is left out, so during preparation its board gets marks only through MarkAllLayers.
constexpr std::array<EBlockLayer, 5> GridLayers = {EBlockLayer::Hidden, EBlockLayer::Back, EBlockLayer::Mid,
                                                   EBlockLayer::Top, EBlockLayer::Child};

// A piece without a set size still occupies its anchor: {0, 0} becomes {1, 1} and {0, 3} becomes
// {1, 3}.
Vector2Int AtLeastOne(Vector2Int size) { return {size.x < 1 ? 1 : size.x, size.y < 1 ? 1 : size.y}; }

// The cells a piece anchored at (x, y) covers: rightward and downward from its head, unless its
// tag turns it leftward or upward.
template <class Visit>
void ForEachFootprintCell(int32_t x, int32_t y, Vector2Int size, ETagType tag, Visit&& visit) {
  const Vector2Int s = AtLeastOne(size);
  for (int32_t i = 0; i < s.x; ++i) {
    for (int32_t j = 0; j < s.y; ++j) {
      // Downward means falling y, so an untagged 2x2 piece at (1, 1) covers (1, 1), (1, 0), (2, 1)
      // and (2, 0).
      const int32_t cx = tag == ETagType::Leftward ? x - i : x + i;
      const int32_t cy = tag == ETagType::Upward ? y + j : y - j;
      // A visitor that returns false ends the whole walk, not just the current column.
      if (!visit(cx, cy)) return;
    }
  }
}

std::string LayerName(EBlockLayer layer) { return System::Enum::ToString(layer); }

}  // namespace

PuzzleRandomHandler::PuzzleRandomHandler(LevelData& level, const Levels::LevelDesignerSetting& setting)
    : levelData(level), designerSetting(setting), width_(level.gridX()), height_(level.gridY()) {
  // The boards must be filled first; the placing step would otherwise see every cell as free.
  PrepareBoard();
  PutRandomPuzzles();
}

void PuzzleRandomHandler::MarkAllLayers(int32_t x, int32_t y) {
  for (auto& board : boards_) board(x, y) = 1;
}

void PuzzleRandomHandler::PrepareBoard() {
  for (auto& board : boards_) board = Grid2D<uint8_t>(width_, height_, 0);

  for (const EBlockLayer layer : GridLayers) {
    const PieceGrid* grid = levelData.gridData.TryGetBlocks(layer);
    if (grid == nullptr) continue;
    for (int32_t x = 0; x < width_; ++x) {
      for (int32_t y = 0; y < height_; ++y) {
        // A layer grid is not assumed to span the whole level; cells it lacks add no mark.
        if (!grid->Contains(x, y)) continue;
        const PuzzlePiece& piece = (*grid)(x, y);
        if (piece.blockType == EBlockType::None) continue;
        const auto row = DataTable::Get<TileData::Data>(piece.blockType);
        // A kind the tile table does not know is kept clear of in every layer.
        if (!row || !row->IsDestroyable()) {
          MarkAllLayers(x, y);
        } else if (!(piece.blockType == EBlockType::RegularTile && piece.colorType == EColorType::None)) {
          // An uncoloured regular tile does not reach this call, so its cell stays free and a
          // random piece may replace it.
          PutBlockFlag(layer, x, y, piece);
        }
      }
    }
  }

  // This pass only adds marks, so walls and gaps close a cell in all six layers whatever the piece
  // pass found there.
  const auto& properties = levelData.gridInfo.properties;
  for (int32_t x = 0; x < width_; ++x) {
    for (int32_t y = 0; y < height_; ++y) {
      if (!properties.Contains(x, y)) continue;
      const GridProperties& cell = properties(x, y);
      if (cell.Has(EGridType::Wall) || cell.Has(EGridType::Gap)) MarkAllLayers(x, y);
    }
  }
}

void PuzzleRandomHandler::PutBlockFlag(EBlockLayer layer, int32_t x, int32_t y, bool flag) {
  const auto l = static_cast<int32_t>(layer);
  if (l < 0 || l >= LayerCount || !InLevel(x, y)) {
    Engine::Debug::LogWarning("wrong range");
    return;
  }
  boards_[static_cast<size_t>(l)](x, y) = flag ? 1 : 0;
}

void PuzzleRandomHandler::PutBlockFlag(EBlockLayer layer, int32_t x, int32_t y, const PuzzlePiece& piece) {
  const auto l = static_cast<int32_t>(layer);
  if (l < 0 || l >= LayerCount) return;
  ForEachFootprintCell(x, y, piece.size, piece.tagType, [&](int32_t cx, int32_t cy) {
    // Cells beyond the edge are dropped one by one and the walk goes on, so a piece partly off the
    // level still marks the rest of its footprint.
    if (InLevel(cx, cy)) boards_[static_cast<size_t>(l)](cx, cy) = 1;
    return true;
  });
}

bool PuzzleRandomHandler::IsBlockFlag(EBlockLayer layer, int32_t x, int32_t y) const {
  const auto l = static_cast<int32_t>(layer);
  if (l < 0 || l >= LayerCount || !InLevel(x, y)) return false;
  return boards_[static_cast<size_t>(l)](x, y) != 0;
}

bool PuzzleRandomHandler::CheckArea(int32_t x, int32_t y, Vector2Int size, ETagType tag, EBlockLayer layer) const {
  bool free = true;
  ForEachFootprintCell(x, y, size, tag, [&](int32_t cx, int32_t cy) {
    // The first marked cell settles the answer, and returning free stops the walk there.
    if (IsBlockFlag(layer, cx, cy)) free = false;
    return free;
  });
  return free;
}

bool PuzzleRandomHandler::FindRandomSpot(EBlockLayer layer, Vector2Int size, ETagType tag,
                                         TileCoordinate& spot) const {
  const Vector2Int s = AtLeastOne(size);
  // Anchors from which the whole footprint stays on the level.
  const int32_t xFrom = tag == ETagType::Leftward ? s.x - 1 : 0;
  // On a level 3 wide, a piece 2 wide gets anchors x 0 to 1, or 1 to 2 when it runs leftward. A
  // piece wider than the level leaves the range empty, so no candidate is found.
  const int32_t xTo = tag == ETagType::Leftward ? width_ : width_ - s.x + 1;
  const int32_t yFrom = tag == ETagType::Upward ? 0 : s.y - 1;
  const int32_t yTo = tag == ETagType::Upward ? height_ - s.y + 1 : height_;

  std::vector<TileCoordinate> candidates;
  for (int32_t x = xFrom; x < xTo; ++x) {
    for (int32_t y = yFrom; y < yTo; ++y) {
      if (CheckArea(x, y, s, tag, layer)) candidates.emplace_back(x, y);
    }
  }
  if (candidates.empty()) {
    spot = TileCoordinate(0, 0);
    return false;
  }
  // Each fitting anchor is equally likely. The upper bound of Range is exclusive, so the index
  // stays inside the list.
  spot = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
  return true;
}

void PuzzleRandomHandler::PutRandomPuzzles() {
  // Entries are served in list order, so earlier ones claim space first; a count of 0 places
  // nothing.
  for (const PuzzleRandom& entry : levelData.PuzzleRandoms) {
    for (int32_t copy = 0; copy < entry.count; ++copy) PutRandomPuzzle(entry);
  }
}

void PuzzleRandomHandler::PutRandomPuzzle(const PuzzleRandom& entry) {
  // Working on a copy leaves the entry unchanged, so each copy of the piece can draw its own size
  // and tag below.
  PuzzlePiece piece = entry.piece;
  const EBlockLayer layer = MatchBlockHelper::FindBlockLayer(piece.blockType);
  if (levelData.gridData.TryGetBlocks(layer) == nullptr) {
    Engine::Debug::LogError("not found layer : " + LayerName(layer));
    return;
  }

  std::vector<const Levels::LevelDesignerSetting::BlockInfo*> infos;
  bool hasOwnTag = false;
  for (const auto& info : designerSetting.Tiles) {
    if (info.Name != piece.blockType || info.Level != piece.number) continue;
    infos.push_back(&info);
    if (info.tagType == piece.tagType) hasOwnTag = true;
  }
  // Without a catalogue entry there is no size or tag to give the piece.
  if (infos.empty()) {
    Engine::Debug::LogWarning(fmt::format("[RandomBlock] no catalogue entry : {} {}",
                                     System::Enum::ToString(piece.blockType), piece.number));
    return;
  }
  // A piece whose tag the catalogue lists keeps its own size as well as its tag. Otherwise both
  // come from one matching entry, drawn evenly, so that size and tag belong together.
  if (!hasOwnTag) {
    const auto* info = infos[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(infos.size())))];
    piece.size = info->size;
    piece.tagType = info->tagType;
  }

  TileCoordinate spot;
  if (FindRandomSpot(layer, piece.size, piece.tagType, spot)) {
    Engine::Debug::Log(fmt::format("[RandomBlock] Success! [{}, {}] {} {}", spot.x(), spot.y(), LayerName(layer),
                              piece.ToString()));
    // The whole footprint is flagged, while the grid gets the piece at its anchor.
    PutBlockFlag(layer, spot.x(), spot.y(), piece);
    levelData.gridData.PutBlock(layer, spot.x(), spot.y(), piece);
  } else {
    Engine::Debug::LogError(fmt::format("[RandomBlock] Failure! [{}, {}] {} {}", 0, 0, LayerName(layer), piece.ToString()));
  }
}

}  // namespace Harrowind::TQV::MatchThree
