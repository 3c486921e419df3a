#pragma once
// A labelled container of assets of any kind.
#include <memory>
#include <vector>

#include "foundation/assets/AddressableScriptableObject.h"
#include "foundation/assets/AssetContainerChunk.h"

namespace Harrowind::TQV {

class AssetReferenceContainer : public AddressableScriptableObject<Engine::AssetReference, Engine::AssetObject> {
 public:
  using Chunk = AssetContainerChunk<Engine::AssetReference, Engine::AssetObject>;

  std::vector<std::shared_ptr<Chunk>> list;

  std::vector<EntryPtr> references() const override { return {list.begin(), list.end()}; }
  void Clear() override { list.clear(); }
};

}  // namespace Harrowind::TQV
