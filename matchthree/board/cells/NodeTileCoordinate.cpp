/*
 * Joins the coordinate and piece conversions into one node. In bytes the piece starts right where
 * the coordinate stops, and in JSON it is nested beside x and y.
 */
#include "matchthree/board/cells/NodeTileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

Json NodeTileCoordinate::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = x();
  obj["y"] = y();
  obj["piece"] = piece.GetJSON();
  return obj;
}

bool NodeTileCoordinate::Load(const Json& obj) {
  if (obj.is_null()) return false;
  RequireObject(obj, "node");
  SetTileCoordinate(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0));
  const Json* member = JsonMember(obj, "piece");
  piece = member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece();
  return true;
}

int32_t NodeTileCoordinate::Marshal(ByteList& builder) const {
  const int32_t written = TileCoordinate::Marshal(builder);
  return written + piece.Marshal(builder);
}

int32_t NodeTileCoordinate::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t read = TileCoordinate::Unmarshal(bytes, idx);
  // The coordinate's own count gives the piece's offset: from idx 0 the piece is read at 2.
  return read + piece.Unmarshal(bytes, idx + read);
}

std::unique_ptr<CloudsNode> CloudsNode::Create(const Json& obj) {
  if (obj.is_null()) return nullptr;
  auto node = std::make_unique<CloudsNode>(0, 0);
  // The result can be ignored, because null, its one false case, is ruled out above.
  node->Load(obj);
  return node;
}

}  // namespace Harrowind::TQV::MatchThree
