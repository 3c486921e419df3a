/*
 * Keeps one shared table of layers that starts with the default entry and grows by appending, so
 * an added layer's id and value both equal its index. Lookups scan the table in order, and a
 * runtime reset puts it back to the default entry alone.
 */
#include "platform/engine/scene2d/SortingLayer.h"

#include "platform/engine/Runtime.h"

namespace Engine {

namespace {
std::vector<SortingLayer> Defaults() { return {SortingLayer{}}; }

std::vector<SortingLayer>& Table() {
  static std::vector<SortingLayer> table = Defaults();
  // Registers the reset handler once, on the first use of the table.
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { table = Defaults(); });
    return true;
  }();
  (void)hooked;
  return table;
}
}  // namespace

int32_t SortingLayer::Add(const std::string& name) {
  auto& table = Table();
  for (const auto& layer : table) {
    if (layer.name == name) return layer.id;
  }
  SortingLayer layer;
  // With only the default present the size is 1, so the first added layer gets id 1 and value 1.
  layer.id = static_cast<int32_t>(table.size());
  layer.name = name;
  layer.value = static_cast<int32_t>(table.size());
  table.push_back(layer);
  return layer.id;
}

std::vector<SortingLayer> SortingLayer::layers() { return Table(); }

int32_t SortingLayer::NameToID(const std::string& name) {
  for (const auto& layer : Table()) {
    if (layer.name == name) return layer.id;
  }
  return 0;
}

std::string SortingLayer::IDToName(int32_t id) {
  for (const auto& layer : Table()) {
    if (layer.id == id) return layer.name;
  }
  return {};
}

int32_t SortingLayer::GetLayerValueFromID(int32_t id) {
  for (const auto& layer : Table()) {
    if (layer.id == id) return layer.value;
  }
  return -1;
}

// An unknown name resolves to id 0 first, so it yields the default layer's value and not -1.
int32_t SortingLayer::GetLayerValueFromName(const std::string& name) {
  return GetLayerValueFromID(NameToID(name));
}

bool SortingLayer::IsValid(int32_t id) { return GetLayerValueFromID(id) >= 0; }

}  // namespace Engine
