#pragma once
// One sticker book as the screens show it: its id, title key, the row template that is its cover,
// and its pages, each an ordered list of stickers with the picture (an addressable sprite, loaded
// on demand) and the place on the page it is drawn at. The reward panels take an entry as
// "ObjSticker".
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AssetSpriteContainer.h"
#include "foundation/assets/IAssetReference.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/ScriptableObject.h"

class CollectibleViewModel : public Engine::ScriptableObject {
 public:
  class ItemView : public Harrowind::TQV::IAssetReference<Engine::AssetReferenceSprite, Engine::Sprite> {
   public:
    std::string itemId;
    std::shared_ptr<Engine::AssetReferenceSprite> asset;
    std::string nodeId;

    std::string GetLabel() const override { return itemId; }
    std::shared_ptr<Engine::AssetReferenceSprite> GetAssetReference() const override { return asset; }
    // The loaded picture, or none while it is not loaded.
    Asset GetAsset() const override {
      if (!asset || !asset->IsDone()) return nullptr;
      return asset->Asset().As<Engine::Sprite>();
    }
  };
  class ItemPageView {
   public:
    std::vector<std::shared_ptr<ItemView>> items;
  };

  std::string collectionId;
  std::string titleLocKey;
  // The name of the row template (a CollectiblesListItemView at its root); empty: none.
  std::string listItemView;
  std::shared_ptr<Harrowind::TQV::AssetSpriteContainer> assetSprites = std::make_shared<Harrowind::TQV::AssetSpriteContainer>();
  std::vector<ItemPageView> pages;

  // The first entry of that item id over the pages in order, or none.
  std::shared_ptr<ItemView> GetItemView(const std::string& itemId) const;
  // Puts one sprite entry per sticker (label the item id, values its node id) in front of
  // assetSprites' entries it lacks.
  void Merge();
};
