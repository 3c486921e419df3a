/*
 * Holds the parts of the loader that need no asset type: the two key tables, progress reports,
 * copies of templates and the release of assets when a scene closes. InstantiateGameObjectAsync
 * loads a template through LoadAssetAsync and notes the copy in the template's record.
 * RemoveUnusedAssets later reads those notes to decide which assets other scenes still use. Much
 * of the work finishes in callbacks or after a wait, so loader and scene objects are held as Ref
 * and tested again before use.
 */
#include "foundation/assets/AssetLoader.h"

#include <algorithm>

#include "foundation/assets/RuntimeAssetContentHolder.h"
#include "platform/engine/Scene.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace HW::Core {

// Empty until a loader's Start has run, and a loader started later replaces the earlier one. Test
// the Ref before using it.
Engine::Ref<AssetLoader>& AssetLoader::instance() {
  static Engine::Ref<AssetLoader> current;
  return current;
}

void AssetLoader::Start() {
  instance() = Engine::Ref<AssetLoader>(this);
  isForceDestroy = gameObject();
}

// Text keys live in the string table and other keys in the object table. StoreRecord must split
// them the same way, or a stored record would not be found again. A lookup that fails gives null
// and adds no entry.
std::shared_ptr<AssetLoader::IAssetLoaderObjects> AssetLoader::FindRecord(const Engine::AssetKey& key) const {
  if (key.IsText()) {
    const auto it = assetLoaderObjects_strKey.find(key.ToString());
    return it == assetLoaderObjects_strKey.end() ? nullptr : it->second;
  }
  const auto it = assetLoaderObjects_objKey.find(key);
  return it == assetLoaderObjects_objKey.end() ? nullptr : it->second;
}

void AssetLoader::StoreRecord(const Engine::AssetKey& key, std::shared_ptr<IAssetLoaderObjects> record) {
  if (key.IsText()) {
    assetLoaderObjects_strKey[key.ToString()] = std::move(record);
  } else {
    assetLoaderObjects_objKey[key] = std::move(record);
  }
}

// PercentComplete is a fraction here: 0.5 is logged as 50%.
void AssetLoader::LogCompletion(const Engine::AssetKey& key, const Engine::AsyncOperationHandle<>& handle) {
  Engine::Debug::Log("[AssetLoader] Progress on complete for key =" + key.ToString() + ", " +
                     System::Number::ToString(handle.PercentComplete() * 100.0f) + "%, status=" +
                     Engine::ToString(handle.Status()));
}

// Logs an exception derived from std::exception and returns normally, which lets the loop over
// waiters in RunLoad carry on.
void AssetLoader::Guard(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
  }
}

// Reports once per frame while the load runs and ends at once without a notifier. The closing
// report of 1.0 comes from the completion callback in RunLoad, not from here.
Engine::Routine AssetLoader::progressAsync(Engine::AsyncOperationHandle<> handle, ProgressNotifier notifier) {
  if (!notifier) co_return;
  while (true) {
    // A handle released while its load runs ends the routine too.
    if (handle.IsDone() || !handle.IsValid()) {
      Engine::Debug::Log("[AssetLoader] Progress Done= " + System::Number::ToString(handle.PercentComplete()) + "%");
      co_return;
    }
    notifier->Report(calculatePercentComplete(handle));
    co_await Engine::Wait::NextFrame();
  }
}

