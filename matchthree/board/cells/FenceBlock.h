#pragma once
// A fence cell as a level stores it: the cell, its piece and the fence lines that touch it. A line
// between cells A and B is held by both cells. The board's fence behaviour (damage, views) builds
// on these records.
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class FenceBlock;

// One end of a fence line; parent is the fence cell standing on this end's cell, once linked.
class FenceNode : public TileCoordinate {
 public:
  PuzzlePiece piece;
  std::weak_ptr<FenceBlock> parent;

  FenceNode() = default;
  FenceNode(int32_t x, int32_t y) : TileCoordinate(x, y) {}
  FenceNode(int32_t x, int32_t y, const PuzzlePiece& nodePiece) : TileCoordinate(x, y), piece(nodePiece) {}

  // A copy without a parent.
  FenceNode CloneNode() const { return FenceNode(x(), y(), piece); }
  std::unique_ptr<TileCoordinate> Clone() const override { return std::make_unique<FenceNode>(CloneNode()); }
  Json GetJSON() const;
  // Nothing for a null obj; "x" and "y" default to 0.
  static std::optional<FenceNode> Create(const Json& obj);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

class FenceLine {
 public:
  FenceNode Item1;
  FenceNode Item2;

  FenceLine() = default;
  FenceLine(FenceNode item1, FenceNode item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

  FenceLine Clone() const { return FenceLine(Item1.CloneNode(), Item2.CloneNode()); }
  // Both ends have a parent.
  bool IsValid() const { return !Item1.parent.expired() && !Item2.parent.expired(); }
  bool Contains(const TileCoordinate* p1, const TileCoordinate* p2) const;
  bool Contains(const TileCoordinate* p) const;
  // Equal when both ends stand on equal cells; pieces do not count.
  bool operator==(const FenceLine& other) const { return Item1 == other.Item1 && Item2 == other.Item2; }
};

class FenceBlock : public TileCoordinate {
 public:
  PuzzlePiece blockData;
  std::vector<FenceLine> list;

  FenceBlock(int32_t x, int32_t y) : TileCoordinate(x, y) {}
  FenceBlock(int32_t x, int32_t y, const PuzzlePiece& piece) : TileCoordinate(x, y), blockData(piece) {}

  int32_t LinkedCount() const { return static_cast<int32_t>(list.size()); }
  void Add(const FenceLine& line) { list.push_back(line); }
  bool Contains(const TileCoordinate* p1, const TileCoordinate* p2) const;
  // A new cell with the same cell and piece and a clone of every line (ends without parents).
  std::shared_ptr<FenceBlock> CloneBlock() const;
  std::unique_ptr<TileCoordinate> Clone() const override;

  // {"x", "y", "pair": [{"item1", "item2"}]}; the cell's own piece is not part of it.
  Json GetJSON() const;
  static std::shared_ptr<FenceBlock> Create(const Json& json);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

}  // namespace Harrowind::TQV::MatchThree
