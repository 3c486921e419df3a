#pragma once
// The bag of named arguments one part of the game hands to another: popups, live-event requests,
// reward grants and level results. Values keep their exact boxed type, so a number put as a long
// cannot be read back as an int; callbacks under a key can be combined and are called in the
// order they were added. Main thread only.
//
//   ArgBundle args;
//   args.PutInt("MiniGame", 1);
//   args.AddListner("OnClose", [](const ArgBundle&) { ... });
//   args.GetInt("MiniGame", 0);   // 1
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/system/Object.h"

class ArgBundle {
 public:
  // One callback. Copies are the same callback, so the copy given to AddListner can later be
  // handed to RemoveListner.
  class Callback {
   public:
    Callback() = default;
    template <typename F>
      requires(std::invocable<F&, const ArgBundle&> && !std::same_as<std::decay_t<F>, Callback>)
    Callback(F&& f)  // NOLINT: implicit, as a delegate is made from a method
        : fn_(std::make_shared<const std::function<void(const ArgBundle&)>>(std::forward<F>(f))) {}

    void operator()(const ArgBundle& args) const {
      if (fn_ && *fn_) (*fn_)(args);
    }
    explicit operator bool() const { return fn_ && *fn_; }
    bool operator==(const Callback& other) const { return fn_ == other.fn_; }

   private:
    std::shared_ptr<const std::function<void(const ArgBundle&)>> fn_;
  };

  // The callbacks stored under one key, called in the order they were added; empty reads as none.
  class Listener {
   public:
    Listener() = default;
    explicit Listener(std::vector<Callback> callbacks) : callbacks_(std::move(callbacks)) {}
    void operator()(const ArgBundle& args) const;
    explicit operator bool() const { return !callbacks_.empty(); }
    const std::vector<Callback>& callbacks() const { return callbacks_; }

   private:
    std::vector<Callback> callbacks_;
  };

  ArgBundle() = default;
  template <typename V>
    requires(!std::invocable<V&, const ArgBundle&>)
  ArgBundle(const std::string& key, V&& value) {
    PutObject(key, std::forward<V>(value), false);
  }
  ArgBundle(const std::string& key, Callback callback) { PutListner(key, std::move(callback)); }
  template <typename V>
  static ArgBundle Create(const std::string& key, V&& value) {
    return ArgBundle(key, std::forward<V>(value));
  }

  // These fail with System::ArgumentException when the key is taken, keeping the stored value.
  void PutInt(const std::string& key, int32_t value);
  void PutFloat(const std::string& key, float value);
  void PutLong(const std::string& key, int64_t value);
  void PutBool(const std::string& key, bool value);
  // No text (nullopt) stores the key with no value.
  void PutString(const std::string& key, std::optional<std::string> value);
  // With overwrite: a taken key gets the new value only when overwrite is true.
  void PutInt(const std::string& key, int32_t value, bool overwrite) { Register(key, value, overwrite); }
  void PutFloat(const std::string& key, float value, bool overwrite) { Register(key, value, overwrite); }
  void PutLong(const std::string& key, int64_t value, bool overwrite) { Register(key, value, overwrite); }
  void PutBool(const std::string& key, bool value, bool overwrite) { Register(key, value, overwrite); }
  void PutString(const std::string& key, std::optional<std::string> value, bool overwrite);

  // Any value, boxed with its exact type (objects as std::shared_ptr<T>); a taken key keeps its
  // value. An enumeration of 32-bit underlying type also reads as its number through GetInt.
  template <typename V>
  void PutObject(const std::string& key, V&& value) {
    PutObject(key, std::forward<V>(value), false);
  }
  template <typename V>
  void PutObject(const std::string& key, V&& value, bool overwrite) {
    using D = std::decay_t<V>;
    Entry entry;
    if constexpr (std::is_enum_v<D>) {
      if constexpr (sizeof(std::underlying_type_t<D>) == 4) entry.enumNumber = static_cast<int32_t>(value);
    }
    entry.value = System::Object(std::forward<V>(value));
    Store(key, std::move(entry), overwrite);
  }
  template <typename V>
  void Register(const std::string& key, V&& value, bool overwrite) {
    PutObject(key, std::forward<V>(value), overwrite);
  }

  // Fails with System::ArgumentException when the key already holds a callback.
  void PutListner(const std::string& key, Callback callback);
  void PutListner(const std::string& key, Callback callback, bool overwrite);
  // Combines the callback after those already stored under the key.
  void AddListner(const std::string& key, Callback callback);
  // Takes the last occurrence of that callback out; the key stays, possibly with none.
  void RemoveListner(const std::string& key, const Callback& callback);

  // Removes the key's value and its callbacks.
  void Remove(const std::string& key);
  // Takes each listed key's value from the other bag where this bag lacks the key; a key the other
  // bag lacks is stored here with no value.
  void Copy(const ArgBundle& other, const std::vector<std::string>& keys);

  // The stored value, or an empty object for a missing key.
  System::Object GetObject(const std::string& key) const;
  // A missing key (or one stored with no value) gives the default; a value of another kind fails
  // with System::InvalidCastException.
  int32_t GetInt(const std::string& key, int32_t defaultValue) const;
  float GetFloat(const std::string& key, int32_t defaultValue) const;
  int64_t GetLong(const std::string& key, int64_t defaultValue) const;
  bool GetBool(const std::string& key, bool defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  // The combined callbacks of the key; reads false when there are none.
  Listener GetListner(const std::string& key) const;

  bool ContainsKey(const std::string& key) const { return nMap.contains(key); }

 private:
  struct Entry {
    System::Object value;
    std::optional<int32_t> enumNumber;
  };

  void Store(const std::string& key, Entry entry, bool overwrite);
  void Add(const std::string& key, Entry entry);
  const Entry* Find(const std::string& key) const;

  std::unordered_map<std::string, Entry> nMap;
  std::unordered_map<std::string, std::vector<Callback>> callbackListnersMap;
};
