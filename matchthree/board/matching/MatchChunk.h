#pragma once
// A chunk of same-coloured cells as match detection measures it: its bounding box, the run
// values of its rows and columns, whether it holds a 2 by 2 square, the links of every cell to
// its neighbours inside the chunk, the centre a match is made around and the match through that
// centre. It is a PuzzleChunk with the measures beside the cells (node i's links, weight and run
// sizes are kept at index i).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/match/PuzzleChunk.h"
#include "matchthree/board/matching/PowerMove.h"

namespace Harrowind::TQV::MatchThree {

class MatchGrid;

// x and y hold the smallest column and row; width and height the largest column and row.
struct RectInt {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const RectInt&) const = default;
};

class MatchChunk : public PuzzleChunk {
 public:
  static constexpr int32_t NoNode = -1;

  RectInt rect;
  // x: the greatest row value, y: the greatest column value.
  Vector2Int largest;
  bool IncludeSquare = false;

  MatchChunk() : PuzzleChunk(EBlockType::None, EColorType::None) {}
  MatchChunk(EBlockType blockType, EColorType colorType) : PuzzleChunk(blockType, colorType) {}

  // Empties the chunk for reuse with a new kind and colour, keeping its storage.
  void Reset(EBlockType blockType, EColorType colorType);
  // Room for a chunk of up to `cells` cells and a match across `width` by `height`, so that the
  // chunk never grows while a board of that size is searched.
  void Reserve(size_t cells, size_t width, size_t height);
  void AddNode(const TileCoordinate& cell) { AddNode(cell.x(), cell.y()); }
  void AddNode(int32_t x, int32_t y);

  void Analysis();
  bool IsSquareTest(const TileCoordinate& cell) const;
  // Links the cells and chooses the centre; true when there is one.
  bool TryMatch(const MatchGrid& board);
  // The index of the best cell, or NoNode; with isConsiderTop cells under a front piece are passed over.
  int32_t GetBestNode(const MatchGrid& board, bool isConsiderTop);
  // The centre and the cells of both runs through it, measured once.
  const std::vector<TileCoordinate>& RetrieveMatch(const MatchGrid& board);

  int32_t NodeIndexAt(int32_t x, int32_t y) const;
  int32_t Weight(int32_t node) const { return links_[static_cast<size_t>(node)].weight; }
  // (horizontal run, vertical run) through the cell, written for the best-cell candidates.
  Vector2Int Size(int32_t node) const { return links_[static_cast<size_t>(node)].size; }
  bool IsLinkedTo(int32_t node, DIR dir) const { return Link(node, dir) != NoNode; }
  int32_t Link(int32_t node, DIR dir) const {
    return links_[static_cast<size_t>(node)].links[static_cast<size_t>(dir)];
  }
  int32_t centralIndex() const { return central_; }
  const LinkedTileCoordinate* centralNode() const {
    return central_ == NoNode ? nullptr : &nodes[static_cast<size_t>(central_)];
  }
  // Empty until RetrieveMatch fills it.
  const std::vector<TileCoordinate>& matchBlocks() const { return matchBlocks_; }
  bool HasMatchBlocks() const { return matchFilled_; }

 private:
  struct NodeLinks {
    std::array<int32_t, 4> links{NoNode, NoNode, NoNode, NoNode};
    int32_t weight = 0;
    Vector2Int size;
  };

  // Sets the link when the neighbour exists and the link is still free.
  void SetLink(int32_t node, DIR dir, int32_t neighbour);

  std::vector<NodeLinks> links_;
  std::vector<int32_t> candidates_;
  std::vector<TileCoordinate> matchBlocks_;
  bool matchFilled_ = false;
  int32_t central_ = NoNode;
};

}  // namespace Harrowind::TQV::MatchThree
