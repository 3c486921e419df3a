/*
 * Gives each copied holder its own content records, then points them at the copy's nodes.
 */
#include "foundation/assets/RuntimeAssetContentHolder.h"

RuntimeAssetContentHolder::RuntimeAssetContentHolder(const RuntimeAssetContentHolder& other) : Engine::Component(other) {
  for (const auto& pair : other.dynamicContentPairs) {
    if (!pair) {
      dynamicContentPairs.push_back(nullptr);
      continue;
    }
    auto copy = std::make_shared<RuntimeAssetContentPair>();
    // Still the original's node here; RemapReferences exchanges it afterwards.
    copy->parentTransform = pair->parentTransform;
    for (const auto& data : pair->contentAddressData) {
      // A new record per copy keeps one copy's isContentLoaded from marking another's. Null
      // entries stay, so positions match the original.
      copy->contentAddressData.push_back(data ? std::make_shared<RuntimeAssetContentPair::ContentData>(*data) : nullptr);
    }
    dynamicContentPairs.push_back(std::move(copy));
  }
}

std::unique_ptr<Engine::Component> RuntimeAssetContentHolder::Clone() const {
  return std::make_unique<RuntimeAssetContentHolder>(*this);
}

void RuntimeAssetContentHolder::RemapReferences(const Engine::CloneMap& map) {
  for (const auto& pair : dynamicContentPairs) {
    if (pair) map.Remap(pair->parentTransform);
  }
}
