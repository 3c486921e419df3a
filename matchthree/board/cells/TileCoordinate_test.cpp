/*
 * Checks cells through their byte, vector, hash, text and JSON forms, mostly with values that
 * would expose a wrong rounding or a lost byte. The node types are covered here too, since they
 * build on the same coordinate.
 */
#include "matchthree/board/cells/TileCoordinate.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "matchthree/board/cells/NodeTileCoordinate.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(TileCoordinate, MarshalKeepsLowBytes) {
  const TileCoordinate cell(300, 2);
  ByteList bytes;
  EXPECT_EQ(cell.Marshal(bytes), 2);
  // 300 is 256 + 44, so only 44 survives in the single byte for x.
  EXPECT_EQ(bytes, (ByteList{44, 2}));
  TileCoordinate back;
  EXPECT_EQ(back.Unmarshal(bytes, 0), 2);
  EXPECT_EQ(back.coordinate, (Vector2Int{44, 2}));
  // From index 1 the byte for x exists, but the one for y lies past the end.
  EXPECT_THROW(back.Unmarshal(bytes, 1), std::out_of_range);
}

TEST(TileCoordinate, DistanceEqualityAndConversions) {
  EXPECT_FLOAT_EQ(TileCoordinate(0, 0).GetDistance(TileCoordinate(8, 8)), TileCoordinate::MAX_DISTANCE);
  EXPECT_FALSE(TileCoordinate(1, 1).Equals(nullptr));
  const TileCoordinate fromAbsent(static_cast<const TileCoordinate*>(nullptr));
  EXPECT_EQ(fromAbsent.coordinate, (Vector2Int{0, 0}));
  // Truncation takes -1.7 to -1, where rounding down would give -2.
  EXPECT_EQ(TileCoordinate(Vector3{2.9f, -1.7f, 5.0f}).coordinate, (Vector2Int{2, -1}));
  const Vector3 origin{-1.0f, -1.0f, 10.0f};
  EXPECT_EQ(TileCoordinate(3, 4).ToVector3(&origin), (Vector3{2.0f, 3.0f, 10.0f}));
  EXPECT_EQ(TileCoordinate(3, 4).GetHashCode(), 4003);
  EXPECT_EQ(TileCoordinate(3, 4).ToString(), "Block[3, 4]");

  // The hashes are 2001, 2001 and 1002, so the repeated cell collapses and the swapped one stays
  // apart.
  std::unordered_set<TileCoordinate> cells{TileCoordinate(1, 2), TileCoordinate(1, 2), TileCoordinate(2, 1)};
  EXPECT_EQ(cells.size(), 2u);

  const NodeTileCoordinate node(1, 2, PuzzlePiece::BlankPiece());
  const auto clone = node.Clone();
  // Cloning keeps the node type although the result is held as a base pointer.
  ASSERT_NE(dynamic_cast<const NodeTileCoordinate*>(clone.get()), nullptr);
  EXPECT_TRUE(clone->Equals(&node));
}

TEST(CloudsNode, CreateFromJson) {
  EXPECT_EQ(CloudsNode::Create(Json()), nullptr);
  const auto empty = CloudsNode::Create(Json::object());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->coordinate, (Vector2Int{0, 0}));
  EXPECT_EQ(empty->piece.colorType, EColorType::None);
  EXPECT_FALSE(empty->piece.extra.has_value());

  const auto node = CloudsNode::Create(Json::parse(R"({"x":3.7,"y":2,"piece":{"blockType":"Clouds","number":1}})"));
  EXPECT_EQ(node->coordinate, (Vector2Int{3, 2}));
  EXPECT_EQ(node->piece.blockType, EBlockType::Clouds);
  EXPECT_EQ(node->GetJSON().dump(), R"({"x":3,"y":2,"piece":{"blockType":"Clouds","number":1}})");
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