// Works in two stages: load the template and copy it, then fill the copy with the content its
// holders name, calling itself for that content. The caller's callback runs after the first stage,
// so nested content may not exist yet at that point.
Engine::Routine AssetLoader::InstantiateGameObjectAsync(Engine::AssetKey key, Engine::Ref<Engine::Transform> parent,
                                                        ProgressNotifier notifier,
                                                        std::function<void(Engine::GameObject*)> callback) {
  struct Outcome {
    bool ended = false;
    Engine::Ref<Engine::GameObject> copy;
  };
  // Shared between this routine and the stream's callbacks. Both error and completion set ended,
  // since the wait below would otherwise not finish; a load that yields no asset leaves copy
  // empty.
  auto outcome = std::make_shared<Outcome>();
  LoadAssetAsync<Engine::Template>(key, notifier)
      .Subscribe(
          [outcome, parent, callback](const HolderPtr<Engine::Template>& holder) {
            if (!holder || !holder->assetType) return;
            Engine::GameObject* copy = Engine::Object::Instantiate(*holder->assetType, parent.get());
            if (copy == nullptr) return;
            copy->name = holder->assetType->name;
            // Notes the copy in the template's record, so RemoveUnusedAssets keeps the template
            // while the copy lives in a scene that stays open.
            if (holder->callback) holder->callback(copy);
            outcome->copy = copy;
            if (callback) callback(copy);
          },
          [outcome](std::exception_ptr) { outcome->ended = true; }, [outcome] { outcome->ended = true; });
  // Named first: a temporary with captures inside co_await is not safe with every compiler.
  auto loadEnded = Engine::Wait::Until([outcome] { return outcome->ended; });
  co_await loadEnded;

  Engine::GameObject* copy = outcome->copy.get();
  if (copy == nullptr) co_return;

  // The waits below let other code run and destroy parts of the copy, so the holders are kept as
  // Refs and the pair and entry lists are copied before they are walked.
  std::vector<Engine::Ref<RuntimeAssetContentHolder>> holders;
  for (auto* h : copy->GetComponentsInChildren<RuntimeAssetContentHolder>(false)) holders.emplace_back(h);
  for (const auto& holderRef : holders) {
    const RuntimeAssetContentHolder* holder = holderRef.get();
    if (holder == nullptr) continue;
    const auto pairs = holder->dynamicContentPairs;
    for (const auto& pair : pairs) {
      if (!pair) continue;
      const auto entries = pair->contentAddressData;
      for (const auto& entry : entries) {
        if (!entry || !pair->parentTransform) continue;
        if (System::String::IsNullOrWhiteSpace(entry->contentAddress)) continue;
        const auto made = [entry](Engine::GameObject* go) { entry->OnGameObjInstantiated(go); };
        // A compulsory entry is awaited, so entries after it start once it and its own compulsory
        // content are done. Other entries run as separate routines that this one does not wait
        // for.
        if (entry->isCompusoryLoad) {
          co_await InstantiateGameObjectAsync(entry->contentAddress, pair->parentTransform, notifier, made);
        } else {
          // The size callback may run after this routine has ended, so it captures its own copies
          // and reaches the loader through a Ref.
          const Engine::Ref<AssetLoader> self(this);
          const std::string address = entry->contentAddress;
          const Engine::Ref<Engine::Transform> under = pair->parentTransform;
          Engine::Addressables::GetDownloadSizeAsync(address).OnCompleted(
              [self, address, under, notifier, made](Engine::AsyncOperationHandle<int64_t> size) {
                AssetLoader* loader = self.get();
                // Optional content is made when nothing is left to download: a size of 0 goes on,
                // while 2048 leaves the entry out.
                if (loader == nullptr || size.Result() != 0) return;
                loader->StartRoutine(loader->InstantiateGameObjectAsync(address, under, notifier, made));
              });
        }
      }
    }
  }
}

