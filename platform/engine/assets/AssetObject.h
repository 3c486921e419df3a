#pragma once
// One loaded asset of any kind, as the addressable-asset system hands it out: the object, its
// exact kind and its name. Typed code asks for the kind it expects with As<T>(), which gives null
// for any other kind. An empty AssetObject is the absent asset.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Engine {

class AssetObject {
 public:
  AssetObject() = default;
  template <typename T>
  AssetObject(std::shared_ptr<T> object, std::string name)  // NOLINT: an asset is an asset object
      : object_(std::move(object)), kind_(typeid(T)), name_(std::move(name)) {
    if (object_ == nullptr) kind_ = typeid(void);
  }

  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const AssetObject& other) const { return object_ == other.object_; }

  template <typename T>
  bool Is() const {
    return object_ != nullptr && kind_ == std::type_index(typeid(T));
  }
  // The asset when it is exactly a T, else null.
  template <typename T>
  std::shared_ptr<T> As() const {
    return Is<T>() ? std::static_pointer_cast<T>(object_) : nullptr;
  }

  std::type_index kind() const { return kind_; }
  const std::string& name() const { return name_; }
  const void* address() const { return object_.get(); }

 private:
  std::shared_ptr<void> object_;
  std::type_index kind_ = typeid(void);
  std::string name_;
};

}  // namespace Engine
