#pragma once
// Object layer names (32 layers, a bit each in culling and hit-test masks). Layers 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the game names the
// others it uses with SetLayerName.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
 public:
  int32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t mask) : value(mask) {}  // NOLINT: implicit as in the engine
  constexpr operator int32_t() const { return value; }  // NOLINT

  // -1 for an unknown name.
  static int32_t NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int32_t layer);
  // The mask of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);

  // Names a layer for the run (cleared when a runtime is created); layers outside 0..31 are refused.
  static void SetLayerName(int32_t layer, std::string name);
};

}  // namespace Engine