// Unlike LoadAssetAsync, this keeps no record in the tables and hands out a holder without a
// callback, so RemoveUnusedAssets does not know of the instance.
Rx::Stream<AssetLoader::HolderPtr<Engine::GameObject>> AssetLoader::InstantiateAsync(const Engine::AssetKey& key,
                                                                                    Engine::Transform* parent,
                                                                                    ProgressNotifier /*notifier*/) {
  const Engine::Ref<Engine::Transform> under(parent);
  using Holder = HolderPtr<Engine::GameObject>;
  return Rx::Stream<Holder>::Create([key, under](Rx::StreamObserver<Holder> observer) {
    const auto disposed = Rx::Disposable::Create([] { Engine::Debug::Log("[AssetLoader] asset load stream disposed"); });
    // Failure arrives as a null holder followed by completion, not as OnError, so subscribers must
    // test the holder.
    const auto missing = [key, observer](const std::string& why) {
      Engine::Debug::LogError(why);
      Engine::Debug::LogError("Validation: Asset load missing file:" + key.ToString());
      observer.OnNext(nullptr);
      observer.OnCompleted();
    };
    if (key.IsAbsent()) {
      missing("InvalidKeyException: the key is absent");
      return disposed;
    }
    auto handle = Engine::Addressables::InstantiateAsync(key, under.get(), false, true);
    handle.OnCompleted([key, observer, missing](Engine::AsyncOperationHandle<Engine::GameObject> h) {
      if (h.Status() != Engine::AsyncOperationStatus::Succeeded || h.Result() == nullptr) {
        missing(Engine::ExceptionMessage(h.OperationException()));
        return;
      }
      observer.OnNext(std::make_shared<LoadAssetHolder<Engine::GameObject>>(key, h.Result(), nullptr, false));
      observer.OnCompleted();
    });
    return disposed;
  });
}

// A failed size query or a size of 0 ends quietly; the log lines below cover downloads that were
// actually started.
void AssetLoader::DownloadDependenciesAsync(const std::string& key) {
  Engine::Addressables::GetDownloadSizeAsync(key).OnCompleted([key](Engine::AsyncOperationHandle<int64_t> size) {
    if (size.Status() != Engine::AsyncOperationStatus::Succeeded || size.Result() <= 0) return;
    Engine::Addressables::DownloadDependenciesAsync(key, false).OnCompleted([key](Engine::AsyncOperationHandle<> d) {
      if (d.Status() == Engine::AsyncOperationStatus::Succeeded) {
        Engine::Debug::Log("[AssetLoader] - DownloadDependenciesAsync, loadDependency is loaded. prefabAddress:" + key);
      } else {
        Engine::Debug::LogError("[AssetLoader] - DownloadDependenciesAsync, loadDependency is Failed. prefabAddress:" +
                                key + " :" + Engine::ToString(d.Status()));
      }
    });
  });
}

// Drops the records that the closing scene no longer needs. For the three kinds listed, the
// recorded objects decide; a record of another kind leaves the table without that test, and the
// next request for its key loads again.
template <typename Map>
void AssetLoader::RemoveAssetloaderObject(Map& map, const std::string& sceneName) {
  static const std::type_index kept[] = {typeid(Engine::Sprite), typeid(Engine::Template), typeid(Engine::TextAsset)};
  std::vector<typename Map::key_type> noted;
  for (auto& [key, record] : map) {
    if (!record) continue;
    const bool tracked = std::find(std::begin(kept), std::end(kept), record->kind()) != std::end(kept);
    if (!tracked) {
      noted.push_back(key);
      continue;
    }
    // If a sprite is used by one object in the closing scene and one in another scene, the first
    // reference is erased, the second stays and the record is kept. With no references at all, the
    // asset is released.
    bool keptByAnother = false;
    if (record->assignedReferences) {
      auto& list = *record->assignedReferences;
      for (auto it = list.begin(); it != list.end();) {
        Engine::GameObject* go = it->get();
        if (go == nullptr) {
          ++it;  // destroyed: stays in the list and counts for nothing
        } else if (go->scene().name() != sceneName && go != isForceDestroy.get()) {
          keptByAnother = true;
          ++it;
        } else {
          it = list.erase(it);
        }
      }
    }
    if (keptByAnother) continue;
    // Release comes before the erase because the record holds the asset. A record still loading
    // has none to release; its completion callback then stores a new record under the key.
    record->ReleaseHeldAsset();
    noted.push_back(key);
  }
  // Keys are gathered first and erased here, because erasing inside the loop would invalidate its
  // iterator.
  for (const auto& key : noted) map.erase(key);
}

void AssetLoader::RemoveUnusedAssets(const std::string& unloadingSceneName) {
  RemoveAssetloaderObject(assetLoaderObjects_strKey, unloadingSceneName);
  RemoveAssetloaderObject(assetLoaderObjects_objKey, unloadingSceneName);
}

}  // namespace HW::Core
