#pragma once
// A reference to one addressable asset, as data assets and components store it: the asset's
// address (its runtime key, a key object) and an optional sub-object name, plus the handle of the
// reference's own load. A reference loads its asset once: a second load while its handle is
// valid logs an error and gives an invalid handle; ReleaseAsset gives the asset back and lets it
// load again. The typed forms (AssetReferenceT<T>, AssetReferenceSprite,
// AssetReferenceGameObject) load their own kind.
//
// In JSON a reference is its address as text, or {"key": "...", "subObjectName": "..."}; null or
// a missing field leaves the reference absent (for std::shared_ptr fields).
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/assets/Addressables.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/system/RecordJson.h"

namespace Engine {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string address) : m_AssetGUID(std::move(address)) {}
  virtual ~AssetReference() = default;
  AssetReference(const AssetReference&) = default;
  AssetReference& operator=(const AssetReference&) = default;

  const std::string& AssetGUID() const { return m_AssetGUID; }
  const std::string& SubObjectName() const { return m_SubObjectName; }
  void SetSubObjectName(std::string name) { m_SubObjectName = std::move(name); }

  AssetKey RuntimeKey() const { return AssetKey::Object(m_AssetGUID); }
  bool RuntimeKeyIsValid() const { return !m_AssetGUID.empty(); }

  // The handle of this reference's load (invalid before one and after ReleaseAsset).
  const AsyncOperationHandle<>& OperationHandle() const { return m_Operation; }
  bool IsValid() const { return m_Operation.IsValid(); }
  bool IsDone() const { return m_Operation.IsDone(); }
  // The loaded asset; empty before the load has succeeded.
  AssetObject Asset() const { return m_Operation.IsDone() ? m_Operation.Result() : AssetObject(); }

  template <typename T>
  AsyncOperationHandle<T> LoadAssetAsync() {
    if (m_Operation.IsValid()) {
      LogAlreadyLoaded();
      return AsyncOperationHandle<T>();
    }
    auto handle = Addressables::LoadAssetAsync<T>(RuntimeKey());
    m_Operation = handle;
    return handle;
  }
  AsyncOperationHandle<GameObject> InstantiateAsync(Transform* parent = nullptr, bool instantiateInWorldSpace = false) const {
    return Addressables::InstantiateAsync(RuntimeKey(), parent, instantiateInWorldSpace);
  }
  // Gives the loaded asset back; logs a warning when nothing is loaded.
  void ReleaseAsset();
  void ReleaseInstance(GameObject* instance) const { Addressables::ReleaseInstance(instance); }

 private:
  static void LogAlreadyLoaded();

  std::string m_AssetGUID;
  std::string m_SubObjectName;
  AsyncOperationHandle<> m_Operation;
};

template <typename TObject>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;
  AsyncOperationHandle<TObject> LoadAssetAsync() { return AssetReference::LoadAssetAsync<TObject>(); }
  template <typename T>
  AsyncOperationHandle<T> LoadAssetAsync() {
    return AssetReference::LoadAssetAsync<T>();
  }
};

class AssetReferenceSprite : public AssetReferenceT<Sprite> {
 public:
  using AssetReferenceT<Sprite>::AssetReferenceT;
};

// The reference to an object template; its asset is the template, instances come from
// InstantiateAsync.
class AssetReferenceGameObject : public AssetReferenceT<Template> {
 public:
  using AssetReferenceT<Template>::AssetReferenceT;
};

}  // namespace Engine

namespace System {
template <typename T>
  requires std::derived_from<T, Engine::AssetReference>
struct JsonConverter<std::shared_ptr<T>> {
  static Json ToJson(const std::shared_ptr<T>& ref) {
    if (ref == nullptr) return Json();
    if (ref->SubObjectName().empty()) return Json(ref->AssetGUID());
    return Json{{"key", ref->AssetGUID()}, {"subObjectName", ref->SubObjectName()}};
  }
  static void FromJson(const Json& json, std::shared_ptr<T>& out) {
    if (json.is_null()) {
      out = nullptr;
    } else if (json.is_string()) {
      out = std::make_shared<T>(json.get<std::string>());
    } else if (json.is_object()) {
      out = std::make_shared<T>(json.value("key", std::string()));
      out->SetSubObjectName(json.value("subObjectName", std::string()));
    } else {
      throw FormatException("an asset reference is a text or an object");
    }
  }
};
}  // namespace System
