/*
 * Measures a chunk of linked cells and picks the cell its match is centred on. Cells come in
 * through AddNode; Analysis then derives the box, run values and square flag from the cells alone,
 * while TryMatch links neighbours and chooses the centre with the board's help. RetrieveMatch
 * needs that centre, so it belongs after TryMatch, and it keeps its first result until Reset.
 * Nodes and their links share an index throughout.
 */
#include "matchthree/board/matching/MatchChunk.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

namespace {

// The length of the run of set bits that ends at the highest set bit.
int32_t RunEndingAtTop(uint32_t mask) {
  // Without this test an empty mask would give top = -1 and a shift by 32, which is undefined.
  if (mask == 0) return 0;
  const int top = 31 - std::countl_zero(mask);
  // The top bit is moved to bit 31 and the ones are counted from there: 11101 in binary gives 3,
  // 10111 gives 1 because the gap cuts the run.
  return std::countl_one(mask << (31 - top));
}

}  // namespace

// Clearing matchFilled_ is what lets a reused chunk measure a new match. The candidates are left
// alone, since GetBestNode empties them before use.
void MatchChunk::Reset(EBlockType blockType, EColorType colorType) {
  block = blockType;
  color = colorType;
  nodes.clear();
  links_.clear();
  matchBlocks_.clear();
  matchFilled_ = false;
  central_ = NoNode;
  rect = {};
  largest = {};
  IncludeSquare = false;
}

void MatchChunk::Reserve(size_t cells, size_t width, size_t height) {
  nodes.reserve(cells);
  links_.reserve(cells);
  candidates_.reserve(cells);
  // The cells of the two runs through the centre, the centre once.
  matchBlocks_.reserve(width + height);
}

// Both vectors must grow together; a node added to nodes alone would have no entry in links_.
// Duplicates are not tested for.
void MatchChunk::AddNode(int32_t x, int32_t y) {
  nodes.emplace_back(x, y);
  links_.emplace_back();
}

// A linear search that returns the first hit. TryMatch calls it four times per node, so linking
// costs the square of the chunk's size.
int32_t MatchChunk::NodeIndexAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].x() == x && nodes[i].y() == y) return static_cast<int32_t>(i);
  return NoNode;
}

void MatchChunk::Analysis() {
  IncludeSquare = false;
  if (nodes.empty()) {
    rect = {};
    largest = {};
    return;
  }
  if (nodes.size() == 1) {  // most chunks of a resting board
    const LinkedTileCoordinate& n = nodes.front();
    rect = {n.x(), n.y(), n.x(), n.y()};
    largest = {1, 1};
    return;
  }
  if (nodes.size() == 2) {  // a pair of neighbours, the next most common
    const LinkedTileCoordinate& a = nodes[0];
    const LinkedTileCoordinate& b = nodes[1];
    const int32_t dx = b.x() - a.x(), dy = b.y() - a.y();
    // Two cells that are not direct neighbours fall through to the general path below.
    if ((dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1))) {
      rect = {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
      largest = dy == 0 ? Vector2Int{2, 1} : Vector2Int{1, 2};
      return;
    }
  }
  int32_t minX = std::numeric_limits<int32_t>::max(), minY = minX;
  int32_t maxX = std::numeric_limits<int32_t>::min(), maxY = maxX;
  for (const LinkedTileCoordinate& n : nodes) {
    minX = std::min(minX, n.x());
    minY = std::min(minY, n.y());
    maxX = std::max(maxX, n.x());
    maxY = std::max(maxY, n.y());
  }
  rect = {minX, minY, maxX, maxY};

  // One bit per cell: rows by column offset, columns by row offset. A board chunk's extent fits
  // the board's side limit; only the rows and columns in use are zeroed.
  const int32_t width = maxX - minX + 1, height = maxY - minY + 1;
  // Wider chunks would overrun the fixed arrays and shift a 32-bit mask too far.
  if (width > MatchGrid::MaxSide || height > MatchGrid::MaxSide)
    throw std::length_error("MatchChunk: chunk wider than a board");
  std::array<uint32_t, MatchGrid::MaxSide> rows;
  std::array<uint32_t, MatchGrid::MaxSide> columns;
  std::fill_n(rows.begin(), height, 0u);
  std::fill_n(columns.begin(), width, 0u);
  // Offsets are taken from the box's corner, so bit 0 is the smallest column or row whatever the
  // chunk's place on the board.
  for (const LinkedTileCoordinate& n : nodes) {
    rows[static_cast<size_t>(n.y() - minY)] |= 1u << (n.x() - minX);
    columns[static_cast<size_t>(n.x() - minX)] |= 1u << (n.y() - minY);
  }
  largest = {};
  for (int32_t r = 0; r < height; ++r) largest.x = std::max(largest.x, RunEndingAtTop(rows[static_cast<size_t>(r)]));
  for (int32_t c = 0; c < width; ++c) largest.y = std::max(largest.y, RunEndingAtTop(columns[static_cast<size_t>(c)]));

  // The square scan runs only when both run values reach 2 and there are at least four cells; an L
  // of three has values 2 and 2 but stops here.
  if (largest.x <= 1 || largest.y <= 1 || nodes.size() <= 3) return;
  for (const LinkedTileCoordinate& n : nodes) {
    // Each node is tried as the square's lowest corner, so one on the last column or row cannot
    // qualify. This also keeps the column index in use and the shift at 30 or less.
    if (n.x() + 1 > maxX || n.y() + 1 > maxY) continue;
    const uint32_t c0 = columns[static_cast<size_t>(n.x() - minX)];
    const uint32_t c1 = columns[static_cast<size_t>(n.x() + 1 - minX)];
    // Two neighbouring rows as bits: at row offset 1 the mask is 110 in binary, and both columns
    // must hold both bits.
    const uint32_t pair = 3u << (n.y() - minY);
    if ((c0 & pair) == pair && (c1 & pair) == pair) {
      IncludeSquare = true;
      return;
    }
  }
}

