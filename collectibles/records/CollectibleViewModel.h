#pragma once
// What a sticker of a sticker book shows: its id, its picture (an addressable sprite, loaded on
// demand) and the book node it belongs to. The reward panels take it as "ObjSticker".
#include <memory>
#include <string>

#include "platform/engine/assets/AssetReference.h"

class CollectibleViewModel {
 public:
  class ItemView {
   public:
    std::string itemId;
    std::shared_ptr<Engine::AssetReferenceSprite> asset;
    std::string nodeId;

    // The loaded picture, or none while it is not loaded.
    std::shared_ptr<const Engine::Sprite> GetAsset() const {
      if (!asset || !asset->IsDone()) return nullptr;
      return asset->Asset().As<Engine::Sprite>();
    }
  };
};
