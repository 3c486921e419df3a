#pragma once
// The entry of a labelled container: a label, an asset reference and extra tags. GetAsset gives
// the reference's loaded asset when it is of the container's kind. ChunkListContainer is a
// labelled container whose entries are a list of them.
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AddressableScriptableObject.h"
#include "foundation/assets/IAssetReference.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

template <typename T, typename TObject>
class AssetContainerChunk : public IAssetReference<T, TObject> {
 public:
  using Asset = typename IAssetReference<T, TObject>::Asset;

  std::string label;
  std::shared_ptr<T> asset;
  std::vector<std::string> values;

  std::string GetLabel() const override { return label; }
  std::shared_ptr<T> GetAssetReference() const override { return asset; }
  Asset GetAsset() const override { return asset ? AssetCast<TObject>(asset->Asset()) : Asset{}; }

  static constexpr auto Schema = System::Record<AssetContainerChunk>(
      System::Field("label", &AssetContainerChunk::label), System::Field("asset", &AssetContainerChunk::asset),
      System::Field("values", &AssetContainerChunk::values));
};

template <typename T, typename TObject>
class ChunkListContainer : public AddressableScriptableObject<T, TObject> {
 public:
  using Chunk = AssetContainerChunk<T, TObject>;
  using typename AddressableScriptableObject<T, TObject>::EntryPtr;

  std::vector<std::shared_ptr<Chunk>> list;

  std::vector<EntryPtr> references() const override { return {list.begin(), list.end()}; }
  void Clear() override { list.clear(); }
};

}  // namespace Harrowind::TQV
