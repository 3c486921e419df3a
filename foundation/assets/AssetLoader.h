#pragma once
// The component through which scene code loads addressable assets by key and makes copies of
// object templates. A load is a stream that yields one holder with the asset, or an error. One
// load runs per key at a time and every subscriber that asks for the key meanwhile waits on it;
// loaded assets stay in a table by key with the scene objects made from them, until
// RemoveUnusedAssets releases those that only a closing scene used.
//
//   loader->LoadAssetAsync<Engine::Template>("Popup_Settings")
//       .Subscribe([](const auto& holder) { if (holder) ... }, [](std::exception_ptr e) { ... });
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/assets/AssetKey.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/rx/Progress.h"
#include "platform/rx/Stream.h"

namespace HW::Core {

class AssetLoader : public Engine::Component {
 public:
  using ProgressNotifier = std::shared_ptr<Rx::IProgress<float>>;

  // What a load yields.
  template <typename T>
  class LoadAssetHolder {
   public:
    using Asset = typename Engine::AsyncOperationHandle<T>::ResultType;
    LoadAssetHolder(const Engine::AssetKey& /*key*/, Asset asset, std::function<void(Engine::GameObject*)> onAssigning,
                    bool isPreloaded)
        : preloaded(isPreloaded), assetType(std::move(asset)), callback(std::move(onAssigning)) {}

    // The asset was in the table already when the subscriber asked.
    bool preloaded;
    Asset assetType;
    // Whoever makes a scene object from the asset calls this with it, so that the object keeps
    // the asset at release.
    std::function<void(Engine::GameObject*)> callback;
  };
  template <typename T>
  using HolderPtr = std::shared_ptr<LoadAssetHolder<T>>;

  // The part of a record that does not depend on its asset kind.
  class IAssetLoaderObjects {
   public:
    virtual ~IAssetLoaderObjects() = default;
    virtual std::type_index kind() const = 0;
    virtual bool HasAsset() const = 0;
    // Hands the asset (when there is one) to the system's release.
    virtual void ReleaseHeldAsset() = 0;

    bool isLoadingGoingOn = false;
    Engine::RoutineHandle coLoading;
    ProgressNotifier loadingNotifier;
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> assignedReferences;

    void onAssigning(Engine::GameObject* go) {
      if (!assignedReferences) assignedReferences.emplace();
      assignedReferences->emplace_back(go);
    }
  };

  // One record per key; T is the asset kind.
  template <typename T>
  class AssetLoaderObjects : public IAssetLoaderObjects {
   public:
    std::optional<std::vector<Rx::StreamObserver<HolderPtr<T>>>> onCompletObserverList;
    typename Engine::AsyncOperationHandle<T>::ResultType obj{};

    std::type_index kind() const override { return typeid(T); }
    bool HasAsset() const override { return static_cast<bool>(obj); }
    void ReleaseHeldAsset() override {
      if (obj) Engine::Addressables::Release(obj);
    }
    void ClearLoadingProgressVariables() {
      isLoadingGoingOn = false;
      loadingNotifier = nullptr;
      onCompletObserverList.reset();
    }
  };

  static constexpr const char* ASSET_NOT_FOUND = "asset not present or null at this address= ";

  // The loader's own object; a recorded object equal to it never keeps an asset.
  Engine::Ref<Engine::GameObject> isForceDestroy;
  static Engine::Ref<AssetLoader>& instance();

  std::map<std::string, std::shared_ptr<IAssetLoaderObjects>> assetLoaderObjects_strKey;
  std::map<Engine::AssetKey, std::shared_ptr<IAssetLoaderObjects>> assetLoaderObjects_objKey;

