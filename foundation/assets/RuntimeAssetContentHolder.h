#pragma once
// Placed inside object templates: names further content (templates by key) to be made inside
// each copy, under given nodes, either at once (compulsory) or when it is on the device already.
// The asset loader reads it after making a copy.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class RuntimeAssetContentPair {
 public:
  class ContentData {
   public:
    bool isCompusoryLoad = false;
    std::string contentAddress;
    bool isContentLoaded = false;

    void OnGameObjInstantiated(Engine::GameObject* /*go*/) { isContentLoaded = true; }
  };

  Engine::Ref<Engine::Transform> parentTransform;
  std::vector<std::shared_ptr<ContentData>> contentAddressData;
};

class RuntimeAssetContentHolder : public Engine::Component {
 public:
  RuntimeAssetContentHolder() = default;
  // Copies get content records of their own, pointed at the copy's nodes.
  RuntimeAssetContentHolder(const RuntimeAssetContentHolder& other);
  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override;

  std::vector<std::shared_ptr<RuntimeAssetContentPair>> dynamicContentPairs;
};
