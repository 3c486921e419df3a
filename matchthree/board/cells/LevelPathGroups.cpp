/*
 * Keeps path groups as a list of key and cells pairs and converts them to and from JSON and bytes.
 * Both readers insert through Add, so a repeated key in the input throws instead of merging or
 * replacing. The byte form gives keys, cell counts and coordinates one byte each, while JSON
 * carries them as plain numbers.
 */
#include "matchthree/board/cells/LevelPathGroups.h"

#include <stdexcept>
#include <string>

namespace Harrowind::TQV::MatchThree {

// A linear scan. The pointer leads into PathGroups, so adding a group or calling Reset can
// invalidate it.
const std::vector<Vector2Int>* LevelPathGroups::Find(int32_t key) const {
  for (const Group& group : PathGroups) {
    if (group.first == key) return &group.second;
  }
  return nullptr;
}

void LevelPathGroups::Add(int32_t key, std::vector<Vector2Int> cells) {
  if (Find(key) != nullptr) throw std::invalid_argument("path group " + std::to_string(key) + " is present already");
  PathGroups.emplace_back(key, std::move(cells));
}

Json LevelPathGroups::GetJSON() const {
  Json groups = Json::array();
  for (const Group& group : PathGroups) {
    Json cells = Json::array();
    for (const Vector2Int& cell : group.second) {
      Json item = Json::object();
      item["x"] = cell.x;
      item["y"] = cell.y;
      cells.push_back(std::move(item));
    }
    Json item = Json::object();
    item["key"] = group.first;
    item["value"] = std::move(cells);
    groups.push_back(std::move(item));
  }
  Json obj = Json::object();
  obj["pathgroups"] = std::move(groups);
  return obj;
}

LevelPathGroups LevelPathGroups::Create(const Json& obj) {
  LevelPathGroups paths;
  const Json* items = JsonArray(obj, "pathgroups");
  if (items == nullptr) return paths;
  for (const Json& item : *items) {
    RequireObject(item, "path group");
    const Json* value = JsonArray(item, "value");
    // The cell list is required, though it may be empty. A missing key reads as 0, so two groups
    // without a key collide in Add.
    if (value == nullptr) throw std::runtime_error("level JSON: a path group has no \"value\"");
    std::vector<Vector2Int> cells;
    for (const Json& cell : *value) {
      RequireObject(cell, "path cell");
      cells.push_back({JsonInt(cell, "x", 0), JsonInt(cell, "y", 0)});
    }
    paths.Add(JsonInt(item, "key", 0), std::move(cells));
  }
  return paths;
}

int32_t LevelPathGroups::Marshal(ByteList& builder) const {
  PutInt16(builder, static_cast<int32_t>(PathGroups.size()));
  int32_t written = 2;
  for (const Group& group : PathGroups) {
    // Only the low 8 bits are stored, so key 258 would be written as 2. A group of three cells
    // takes 2 + 6 = 8 bytes.
    builder.push_back(static_cast<uint8_t>(group.first & 0xFF));
    builder.push_back(static_cast<uint8_t>(group.second.size() & 0xFF));
    written += 2;
    for (const Vector2Int& cell : group.second) {
      builder.push_back(static_cast<uint8_t>(cell.x & 0xFF));
      builder.push_back(static_cast<uint8_t>(cell.y & 0xFF));
      written += 2;
    }
  }
  return written;
}

int32_t LevelPathGroups::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t count = Int16At(bytes, idx);
  // Held in 64 bits so that stepping on from an idx near the int32_t limit does not overflow.
  int64_t at = static_cast<int64_t>(idx) + 2;
  // Groups are gathered in a local object and moved over at the end, so a read past the end or a
  // repeated key throws with PathGroups unchanged.
  LevelPathGroups read;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t key = ByteAt(bytes, at);
    const int32_t cellCount = ByteAt(bytes, at + 1);
    at += 2;
    std::vector<Vector2Int> cells;
    for (int32_t c = 0; c < cellCount; ++c) {
      cells.push_back({ByteAt(bytes, at), ByteAt(bytes, at + 1)});
      at += 2;
    }
    read.Add(key, std::move(cells));
  }
  PathGroups = std::move(read.PathGroups);
  return static_cast<int32_t>(at - idx);
}

ByteList LevelPathGroups::GetBytes(int32_t& len) const {
  ByteList bytes;
  len = Marshal(bytes);
  return bytes;
}

LevelPathGroups LevelPathGroups::Create(ByteSpan bytes, int32_t idx) {
  LevelPathGroups paths;
  paths.Unmarshal(bytes, idx);
  return paths;
}

}  // namespace Harrowind::TQV::MatchThree
