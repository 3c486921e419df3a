#pragma once
// Sorting layers: named bands that world drawers are ordered by before their sorting order.
// "Default" (id 0) always exists; the game adds its layers in drawing order. A layer's value is
// its position in that order (lower draws first).
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class SortingLayer {
 public:
  int32_t id = 0;
  std::string name = "Default";
  int32_t value = 0;

  // Adds a layer after the existing ones; the id of an existing name is returned unchanged.
  static int32_t Add(const std::string& name);
  // Every layer in drawing order.
  static std::vector<SortingLayer> layers();
  // 0 (the default layer) for an unknown name; the value is -1 for an unknown id.
  static int32_t NameToID(const std::string& name);
  static std::string IDToName(int32_t id);
  static int32_t GetLayerValueFromID(int32_t id);
  static int32_t GetLayerValueFromName(const std::string& name);
  static bool IsValid(int32_t id);
};

}  // namespace Engine