  // Deferred: each subscription runs the load step at once. Disposing a subscription only logs.
  template <typename T>
  Rx::Stream<HolderPtr<T>> LoadAssetAsync(const Engine::AssetKey& key, ProgressNotifier notifier = nullptr) {
    const Engine::Ref<AssetLoader> self(this);
    return Rx::Stream<HolderPtr<T>>::Defer([self, key, notifier] {
      return Rx::Stream<HolderPtr<T>>::Create([self, key, notifier](Rx::StreamObserver<HolderPtr<T>> observer) {
        if (AssetLoader* loader = self.get()) {
          loader->SubscribeLoad<T>(key, notifier, observer);
        } else {
          observer.OnCompleted();
        }
        return Rx::Disposable::Create([] { Engine::Debug::Log("[AssetLoader] asset load stream disposed"); });
      });
    });
  }

  // A routine (not started) that makes a copy of the key's template under `parent`, then the
  // content that the copy's content holders name.
  Engine::Routine InstantiateGameObjectAsync(Engine::AssetKey key, Engine::Ref<Engine::Transform> parent,
                                             ProgressNotifier notifier,
                                             std::function<void(Engine::GameObject*)> callback = nullptr);
  // Each subscription asks the system for an instance of the key under `parent`; the holder is
  // absent when the instantiation fails.
  Rx::Stream<HolderPtr<Engine::GameObject>> InstantiateAsync(const Engine::AssetKey& key, Engine::Transform* parent,
                                                             ProgressNotifier notifier = nullptr);
  // Fetches the key's content onto the device when it is not there yet; reports to the log.
  void DownloadDependenciesAsync(const std::string& key);
  // Releases the assets that only objects of that scene (or the loader's own object) used.
  void RemoveUnusedAssets(const std::string& unloadingSceneName);

  template <typename T>
  void ReleaseAsset(const std::shared_ptr<T>& asset) {
    Engine::Addressables::Release(asset);
  }
  static float calculatePercentComplete(const Engine::AsyncOperationHandle<>& handle) { return handle.PercentComplete(); }

 protected:
  void Start() override;

 private:
  std::shared_ptr<IAssetLoaderObjects> FindRecord(const Engine::AssetKey& key) const;
  void StoreRecord(const Engine::AssetKey& key, std::shared_ptr<IAssetLoaderObjects> record);

  // The record of kind T under the key, or null; throws when the record is of another kind.
  template <typename T>
  std::shared_ptr<AssetLoaderObjects<T>> GetAssetLoaderObjects(const Engine::AssetKey& key) const {
    const auto found = FindRecord(key);
    if (!found) return nullptr;
    auto typed = std::dynamic_pointer_cast<AssetLoaderObjects<T>>(found);
    if (!typed) throw std::bad_cast();
    return typed;
  }

  template <typename T>
  std::function<void(Engine::GameObject*)> AssigningOf(const std::shared_ptr<AssetLoaderObjects<T>>& record) const {
    std::weak_ptr<AssetLoaderObjects<T>> weak = record;
    return [weak](Engine::GameObject* go) {
      if (auto r = weak.lock()) r->onAssigning(go);
    };
  }

  // Subscriber form.
  template <typename T>
  std::shared_ptr<AssetLoaderObjects<T>> AddAssetLoaderObjects(const Engine::AssetKey& key,
                                                               const Rx::StreamObserver<HolderPtr<T>>& observer,
                                                               const ProgressNotifier& notifier) {
    auto record = GetAssetLoaderObjects<T>(key);
    if (!record) {
      record = std::make_shared<AssetLoaderObjects<T>>();
      record->onCompletObserverList.emplace();
      StoreRecord(key, record);
    }
    if (!record->onCompletObserverList) record->onCompletObserverList.emplace();
    record->onCompletObserverList->push_back(observer);
    if (!record->loadingNotifier && notifier) record->loadingNotifier = notifier;
    return record;
  }

  // Asset form.
  template <typename T>
  void AddAssetLoaderObjects(const Engine::AssetKey& key, const typename Engine::AsyncOperationHandle<T>::ResultType& asset) {
    const auto found = FindRecord(key);
    if (!found) {
      auto record = std::make_shared<AssetLoaderObjects<T>>();
      record->obj = asset;
      StoreRecord(key, record);
      return;
    }
    auto typed = std::dynamic_pointer_cast<AssetLoaderObjects<T>>(found);
    if (!typed) return;
    if (!typed->obj) {
      typed->obj = asset;
    } else {
      Engine::Debug::LogError(
          "[AssetLoader] - AddAssetLoaderObjects, already asset loaded, possible duplicate of ref count in "
          "addressables of key:" +
          key.ToString());
    }
  }