// The cell is the corner with the smallest x and y; the other three lie at x + 1 and y + 1.
bool MatchChunk::IsSquareTest(const TileCoordinate& cell) const {
  const int32_t x = cell.x(), y = cell.y();
  return NodeIndexAt(x, y) != NoNode && NodeIndexAt(x, y + 1) != NoNode && NodeIndexAt(x + 1, y) != NoNode &&
         NodeIndexAt(x + 1, y + 1) != NoNode;
}

void MatchChunk::SetLink(int32_t node, DIR dir, int32_t neighbour) {
  NodeLinks& l = links_[static_cast<size_t>(node)];
  int32_t& slot = l.links[static_cast<size_t>(dir)];
  // A link already set is not counted again, so weight stays the number of linked sides, 0 to 4,
  // even if TryMatch is repeated.
  if (neighbour == NoNode || slot != NoNode) return;
  slot = neighbour;
  ++l.weight;
}

bool MatchChunk::TryMatch(const MatchGrid& board) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    const int32_t x = nodes[i].x(), y = nodes[i].y();
    const auto node = static_cast<int32_t>(i);
    // UP leads to y - 1 and DOWN to y + 1, the reverse of the grid's axis, where y grows upward.
    SetLink(node, DIR::UP, NodeIndexAt(x, y - 1));
    SetLink(node, DIR::DOWN, NodeIndexAt(x, y + 1));
    SetLink(node, DIR::LEFT, NodeIndexAt(x - 1, y));
    SetLink(node, DIR::RIGHT, NodeIndexAt(x + 1, y));
  }
  central_ = GetBestNode(board, false);
  return central_ != NoNode;
}

// A swapped cell wins over any weight, unless it holds a power tile. Otherwise the middle one of
// the heaviest cells is taken: a straight five has weights 1, 2, 2, 2, 1, so the candidates are 1,
// 2, 3 and index 2 is chosen.
int32_t MatchChunk::GetBestNode(const MatchGrid& board, bool isConsiderTop) {
  const auto open = [&](const LinkedTileCoordinate& n) { return !isConsiderTop || !board.At(n.x(), n.y()).hasFront; };
  const auto swapOn = [&](Vector2Int swap, const LinkedTileCoordinate& n) {
    // Contains comes before At, which does not check its range.
    if (!n.IsEqual(swap) || !board.Contains(swap.x, swap.y)) return false;
    return !board.At(swap.x, swap.y).powerTile && open(n);
  };

  int32_t highest = 0;
  int32_t best = NoNode;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const LinkedTileCoordinate& n = nodes[i];
    if (links_[i].weight > highest && open(n)) highest = links_[i].weight;
    if (board.travelFull) {
      // Later hits overwrite earlier ones, so if both swapped cells lie in the chunk, the one with
      // the higher node index is the centre.
      if (swapOn(board.swapFirst, n)) best = static_cast<int32_t>(i);
      if (swapOn(board.swapSecond, n)) best = static_cast<int32_t>(i);
    }
  }

  candidates_.clear();
  // The swapped cell is added even when its weight is not the highest, so that its run sizes are
  // written too. It may then appear twice, which does no harm because best is already settled.
  if (best != NoNode) candidates_.push_back(best);
  for (size_t i = 0; i < nodes.size(); ++i)
    if (links_[i].weight == highest && open(nodes[i])) candidates_.push_back(static_cast<int32_t>(i));

  for (const int32_t c : candidates_) {
    const LinkedTileCoordinate& n = nodes[static_cast<size_t>(c)];
    links_[static_cast<size_t>(c)].size = {board.GetConsecutiveHoriCount(block, color, n.x(), n.y(), nullptr),
                                           board.GetConsecutiveVertCount(block, color, n.x(), n.y(), nullptr)};
  }
  // No candidates remain only if the chunk is empty or every cell is passed over for its front
  // piece; the result is then NoNode.
  if (best == NoNode && !candidates_.empty()) best = candidates_[candidates_.size() / 2];
  return best;
}

const std::vector<TileCoordinate>& MatchChunk::RetrieveMatch(const MatchGrid& board) {
  if (matchFilled_) return matchBlocks_;
  // Set before the centre is looked up, so a call without a centre fixes the empty result as well.
  matchFilled_ = true;
  matchBlocks_.clear();
  if (const LinkedTileCoordinate* centre = centralNode()) {
    board.GetConsecutiveHoriCount(block, color, centre->x(), centre->y(), &matchBlocks_);
    // The centre is offered a second time here, but the grid appends a cell only once.
    board.GetConsecutiveVertCount(block, color, centre->x(), centre->y(), &matchBlocks_);
  }
  return matchBlocks_;
}

}  // namespace Harrowind::TQV::MatchThree
