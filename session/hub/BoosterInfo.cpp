/*
 * Keeps one popup flag per booster type and moves the flags to and from JSON. Load overwrites from
 * the local save, while Sync only merges raised flags in; both leave the flags alone when the
 * arrays they need are absent.
 */
#include "session/hub/BoosterInfo.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;

// The node's member as an array, or nothing.
const Json* ArrayMember(const Json& node, const char* name) {
  if (!node.is_object()) return nullptr;
  const auto it = node.find(name);
  return it != node.end() && it->is_array() ? &*it : nullptr;
}

// An element that is no flag reads as false, as the JSON reader does.
bool Flag(const Json& element) { return element.is_boolean() && element.get<bool>(); }

}  // namespace

BoosterInfo::BoosterInfo() {
  // The slot index is the type's number, which lets the saved array carry flags without naming
  // types.
  for (size_t i = 0; i < Count; ++i) boosters[i] = {static_cast<BoosterType>(i), false};
}

nlohmann::ordered_json BoosterInfo::Save() const {
  Json shown = Json::array();
  for (const Booster& booster : boosters) shown.push_back(booster.hasShownPopup);
  return {{"s", std::move(shown)}};
}

void BoosterInfo::Load(const nlohmann::ordered_json* node) {
  if (!node) return;
  const Json* shown = ArrayMember(*node, "s");
  if (!shown) return;
  // A save with 10 flags sets the first 10 and leaves the last two as they were.
  const size_t n = std::min(Count, shown->size());
  for (size_t i = 0; i < n; ++i) boosters[i].hasShownPopup = Flag((*shown)[i]);
}

void BoosterInfo::Sync(const nlohmann::ordered_json* node) {
  if (!node) return;
  const Json* listed = ArrayMember(*node, "l");
  const Json* shown = ArrayMember(*node, "s");
  if (!listed || !shown) return;
  // The shortest list sets the limit: 5 entries in "l" and 12 in "s" merge only the first 5 flags.
  const size_t n = std::min({Count, listed->size(), shown->size()});
  for (size_t i = 0; i < n; ++i) boosters[i].hasShownPopup = boosters[i].hasShownPopup || Flag((*shown)[i]);
}
