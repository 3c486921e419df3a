#pragma once
// A labelled container of object templates: screens make a copy of the template under a label.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AddressableScriptableObject.h"
#include "foundation/assets/AssetContainerChunk.h"

namespace Harrowind::TQV {

class AssetPrefabContainer : public AddressableScriptableObject<Engine::AssetReferenceGameObject, Engine::Template> {
 public:
  using Chunk = AssetContainerChunk<Engine::AssetReferenceGameObject, Engine::Template>;

  std::vector<std::shared_ptr<Chunk>> list;

  std::vector<EntryPtr> references() const override { return {list.begin(), list.end()}; }
  void Clear() override { list.clear(); }

  // One copy of the labelled template, without a parent. Absent, and nothing called, when no
  // entry has the label or the entry has no reference.
  std::shared_ptr<Engine::AssetReferenceGameObject> InstantiateAsync(
      const std::string& label, std::function<void(bool, Engine::GameObject*)> onLoadComplete, Response errorHandler);
};

}  // namespace Harrowind::TQV