  template <typename T>
  void SubscribeLoad(const Engine::AssetKey& key, const ProgressNotifier& notifier,
                     const Rx::StreamObserver<HolderPtr<T>>& observer) {
    try {
      if (key.IsAbsent()) throw std::invalid_argument("the key is absent");
      if (auto found = GetAssetLoaderObjects<T>(key); found && found->obj) {
        observer.OnNext(std::make_shared<LoadAssetHolder<T>>(key, found->obj, AssigningOf(found), true));
        observer.OnCompleted();
        return;
      }
      auto record = AddAssetLoaderObjects<T>(key, observer, notifier);
      if (!record->isLoadingGoingOn) RunLoad<T>(record, key, Engine::Addressables::LoadAssetAsync<T>(key));
    } catch (const std::exception& e) {
      Engine::Debug::LogError("Validation error: Asset load missing file:" + key.ToString() + ", exception:" + e.what());
      observer.OnCompleted();
    }
  }

  template <typename T>
  void RunLoad(const std::shared_ptr<AssetLoaderObjects<T>>& record, const Engine::AssetKey& key,
               const Engine::AsyncOperationHandle<T>& handle) {
    record->isLoadingGoingOn = true;
    record->coLoading = StartRoutine(progressAsync(handle, record->loadingNotifier));
    const Engine::Ref<AssetLoader> self(this);
    handle.OnCompleted([self, record, key](Engine::AsyncOperationHandle<T> h) {
      AssetLoader* loader = self.get();
      if (loader != nullptr && record->coLoading) loader->StopRoutine(record->coLoading);
      if (record->loadingNotifier) record->loadingNotifier->Report(1.0f);
      LogCompletion(key, h);
      // The waiters are taken before they are told, so that one who asks again while being told
      // starts or joins a fresh load instead of being dropped with this one's list.
      auto waiters = record->onCompletObserverList.value_or(std::vector<Rx::StreamObserver<HolderPtr<T>>>{});
      record->ClearLoadingProgressVariables();
      const auto asset = h.Result();
      if (asset && h.Status() == Engine::AsyncOperationStatus::Succeeded) {
        std::function<void(Engine::GameObject*)> assigning;
        if (loader != nullptr) {
          loader->AddAssetLoaderObjects<T>(key, asset);
          if (auto current = loader->GetAssetLoaderObjectsOrNull<T>(key)) assigning = loader->AssigningOf(current);
        } else {
          record->obj = asset;
          assigning = [record](Engine::GameObject* go) { record->onAssigning(go); };
        }
        for (const auto& w : waiters) {
          Guard([&] {
            w.OnNext(std::make_shared<LoadAssetHolder<T>>(key, asset, assigning, false));
            w.OnCompleted();
          });
        }
      } else {
        const auto error = std::make_exception_ptr(std::runtime_error(std::string(ASSET_NOT_FOUND) + h.DebugName()));
        for (const auto& w : waiters) Guard([&] { w.OnError(error); });
      }
    });
  }

  template <typename T>
  std::shared_ptr<AssetLoaderObjects<T>> GetAssetLoaderObjectsOrNull(const Engine::AssetKey& key) const {
    return std::dynamic_pointer_cast<AssetLoaderObjects<T>>(FindRecord(key));
  }

  static void LogCompletion(const Engine::AssetKey& key, const Engine::AsyncOperationHandle<>& handle);
  // One waiter's failure does not keep the others from being told.
  static void Guard(const std::function<void()>& call);
  static Engine::Routine progressAsync(Engine::AsyncOperationHandle<> handle, ProgressNotifier notifier);
  template <typename Map>
  void RemoveAssetloaderObject(Map& map, const std::string& sceneName);
};

}  // namespace HW::Core
