/*
 * Converts a level's cloud list to and from JSON and a packed byte form. The JSON writer drops
 * clouds whose piece type is None while the byte writer keeps them, so the two forms of one list
 * can differ in length. Reading bytes goes through Unmarshal, which replaces the list and returns
 * how far it read.
 */
#include "matchthree/board/cells/LevelClouds.h"

#include <stdexcept>

namespace Harrowind::TQV::MatchThree {

Json LevelClouds::GetJSON() const {
  Json clouds = Json::array();
  for (const CloudsNode& node : cloudsBlocks) {
    if (node.piece.blockType != EBlockType::None) clouds.push_back(node.GetJSON());
  }
  Json obj = Json::object();
  obj["clouds"] = std::move(clouds);
  return obj;
}

LevelClouds LevelClouds::Create(const Json& obj) {
  LevelClouds clouds;
  const Json* items = JsonArray(obj, "clouds");
  if (items == nullptr) return clouds;
  for (const Json& item : *items) {
    auto node = CloudsNode::Create(item);
    // A null entry stops the whole load, whereas a missing list just gives an empty result.
    if (!node) throw std::runtime_error("level JSON: a cloud is null");
    clouds.cloudsBlocks.push_back(*node);
  }
  return clouds;
}

int32_t LevelClouds::Marshal(ByteList& builder) const {
  PutInt16(builder, static_cast<int32_t>(cloudsBlocks.size()));
  int32_t written = 2;
  for (const CloudsNode& node : cloudsBlocks) written += node.Marshal(builder);
  return written;
}

int32_t LevelClouds::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t count = Int16At(bytes, idx);
  int32_t at = idx + 2;
  cloudsBlocks.clear();
  for (int32_t i = 0; i < count; ++i) {
    CloudsNode node(0, 0);
    // Each node reports the 14 bytes it took, so two clouds return 2 + 28 = 30.
    at += node.Unmarshal(bytes, at);
    cloudsBlocks.push_back(std::move(node));
  }
  return at - idx;
}

ByteList LevelClouds::GetBytes(int32_t& len) const {
  ByteList bytes;
  len = Marshal(bytes);
  return bytes;
}

LevelClouds LevelClouds::Create(ByteSpan bytes, int32_t idx) {
  LevelClouds clouds;
  clouds.Unmarshal(bytes, idx);
  return clouds;
}

}  // namespace Harrowind::TQV::MatchThree
