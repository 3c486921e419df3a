#include "matchthree/board/cells/FenceBlock.h"

#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

Json FenceNode::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = x();
  obj["y"] = y();
  obj["piece"] = piece.GetJSON();
  return obj;
}

std::optional<FenceNode> FenceNode::Create(const Json& obj) {
  if (obj.is_null()) return std::nullopt;
  RequireObject(obj, "fence node");
  const Json* member = JsonMember(obj, "piece");
  return FenceNode(JsonInt(obj, "x", 0), JsonInt(obj, "y", 0),
                   member != nullptr ? PuzzlePiece::ToPuzzlePiece(*member) : PuzzlePiece::BlankPiece());
}

int32_t FenceNode::Marshal(ByteList& builder) const {
  const int32_t written = TileCoordinate::Marshal(builder);
  return written + piece.Marshal(builder);
}

int32_t FenceNode::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t read = TileCoordinate::Unmarshal(bytes, idx);
  return read + piece.Unmarshal(bytes, idx + read);
}

bool FenceLine::Contains(const TileCoordinate* p1, const TileCoordinate* p2) const {
  if (p1 == nullptr || p2 == nullptr) return false;
  return (Item1.Equals(p1) && Item2.Equals(p2)) || (Item1.Equals(p2) && Item2.Equals(p1));
}

bool FenceLine::Contains(const TileCoordinate* p) const { return Item1.Equals(p) || Item2.Equals(p); }

bool FenceBlock::Contains(const TileCoordinate* p1, const TileCoordinate* p2) const {
  for (const FenceLine& line : list) {
    if (line.Contains(p1, p2)) return true;
  }
  return false;
}

std::shared_ptr<FenceBlock> FenceBlock::CloneBlock() const {
  auto copy = std::make_shared<FenceBlock>(x(), y(), blockData);
  for (const FenceLine& line : list) copy->list.push_back(line.Clone());
  return copy;
}

std::unique_ptr<TileCoordinate> FenceBlock::Clone() const {
  auto copy = std::make_unique<FenceBlock>(x(), y(), blockData);
  for (const FenceLine& line : list) copy->list.push_back(line.Clone());
  return copy;
}

Json FenceBlock::GetJSON() const {
  Json obj = Json::object();
  obj["x"] = x();
  obj["y"] = y();
  Json pairs = Json::array();
  for (const FenceLine& line : list) {
    Json pair = Json::object();
    pair["item1"] = line.Item1.GetJSON();
    pair["item2"] = line.Item2.GetJSON();
    pairs.push_back(std::move(pair));
  }
  obj["pair"] = std::move(pairs);
  return obj;
}

std::shared_ptr<FenceBlock> FenceBlock::Create(const Json& json) {
  if (json.is_null()) return nullptr;
  RequireObject(json, "fence cell");
  auto block = std::make_shared<FenceBlock>(JsonInt(json, "x", 0), JsonInt(json, "y", 0));
  if (const Json* pairs = JsonArray(json, "pair")) {
    for (const Json& pair : *pairs) {
      RequireObject(pair, "fence line");
      const Json* item1 = JsonMember(pair, "item1");
      const Json* item2 = JsonMember(pair, "item2");
      if (item1 == nullptr || item2 == nullptr) throw std::runtime_error("level JSON: a fence line lacks an end");
      block->list.emplace_back(*FenceNode::Create(*item1), *FenceNode::Create(*item2));
    }
  }
  return block;
}

int32_t FenceBlock::Marshal(ByteList& builder) const {
  int32_t written = TileCoordinate::Marshal(builder);
  written += blockData.Marshal(builder);
  PutInt16(builder, LinkedCount());
  written += 2;
  for (const FenceLine& line : list) {
    written += line.Item1.Marshal(builder);
    written += line.Item2.Marshal(builder);
  }
  return written;
}

int32_t FenceBlock::Unmarshal(ByteSpan bytes, int32_t idx) {
  int32_t at = idx;
  at += TileCoordinate::Unmarshal(bytes, at);
  at += blockData.Unmarshal(bytes, at);
  const int32_t count = Int16At(bytes, at);
  at += 2;
  list.clear();
  for (int32_t i = 0; i < count; ++i) {
    FenceLine line;
    at += line.Item1.Unmarshal(bytes, at);
    at += line.Item2.Unmarshal(bytes, at);
    list.push_back(std::move(line));
  }
  return at - idx;
}

}  // namespace Harrowind::TQV::MatchThree
