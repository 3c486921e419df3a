#pragma once
// The lead character's wardrobe record, held by the session hub and kept in the local save: the
// clothes chosen per slot and which clothes are unlocked and bought. Its JSON form is
// {"c": [clothes ids], "u": [unlocked flags], "p": [purchased flags]}.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class DwimbletteData {
 public:
  // The clothes a new wardrobe starts with.
  static inline const std::vector<int32_t> DefaultClothes = {0, 1, -1, 4, 5};

  std::optional<std::vector<int32_t>> Clothes;
  std::vector<bool> Unlocked;
  std::vector<bool> Purchased;

  // The default clothes, the first six bought.
  void GenerateDefaultClothes();
  // Makes the default clothes first when none are chosen.
  nlohmann::ordered_json Save();
  // Without a node or its "c", the default clothes.
  void Load(const nlohmann::ordered_json* node);
};
