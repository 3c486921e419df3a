#pragma once
// An address of the addressable-asset system: a text, or a key object (what an asset reference
// gives as its runtime key), or none. Both forms with the same text name the same catalogue
// entry, but they are different keys: a text key never equals a key object.
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

class AssetKey {
 public:
  enum class Form { None = 0, Text = 1, Object = 2 };

  AssetKey() = default;
  AssetKey(std::string text) : form_(Form::Text), text_(std::move(text)) {}  // NOLINT: texts are keys
  AssetKey(const char* text) : AssetKey(std::string(text == nullptr ? "" : text)) {}  // NOLINT
  static AssetKey Object(std::string runtimeKey) {
    AssetKey key;
    key.form_ = Form::Object;
    key.text_ = std::move(runtimeKey);
    return key;
  }

  Form form() const { return form_; }
  bool IsAbsent() const { return form_ == Form::None; }
  bool IsText() const { return form_ == Form::Text; }
  // The address; empty for no key.
  const std::string& ToString() const { return text_; }

  bool operator==(const AssetKey&) const = default;
  auto operator<=>(const AssetKey&) const = default;

 private:
  Form form_ = Form::None;
  std::string text_;
};

}  // namespace Engine

template <>
struct std::hash<Engine::AssetKey> {
  size_t operator()(const Engine::AssetKey& k) const noexcept {
    return std::hash<std::string>()(k.ToString()) ^ static_cast<size_t>(k.form());
  }
};
