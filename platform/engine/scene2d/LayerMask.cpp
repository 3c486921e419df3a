/*
 * Maps layer names to bit numbers and masks through one table of 32 strings, shared by all callers
 * and put back to the built-in names by a runtime reset.
 */
#include "platform/engine/scene2d/LayerMask.h"

#include <array>

#include "platform/engine/Runtime.h"

namespace Engine {

namespace {
using Names = std::array<std::string, 32>;

Names BuiltIn() {
  Names names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// The static flag makes the reset handler register once, on first use.
Names& LayerNames() {
  static Names names = BuiltIn();
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { names = BuiltIn(); });
    return true;
  }();
  (void)hooked;
  return names;
}
}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3.
  if (name.empty()) return -1;
  const Names& names = LayerNames();
  for (int32_t i = 0; i < 32; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
  if (layer < 0 || layer >= 32) return {};
  return LayerNames()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (const auto name : names) {
    const int32_t layer = NameToLayer(name);
    // Shifting an unsigned 1 keeps layer 31 well defined. "Water" and "UI" give 16 + 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace Engine
