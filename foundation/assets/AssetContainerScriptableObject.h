#pragma once
// The older labelled container: entries of references of any kind, loaded per call as the kind
// the caller names. A failed load always shows the error dialog (policy Custom): Retry loads
// again, closing it runs the caller's fallback. AssetContainerTemplate fixes the kinds;
// AssetContainerUtil reads entries as a given reference kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/IAssetReference.h"
#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/ScriptableObject.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AssetContainerScriptableObject : public Engine::ScriptableObject {
 public:
  class Chunk {
   public:
    std::string label;
    std::shared_ptr<Engine::AssetReference> asset;
    std::vector<std::string> values;

    static constexpr auto Schema = System::Record<Chunk>(System::Field("label", &Chunk::label),
                                                         System::Field("asset", &Chunk::asset),
                                                         System::Field("values", &Chunk::values));
  };

  int32_t version = 0;
  std::vector<std::shared_ptr<Chunk>> list;

  int32_t GetIndex(const std::string& label) const;
  std::shared_ptr<Chunk> Find(const std::string& label) const;
  std::vector<std::string> FetchLables() const;
  void ReleaseAsset(const std::string& label);
  void ReleaseInstance(const std::string& label, Engine::GameObject* go);

  // Loads the labelled asset as TObject; absent, and nothing called, when no entry has the label
  // or the entry has no reference.
  template <typename T, typename TObject>
  std::shared_ptr<Engine::AssetReference> LoadAsync(
      const std::string& label,
      std::function<void(bool, typename Engine::AsyncOperationHandle<TObject>::ResultType)> onLoadComplete) {
    using Asset = typename Engine::AsyncOperationHandle<TObject>::ResultType;
    using Harrowind::Debugger::ErrorHandler;
    const auto entry = Find(label);
    if (!entry || !entry->asset) return nullptr;
    const auto reference = entry->asset;
    const auto handle = reference->LoadAssetAsync<TObject>();
    const std::weak_ptr<Engine::ScriptableObject> weak = weak_from_this();
    handle.OnCompleted([weak, label, onLoadComplete](Engine::AsyncOperationHandle<> h) {
      Engine::Debug::Log(std::string("<Chunk> vaild : ") + (h.IsValid() ? "True" : "False") +
                         " ----------------------------------------");
      // The load's own outcome, not only that its handle is still there.
      const bool isSuccess = ErrorHandler::IsSuccessed(h);
      const auto fallback = [onLoadComplete, isSuccess] {
        if (onLoadComplete) onLoadComplete(isSuccess, Asset{});
      };
      const auto retry = [weak, label, onLoadComplete] {
        if (auto live = std::static_pointer_cast<AssetContainerScriptableObject>(weak.lock())) {
          live->LoadAsync<T, TObject>(label, onLoadComplete);
        }
      };
      if (ErrorHandler::VerifyError(h, label, retry, ErrorHandler::Response::Custom, fallback)) {
        if (onLoadComplete) onLoadComplete(isSuccess, AssetCast<TObject>(h.Result()));
      } else if (h.IsValid()) {
        Engine::Addressables::Release(h);
      }
    });
    return reference;
  }

 protected:
  AssetContainerScriptableObject() = default;
};

template <typename T, typename TObject>
class AssetContainerTemplate : public AssetContainerScriptableObject {
 public:
  std::shared_ptr<Engine::AssetReference> LoadAsync(
      const std::string& label,
      std::function<void(bool, typename Engine::AsyncOperationHandle<TObject>::ResultType)> onLoadComplete) {
    return AssetContainerScriptableObject::LoadAsync<T, TObject>(label, std::move(onLoadComplete));
  }

 protected:
  AssetContainerTemplate() = default;
};

class AssetContainerUtil {
 public:
  // The reference at the index as a T; absent out of range or of another kind.
  template <typename T>
  static std::shared_ptr<T> Get(const AssetContainerScriptableObject& container, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(container.list.size())) return nullptr;
    const auto& chunk = container.list[static_cast<size_t>(index)];
    return chunk ? std::dynamic_pointer_cast<T>(chunk->asset) : nullptr;
  }
  static int32_t GetIndex(const AssetContainerScriptableObject& container, const std::string& label) {
    return container.GetIndex(label);
  }
  // The first entry with the label decides, even when its reference is of another kind.
  template <typename T>
  static std::shared_ptr<T> Find(const AssetContainerScriptableObject& container, const std::string& label) {
    const auto chunk = container.Find(label);
    return chunk ? std::dynamic_pointer_cast<T>(chunk->asset) : nullptr;
  }
  // The first entry whose tags hold `filter` decides.
  template <typename T>
  static std::shared_ptr<T> FindFiltered(const AssetContainerScriptableObject& container, const std::string& filter) {
    for (const auto& chunk : container.list) {
      if (!chunk) continue;
      for (const auto& v : chunk->values) {
        if (v == filter) return std::dynamic_pointer_cast<T>(chunk->asset);
      }
    }
    return nullptr;
  }
};

}  // namespace Harrowind::TQV
