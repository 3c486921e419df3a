#pragma once
// The items the habitat's characters can hold, wear or eat, set on the scene component by name;
// each item's object template is the built-in resource "Prefabs/Vantor Items/" + its name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/EnumNames.h"

namespace Engine {
struct Template;
}

DW_ENUM(EMountType, int32_t, Ground = 0, Head = 1, Neck = 2, RightHand = 3, Header = 4, Edible = 5, Count = 6)

struct VantorItemData {
  std::string PrefabName;
  EMountType Mount = EMountType::Ground;
};

class VantorItemsData : public Engine::MonoBehaviour {
 public:
  // Set in the scene; read into Data when the component wakes, then released.
  std::vector<VantorItemData> VantorItemList;
  std::map<std::string, VantorItemData> Data;

  void Awake() override;

  // The item's object template; none for an unknown name or a resource that is no template.
  const Engine::Template* GetItemPrefab(const std::string& name) const;
  // Ground for an unknown name.
  EMountType GetItemMount(const std::string& name) const;
};
