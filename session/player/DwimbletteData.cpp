/*
 * Converts the wardrobe to and from its JSON form, where the "c" list decides whether a save is
 * used: without it Load falls back to the default clothes and does not read the flag lists.
 */
#include "session/player/DwimbletteData.h"

#include "session/player/SaveJsonReads.h"

namespace {

// A missing list gives no flags, so a save with "c" but no "p" loads with nothing bought.
std::vector<bool> Flags(const nlohmann::ordered_json& node, const char* name) {
  std::vector<bool> flags;
  if (const auto* array = SaveJsonReads::Array(node, name)) {
    for (const auto& element : *array) flags.push_back(SaveJsonReads::Flag(element));
  }
  return flags;
}

}  // namespace

void DwimbletteData::GenerateDefaultClothes() {
  Clothes = DefaultClothes;
  // Cleared first: appended to, the list would grow at every load of a save without clothes.
  Purchased.assign(6, true);
}

nlohmann::ordered_json DwimbletteData::Save() {
  if (!Clothes) GenerateDefaultClothes();
  return {{"c", *Clothes}, {"u", Unlocked}, {"p", Purchased}};
}

void DwimbletteData::Load(const nlohmann::ordered_json* node) {
  const nlohmann::ordered_json* clothes = node ? SaveJsonReads::Array(*node, "c") : nullptr;
  if (!clothes) {
    GenerateDefaultClothes();
    return;
  }
  std::vector<int32_t> read;
  // Fractions are cut to whole ids: 2.7 becomes 2.
  for (const auto& id : *clothes) read.push_back(SaveJsonReads::Whole(id));
  Clothes = std::move(read);
  Unlocked = Flags(*node, "u");
  Purchased = Flags(*node, "p");
}
