/*
 * Stores a level's starting pieces in five parallel grids and converts them to and from bytes and
 * JSON. BlocksArray fixes the layer order that the byte offsets, the JSON keys and Copy index by,
 * so the three must change together. Both Create functions size the grids with Reset before
 * filling them, and both writers take their extent from the background grid. Lookups by layer go
 * through TryGetBlocks and IsRange, which turn an unknown layer or an outside cell into a default
 * piece or a false result.
 */
#include "matchthree/board/cells/LevelBocks.h"

#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

namespace {
// Indexed by the same k as BlocksArray; a different order here would file pieces under the wrong
// layer.
constexpr const char* kLayerKeys[LevelBocks::LayerCount] = {"hidden", "back", "middle", "fore", "child"};
}

std::array<PieceGrid*, LevelBocks::LayerCount> LevelBocks::BlocksArray() {
  return {&hidden, &background, &middle, &foreground, &child};
}

std::array<const PieceGrid*, LevelBocks::LayerCount> LevelBocks::BlocksArray() const {
  return {&hidden, &background, &middle, &foreground, &child};
}

void LevelBocks::Reset(int32_t xSize, int32_t ySize) {
  gridX = xSize;
  gridY = ySize;
  for (PieceGrid* grid : BlocksArray()) *grid = PieceGrid(xSize, ySize);
}

void LevelBocks::Copy(const LevelBocks& levelBocks) {
  // The background's size is applied to all five grids, and their previous pieces are dropped.
  Reset(levelBocks.background.Width(), levelBocks.background.Height());
  const auto source = levelBocks.BlocksArray();
  const auto target = BlocksArray();
  for (size_t k = 0; k < target.size(); ++k) {
    for (int32_t y = 0; y < target[k]->Height(); ++y) {
      for (int32_t x = 0; x < target[k]->Width(); ++x) {
        // The grids are public and can differ in size; cells the source layer lacks stay zero
        // pieces.
        if (source[k]->Contains(x, y)) (*target[k])(x, y) = (*source[k])(x, y);
      }
    }
  }
}

PieceGrid* LevelBocks::TryGetBlocks(EBlockLayer layer) {
  // The const overload holds the only switch. Casting const away is valid because this object is
  // not const here.
  return const_cast<PieceGrid*>(static_cast<const LevelBocks*>(this)->TryGetBlocks(layer));
}

const PieceGrid* LevelBocks::TryGetBlocks(EBlockLayer layer) const {
  switch (layer) {
    case EBlockLayer::Hidden:
      return &hidden;
    case EBlockLayer::Back:
      return &background;
    case EBlockLayer::Mid:
      return &middle;
    case EBlockLayer::Top:
      return &foreground;
    case EBlockLayer::Child:
      return &child;
    default:
      return nullptr;
  }
}

bool LevelBocks::IsRange(const PieceGrid* blocks, int32_t x, int32_t y) {
  return blocks != nullptr && !blocks->Empty() && blocks->Contains(x, y);
}

PuzzlePiece LevelBocks::GetBlock(EBlockLayer layer, int32_t x, int32_t y) const {
  const PieceGrid* blocks = TryGetBlocks(layer);
  // IsRange also rejects the nullptr of a layer without a grid, so it must run before blocks is
  // dereferenced.
  if (x < 0 || y < 0 || !IsRange(blocks, x, y)) return PuzzlePiece{};
  return (*blocks)(x, y);
}

bool LevelBocks::PutBlock(EBlockLayer layer, int32_t x, int32_t y, const PuzzlePiece& piece) {
  PieceGrid* blocks = TryGetBlocks(layer);
  if (x < 0 || y < 0 || !IsRange(blocks, x, y)) return false;
  (*blocks)(x, y) = piece;
  return true;
}

ByteList LevelBocks::GetBytes() const {
  const int32_t width = background.Width();
  const int32_t height = background.Height();
  ByteList bytes;
  bytes.reserve(static_cast<size_t>(PuzzlePiece::ByteSize * LayerCount) * static_cast<size_t>(width) *
                static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // The layer is the innermost loop, so a cell's five pieces lie side by side. Create computes
      // its offsets from this order.
      for (const PieceGrid* grid : BlocksArray()) {
        const PuzzlePiece piece = grid->Contains(x, y) ? (*grid)(x, y) : PuzzlePiece{};
        const ByteList record = piece.GetBytes();
        bytes.insert(bytes.end(), record.begin(), record.end());
      }
    }
  }
  return bytes;
}

