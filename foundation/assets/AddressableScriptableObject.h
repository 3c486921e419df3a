#pragma once
// The base of the labelled containers of asset references (data assets): finds an entry by its
// label (ordinal, case-sensitive; the first entry with a label wins), loads an entry's asset with
// a response policy and a retry, preloads all entries, and releases what it loaded. T is the
// reference kind, TObject the asset kind (Engine::AssetObject for "any kind").
//
// Load callbacks receive whether the asset loaded and the asset (absent after a failure).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/IAssetReference.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/ScriptableObject.h"

namespace Harrowind::TQV {

template <typename T, typename TObject>
class AddressableScriptableObject : public Engine::ScriptableObject {
 public:
  using Entry = IAssetReference<T, TObject>;
  using EntryPtr = std::shared_ptr<Entry>;
  using Asset = typename Entry::Asset;
  using LoadCallback = std::function<void(bool, Asset)>;
  using Response = Harrowind::Debugger::ErrorHandler::Response;

  int32_t version = 0;
  // One flag per entry: whether its load succeeded; made by PreloadAll.
  std::optional<std::vector<bool>> loaded;

  // The container's entries in order.
  virtual std::vector<EntryPtr> references() const = 0;
  virtual void Clear() = 0;

  bool confirmLoadedAll() const {
    if (!loaded) return true;
    for (const bool flag : *loaded) {
      if (!flag) return false;
    }
    return true;
  }

  // Loads every entry; `onComplete` runs once every entry has reported, loaded or not
  // (confirmLoadedAll tells which). An empty container never calls it.
  void PreloadAll(std::function<void()> onComplete = nullptr) {
    Engine::Debug::Log("Preload " + name);
    const auto entries = references();
    loaded.emplace(entries.size(), false);
    auto reported = std::make_shared<std::vector<bool>>(entries.size(), false);
    const uint64_t run = ++preloadRun_;
    const std::weak_ptr<Engine::ScriptableObject> weak = weak_from_this();
    for (size_t i = 0; i < entries.size(); ++i) {
      LoadAsync(entries[i], [weak, run, i, reported, onComplete](bool success, Asset) {
        const auto live = std::static_pointer_cast<AddressableScriptableObject>(weak.lock());
        if (!live || run != live->preloadRun_ || !live->loaded || i >= live->loaded->size()) return;
        (*live->loaded)[i] = success;
        (*reported)[i] = true;
        for (const bool r : *reported) {
          if (!r) return;
        }
        if (onComplete) onComplete();
      }, Response::None);
    }
  }

  void ReleaseAssetAll() {
    for (const auto& entry : references()) {
      if (!entry) continue;
      const auto reference = entry->GetAssetReference();
      if (reference && reference->IsValid()) reference->ReleaseAsset();
    }
  }
  void ReleaseAsset(const std::string& label) {
    const auto entry = Find(label);
    if (!entry) return;
    if (const auto reference = entry->GetAssetReference()) reference->ReleaseAsset();
  }
  void ReleaseInstance(const std::string& label, Engine::GameObject* go) {
    const auto entry = Find(label);
    if (!entry) return;
    if (const auto reference = entry->GetAssetReference()) reference->ReleaseInstance(go);
  }

  int32_t GetIndex(const std::string& label) const {
    if (label.empty()) return -1;
    const auto entries = references();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] && entries[i]->GetLabel() == label) return static_cast<int32_t>(i);
    }
    return -1;
  }
  EntryPtr Find(const std::string& label) const {
    for (const auto& entry : references()) {
      if (entry && entry->GetLabel() == label) return entry;
    }
    return nullptr;
  }
  std::vector<std::string> FetchLables() const {
    std::vector<std::string> labels;
    for (const auto& entry : references()) labels.push_back(entry ? entry->GetLabel() : std::string());
    return labels;
  }

  std::shared_ptr<T> LoadAsync(const std::string& label, LoadCallback onLoadComplete, Response errorHandler) {
    return LoadAsync(Find(label), [onLoadComplete](bool success, Asset asset) {
      if (onLoadComplete) onLoadComplete(success, std::move(asset));
    }, errorHandler);
  }

  // Loads one entry's asset. A load already running is joined; a failure goes to the error
  // handler with the given policy, and a retry from its dialog loads again with policy None.
  static std::shared_ptr<T> LoadAsync(const EntryPtr& entry, LoadCallback onLoadComplete, Response errorHandler) {
    const auto call = [onLoadComplete](bool success, Asset asset) {
      if (onLoadComplete) onLoadComplete(success, std::move(asset));
    };
    const std::shared_ptr<T> reference = entry ? entry->GetAssetReference() : nullptr;
    if (!reference) {
      call(false, Asset{});
      return nullptr;
    }
    Engine::AsyncOperationHandle<> handle = reference->OperationHandle();
    if (handle.IsValid() && reference->IsDone()) {
      call(Harrowind::Debugger::ErrorHandler::IsSuccessed(handle), entry->GetAsset());
      return reference;
    }
    if (!handle.IsValid()) handle = reference->template LoadAssetAsync<TObject>();
    if (!handle.IsValid() || handle.Status() == Engine::AsyncOperationStatus::Failed) {
      Engine::Debug::LogError("invalid async operator");
      call(false, Asset{});
      return reference;
    }
    handle.OnCompleted([entry, reference, call, onLoadComplete, errorHandler](Engine::AsyncOperationHandle<> h) {
      // The load's own outcome, not only that its handle is still there.
      const bool isSuccess = Harrowind::Debugger::ErrorHandler::IsSuccessed(h);
      const auto fallback = [call, isSuccess] { call(isSuccess, Asset{}); };
      const auto retry = [entry, onLoadComplete] { LoadAsync(entry, onLoadComplete, Response::None); };
      if (Harrowind::Debugger::ErrorHandler::VerifyError(h, reference->SubObjectName(), retry, errorHandler, fallback)) {
        call(isSuccess, AssetCast<TObject>(h.Result()));
      } else if (h.IsValid()) {
        Engine::Addressables::Release(h);
      }
    });
    return reference;
  }

 private:
  uint64_t preloadRun_ = 0;
};

}  // namespace Harrowind::TQV
