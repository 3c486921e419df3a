#pragma once
// One entry of a labelled container: its label, its asset reference and the reference's loaded
// asset (absent when not loaded or of another kind). IAssetReference<T> (one parameter) is the
// bare "gives its asset" form. AssetCast gives a loaded asset as the kind a container holds.
#include <memory>
#include <string>

#include "platform/engine/assets/AssetObject.h"
#include "platform/engine/assets/AsyncOperationHandle.h"

namespace Harrowind::TQV {

template <typename TObject>
typename Engine::AsyncOperationHandle<TObject>::ResultType AssetCast(const Engine::AssetObject& asset) {
  if constexpr (std::is_same_v<TObject, Engine::AssetObject>) {
    return asset;
  } else {
    return asset.As<TObject>();
  }
}

template <typename T, typename TObject = void>
class IAssetReference {
 public:
  using Asset = typename Engine::AsyncOperationHandle<TObject>::ResultType;
  virtual ~IAssetReference() = default;
  virtual std::string GetLabel() const = 0;
  virtual std::shared_ptr<T> GetAssetReference() const = 0;
  virtual Asset GetAsset() const = 0;
};

template <typename T>
class IAssetReference<T, void> {
 public:
  virtual ~IAssetReference() = default;
  virtual T GetAsset() const = 0;
};

}  // namespace Harrowind::TQV
