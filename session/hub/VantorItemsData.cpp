/*
 * Turns the scene's item list into a map by name on waking, and answers look-ups from that map.
 */
#include "session/hub/VantorItemsData.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Templates.h"

void VantorItemsData::Awake() {
  for (size_t i = 0; i < VantorItemList.size(); ++i) {
    const VantorItemData& item = VantorItemList[i];
    // Nameless entries are dropped without a report but still count in the logged position.
    if (item.PrefabName.empty()) continue;
    // The first entry of a name stays; a later one is a mistake in the scene.
    if (!Data.emplace(item.PrefabName, item).second)
      Engine::Debug::LogError("VantorItemsData: item " + std::to_string(i) + " repeats the name " + item.PrefabName);
  }
  VantorItemList.clear();
  // Clearing alone keeps the capacity; this asks to give it back.
  VantorItemList.shrink_to_fit();
}

const Engine::Template* VantorItemsData::GetItemPrefab(const std::string& name) const {
  // A registered template is not enough: the name must be listed too.
  if (!Data.contains(name)) return nullptr;
  return Engine::Templates::Get("Prefabs/Vantor Items/" + name);
}

EMountType VantorItemsData::GetItemMount(const std::string& name) const {
  const auto it = Data.find(name);
  return it == Data.end() ? EMountType::Ground : it->second.Mount;
}
