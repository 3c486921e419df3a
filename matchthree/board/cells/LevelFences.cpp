/*
 * Converts a level's fence cells to and from JSON and bytes. Loading from JSON takes two passes,
 * first building the cells and then setting the parent of both ends of each line. The byte reader
 * only decodes the cells, one after another.
 */
#include "matchthree/board/cells/LevelFences.h"

namespace Harrowind::TQV::MatchThree {

Json LevelFences::GetJSON() const {
  Json fences = Json::array();
  for (const auto& block : fenceBlocks) {
    if (block && block->LinkedCount() > 0) fences.push_back(block->GetJSON());
  }
  Json obj = Json::object();
  obj["fence"] = std::move(fences);
  return obj;
}

LevelFences LevelFences::Create(const Json& obj) {
  LevelFences fences;
  const Json* items = JsonArray(obj, "fence");
  if (items == nullptr) return fences;
  for (const Json& item : *items) fences.fenceBlocks.push_back(FenceBlock::Create(item));
  // An end that lies on no fence cell gets a null parent.
  const auto cellAt = [&fences](const TileCoordinate& end) -> std::shared_ptr<FenceBlock> {
    for (const auto& block : fences.fenceBlocks) {
      if (block && block->Equals(&end)) return block;
    }
    return nullptr;
  };
  // Linking waits until the whole array is loaded, since a line may end on a cell that comes later
  // in it.
  for (const auto& block : fences.fenceBlocks) {
    if (!block) continue;
    for (FenceLine& line : block->list) {
      line.Item1.parent = cellAt(line.Item1);
      line.Item2.parent = cellAt(line.Item2);
    }
  }
  return fences;
}

int32_t LevelFences::Marshal(ByteList& builder) const {
  PutInt16(builder, static_cast<int32_t>(fenceBlocks.size()));
  int32_t written = 2;
  // A null entry is written as a fresh FenceBlock(0, 0), so the count written first still matches
  // the records that follow.
  for (const auto& block : fenceBlocks) written += block ? block->Marshal(builder) : FenceBlock(0, 0).Marshal(builder);
  return written;
}

int32_t LevelFences::Unmarshal(ByteSpan bytes, int32_t idx) {
  const int32_t count = Int16At(bytes, idx);
  int32_t at = idx + 2;
  fenceBlocks.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto block = std::make_shared<FenceBlock>(0, 0);
    at += block->Unmarshal(bytes, at);
    fenceBlocks.push_back(std::move(block));
  }
  return at - idx;
}

ByteList LevelFences::GetBytes(int32_t& len) const {
  ByteList bytes;
  len = Marshal(bytes);
  return bytes;
}

LevelFences LevelFences::Create(ByteSpan bytes, int32_t idx) {
  LevelFences fences;
  fences.Unmarshal(bytes, idx);
  return fences;
}

}  // namespace Harrowind::TQV::MatchThree
