#pragma once
// Data-asset classes by name, so that the addressable-asset system can make a data asset from its
// JSON file: a catalogue entry of type "AssetSpriteContainer" is read by the class registered
// under that name. The default reader fills the class's record schema (System::FromJson).
//
//   Engine::DataAssets::Register<AssetSpriteContainer>("AssetSpriteContainer");
//
// Registrations are kept for the process (they describe classes, not run state).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/engine/assets/AssetObject.h"
#include "platform/engine/assets/ScriptableObject.h"
#include "platform/system/RecordJson.h"

namespace Engine {

class DataAssets {
 public:
  using Reader = std::function<AssetObject(const System::Json& json, const std::string& name)>;

  // Read through the class's record schema.
  template <typename T>
    requires std::derived_from<T, ScriptableObject> && System::IsRecord<T>
  static void Register(const std::string& className) {
    Register<T>(className, [](const System::Json& json, T& asset) { System::FromJson(json, asset); });
  }
  template <typename T>
    requires std::derived_from<T, ScriptableObject>
  static void Register(const std::string& className, std::function<void(const System::Json&, T&)> read) {
    Add(className, typeid(T), [read](const System::Json& json, const std::string& name) {
      auto asset = std::make_shared<T>();
      asset->name = name;
      if (read) read(json, *asset);
      return AssetObject(asset, name);
    });
  }

  static bool IsRegistered(const std::string& className);
  // The class behind a name, when one is registered.
  static std::optional<std::type_index> KindOf(const std::string& className);
  // A new asset of the class; throws System::ArgumentException for an unknown class and
  // System::FormatException for JSON of the wrong shape.
  static AssetObject Create(const std::string& className, const System::Json& json, const std::string& name);

 private:
  static void Add(const std::string& className, std::type_index kind, Reader reader);
};

}  // namespace Engine
