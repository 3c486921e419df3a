#pragma once
// Reading the labelled containers from their JSON files: {"version": 1, "list": [{"label": ...,
// "asset": "<key>", "values": [...]}, ...]}. Entries are records of their own, read through
// their schema; a null entry stays absent.
#include <memory>
#include <string>
#include <vector>

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

template <typename Chunk>
std::vector<std::shared_ptr<Chunk>> ReadChunks(const System::Json& json, const char* field) {
  std::vector<std::shared_ptr<Chunk>> chunks;
  if (!json.is_object() || !json.contains(field) || !json.at(field).is_array()) return chunks;
  for (const auto& item : json.at(field)) {
    if (item.is_null()) {
      chunks.push_back(nullptr);
      continue;
    }
    auto chunk = std::make_shared<Chunk>();
    System::FromJson(item, *chunk);
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

// Reads "version" and "list" into a container.
template <typename Container>
void ReadContainer(const System::Json& json, Container& container) {
  if (json.is_object() && json.contains("version") && json.at("version").is_number_integer()) {
    container.version = json.at("version").template get<int32_t>();
  }
  container.list = ReadChunks<typename Container::Chunk>(json, "list");
}

}  // namespace Harrowind::TQV
