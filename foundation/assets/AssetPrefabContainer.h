#pragma once
// A labelled container of object templates: screens make a copy of the template under a label.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AssetContainerChunk.h"

namespace Harrowind::TQV {

class AssetPrefabContainer : public ChunkListContainer<Engine::AssetReferenceGameObject, Engine::Template> {
 public:
  // One copy of the labelled template, without a parent. Absent, and nothing called, when no
  // entry has the label or the entry has no reference.
  std::shared_ptr<Engine::AssetReferenceGameObject> InstantiateAsync(
      const std::string& label, std::function<void(bool, Engine::GameObject*)> onLoadComplete, Response errorHandler);
};

}  // namespace Harrowind::TQV
