#pragma once
// The sticker-book view models of every collection, in the order the collections list shows them
// (the first at the bottom). Every screen that shows a sticker looks it up here by collection and
// item id; Instance is set by the start-up step that loads the game's data assets.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/collectibles/CollectibleViewModel.h"
#include "platform/engine/assets/ScriptableObject.h"

class CollectibleListViewModel : public Engine::ScriptableObject {
 public:
  static constexpr const char* ResourcePath = "Data/CollectibleListViewModel";

  std::vector<std::shared_ptr<CollectibleViewModel>> collections;

  static std::shared_ptr<CollectibleListViewModel>& Instance();

  // The first view model of that collection id, or none.
  std::shared_ptr<CollectibleViewModel> GetCollectionViewModel(const std::string& collectionId) const;
  // The collection's first page holding the item gives its first entry; none without the
  // collection's view model or when no page holds the item.
  std::shared_ptr<CollectibleViewModel::ItemView> GetItemView(const std::string& collectionId,
                                                             const std::string& itemId) const;
  // Gives back every sticker picture whose load was started.
  void ReleaseAssetAll();

  // Reads the view models from their JSON text; System::FormatException on a wrong shape.
  static std::shared_ptr<CollectibleListViewModel> FromJson(std::string_view json);
  // The game's built-in view models (ResourcePath); none, logged, when they cannot be read.
  static std::shared_ptr<CollectibleListViewModel> LoadBuiltIn();
};
