#pragma once
// The addressable-asset system: assets named by the keys and labels of the catalogue
// (AddressablesCatalog), loaded asynchronously and held until released. Every operation completes
// on a later frame (at the start of it, before Update), never inside the call that starts it.
//
// Asset kinds: Template (object templates), Sprite, AudioClip, TextAsset, the registered data-asset
// classes (DataAssets), and AssetObject for "whatever the entry holds". A load of a key whose
// entry holds another kind fails.
//
// Each successful load holds its asset once; Release(handle) or Release(asset) gives that hold
// back, and an asset no load holds is dropped (the next load makes it anew). Instances made by
// InstantiateAsync hold their template until ReleaseInstance. Local content has a download size
// of 0, so dependency downloads of it succeed at once.
//
//   auto h = Engine::Addressables::LoadAssetAsync<Engine::Template>("Popup_Settings");
//   h.OnCompleted([](auto done) { if (done.Status() == Engine::AsyncOperationStatus::Succeeded) ... });
//   Engine::Addressables::Release(h);
//
// Remote content: entries with a "bundle" come from the content address (none by default) through
// the fetch the application gives (HTTP); a fetched bundle is kept in the data folder's
// "ContentCache", so a later run finds it on the device (download size 0). A load of remote content
// that is not on the device fetches it first; a kept bundle that does not match its catalogue CRC is
// torn, and counts as not on the device until it is fetched again.
//
// Main thread only. A failed operation's exception is an InvalidKeyException for a key or label
// the catalogue lacks, else a System::InvalidOperationException naming the cause.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/assets/AssetKey.h"
#include "platform/engine/assets/AssetObject.h"
#include "platform/engine/assets/AsyncOperationHandle.h"

namespace Engine {

class InvalidKeyException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Addressables {
 public:
  template <typename T>
  static AsyncOperationHandle<T> LoadAssetAsync(const AssetKey& key) {
    return AsyncOperationHandle<T>(StartLoad(key, typeid(T)));
  }

  // Every asset of kind T under a label (or the one of a key), in catalogue order; `each` is
  // called for each as it arrives. Fails as a whole when one of them fails.
  template <typename T>
  static AsyncOperationHandle<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(
      const AssetKey& keyOrLabel, std::function<void(std::shared_ptr<T>)> each = nullptr) {
    auto state = StartLoadAll(keyOrLabel, typeid(T), [each](const std::vector<AssetObject>& assets) {
      auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
      for (const auto& a : assets) {
        list->push_back(a.As<T>());
        if (each) each(list->back());
      }
      return AssetObject(list, std::string());
    });
    return AsyncOperationHandle<std::vector<std::shared_ptr<T>>>(std::move(state));
  }

  // A copy of the key's template under `parent` (world-space placement is not kept apart in this
  // 2D engine). The handle's result is the new object; releasing the handle, or ReleaseInstance,
  // destroys it.
  static AsyncOperationHandle<GameObject> InstantiateAsync(const AssetKey& key, Transform* parent = nullptr,
                                                           bool instantiateInWorldSpace = false,
                                                           bool trackHandle = true);
  // Destroys an object made by InstantiateAsync and gives its template back; false for any other.
  static bool ReleaseInstance(GameObject* instance);
  static bool ReleaseInstance(const AsyncOperationHandle<>& handle);

  // Bytes still to fetch for a key or label; 0 for content on the device.
  static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const AssetKey& keyOrLabel);
  // Fetches the content of a key or label onto the device. With autoReleaseHandle the handle is
  // released once its completion callbacks have run.
  static AsyncOperationHandle<> DownloadDependenciesAsync(const AssetKey& keyOrLabel, bool autoReleaseHandle = false);

  // Several keys or labels at once: the union of their entries.
  static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keysOrLabels);
  static AsyncOperationHandle<> DownloadDependenciesAsync(const std::vector<std::string>& keysOrLabels,
                                                          bool autoReleaseHandle = false);

  // Fetches one file of remote content; answers (on the main thread) with its body, or with
  // nothing and why.
  using Fetch = std::function<void(const std::string& url,
                                   std::function<void(std::optional<std::string> body, const std::string& error)>)>;
  // The content address ("" for none) and its fetch.
  static void SetRemoteContent(std::string contentAddress, Fetch fetch);
  static const std::string& ContentAddress();
  // Fetches "<content address>/catalog.json" and adds its entries; with no address it succeeds.
  static AsyncOperationHandle<> LoadContentCatalogAsync();

  // Gives back what the operation holds; the handle (and its copies) then read !IsValid().
  // An invalid handle logs an error and changes nothing.
  static void Release(const AsyncOperationHandle<>& handle);
  // Gives back one load's hold on the asset; an asset no live load holds logs a warning.
  static void Release(const AssetObject& asset);
  template <typename T>
  static void Release(const std::shared_ptr<T>& asset) {
    ReleaseAddress(asset.get());
  }

  // How many loads hold the asset of a key now (0 when it is not loaded).
  static int32_t ReferenceCount(const std::string& key);

 private:
  static std::shared_ptr<Detail::OperationState> StartLoad(const AssetKey& key, std::type_index kind);
  static std::shared_ptr<Detail::OperationState> StartLoadAll(
      const AssetKey& keyOrLabel, std::type_index kind,
      std::function<AssetObject(const std::vector<AssetObject>&)> collect);
  static void ReleaseAddress(const void* address);
};

}  // namespace Engine
