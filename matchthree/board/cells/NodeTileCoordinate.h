#pragma once
// A cell that carries a piece (NodeTileCoordinate), and its use as one cell of a level's cloud
// layer (CloudsNode). Marshal form: the coordinate's 2 bytes and the piece's 12.
#include <memory>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class NodeTileCoordinate : public TileCoordinate {
 public:
  static constexpr int32_t MarshalSize = 2 + PuzzlePiece::MarshalSize;

  PuzzlePiece piece;

  // The piece starts as the zero piece.
  NodeTileCoordinate(int32_t x, int32_t y) : TileCoordinate(x, y) {}
  NodeTileCoordinate(int32_t x, int32_t y, const PuzzlePiece& nodePiece) : TileCoordinate(x, y), piece(nodePiece) {}

  std::unique_ptr<TileCoordinate> Clone() const override { return std::make_unique<NodeTileCoordinate>(*this); }
  Json GetJSON() const;
  // False when obj is null; missing members read as 0 and the blank piece.
  bool Load(const Json& obj);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
};

class CloudsNode : public NodeTileCoordinate {
 public:
  using NodeTileCoordinate::NodeTileCoordinate;

  std::unique_ptr<TileCoordinate> Clone() const override { return std::make_unique<CloudsNode>(*this); }
  // No node for a null obj.
  static std::unique_ptr<CloudsNode> Create(const Json& obj);
};

}  // namespace Harrowind::TQV::MatchThree