LevelBocks LevelBocks::Create(ByteSpan byteList, int32_t puzzlePieceByteSize, int32_t xSize, int32_t ySize) {
  // Checked before the casts to size_t, where a negative value would become a huge one.
  if (puzzlePieceByteSize < 0 || xSize < 0 || ySize < 0) throw std::out_of_range("negative layer grid shape");
  const size_t stride = static_cast<size_t>(puzzlePieceByteSize);
  const size_t needed = stride * LayerCount * static_cast<size_t>(xSize) * static_cast<size_t>(ySize);
  // subspan does not check its bounds, so short input has to be refused before the loop. Surplus
  // bytes are ignored.
  if (byteList.size() < needed) throw std::out_of_range("layer grid bytes end early");
  LevelBocks blocks;
  blocks.Reset(xSize, ySize);
  const auto grids = blocks.BlocksArray();
  for (int32_t y = 0; y < ySize; ++y) {
    for (int32_t x = 0; x < xSize; ++x) {
      for (size_t k = 0; k < LayerCount; ++k) {
        // Cells run row by row. With xSize 2 and a stride of 15, layer 4 of cell (1, 0) starts at
        // 5 * 15 * (2 * 0 + 1) + 15 * 4 = 135.
        const size_t start =
            LayerCount * stride * (static_cast<size_t>(xSize) * static_cast<size_t>(y) + static_cast<size_t>(x)) +
            stride * k;
        (*grids[k])(x, y) = PuzzlePiece::ToPuzzlePiece(byteList.subspan(start, stride));
      }
    }
  }
  return blocks;
}

Json LevelBocks::GetJSON() const {
  const int32_t width = background.Width();
  const int32_t height = background.Height();
  Json obj = Json::object();
  obj["x"] = width;
  obj["y"] = height;
  Json grid = Json::array();
  const auto grids = BlocksArray();
  for (int32_t y = 0; y < height; ++y) {
    Json row = Json::array();
    for (int32_t x = 0; x < width; ++x) {
      Json cell = Json::object();
      for (size_t k = 0; k < LayerCount; ++k) {
        if (!grids[k]->Contains(x, y)) continue;
        const PuzzlePiece& piece = (*grids[k])(x, y);
        // Pieces of type None are left out, whatever their other fields hold; on reading, a
        // left-out layer becomes BlankPiece, not the zero piece.
        if (piece.blockType != EBlockType::None) cell[kLayerKeys[k]] = piece.GetJSON();
      }
      row.push_back(std::move(cell));
    }
    grid.push_back(std::move(row));
  }
  obj["grid"] = std::move(grid);
  return obj;
}

LevelBocks LevelBocks::Create(const Json& obj) {
  LevelBocks blocks;
  blocks.Reset(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0));
  const Json* grid = JsonArray(obj, "grid");
  // Without a grid member the result keeps its size and holds zero pieces throughout.
  if (grid == nullptr) return blocks;
  const auto grids = blocks.BlocksArray();
  int32_t r = 0;
  for (const Json& row : *grid) {
    if (!row.is_array()) throw std::runtime_error("level JSON: a grid row is not an array");
    // Grid2D does not check its indices, so a surplus row or cell has to be caught before the
    // write. Fewer rows or cells than declared are accepted.
    if (r >= blocks.gridY) throw std::runtime_error("level JSON: the grid has more rows than \"y\"");
    int32_t c = 0;
    for (const Json& cell : row) {
      if (c >= blocks.gridX) throw std::runtime_error("level JSON: a grid row has more cells than \"x\"");
      // JsonMember returns nullptr for a non-object, so without this a cell such as 3 would pass
      // as a blank one.
      RequireObject(cell, "grid cell");
      for (size_t k = 0; k < LayerCount; ++k) {
        const Json* member = JsonMember(cell, kLayerKeys[k]);
        (*grids[k])(c, r) = member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece();
      }
      ++c;
    }
    ++r;
  }
  return blocks;
}

}  // namespace Harrowind::TQV::MatchThree
