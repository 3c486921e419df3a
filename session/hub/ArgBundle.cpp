/*
 * Stores named values and named callbacks in two separate maps, so one key can hold a value and
 * callbacks at once without a clash. The Put methods build an Entry and pass it either to Add,
 * which refuses a taken key, or to Store, which leaves or replaces the old value as asked. The
 * typed getters go through Find and Read, which give the default for a missing or empty entry and
 * otherwise unbox the exact type.
 */
#include "session/hub/ArgBundle.h"

#include <algorithm>

#include "platform/system/Exceptions.h"

namespace {

[[noreturn]] void DuplicateKey(const std::string& key) {
  throw System::ArgumentException("An item with the same key has already been added. Key: " + key);
}

template <typename T>
T Read(const System::Object* value, T defaultValue) {
  // A key stored with no value, as PutString does for nullopt, reads like a missing key.
  if (!value || !value->HasValue()) return defaultValue;
  return value->Get<T>();
}

}  // namespace

void ArgBundle::Listener::operator()(const ArgBundle& args) const {
  // A callback may change the bag it was read from; the copy keeps this call's list.
  const std::vector<Callback> snapshot = callbacks_;
  for (const Callback& callback : snapshot) callback(args);
}

void ArgBundle::Add(const std::string& key, Entry entry) {
  if (nMap.contains(key)) DuplicateKey(key);
  nMap.emplace(key, std::move(entry));
}

void ArgBundle::Store(const std::string& key, Entry entry, bool overwrite) {
  const auto it = nMap.find(key);
  if (it == nMap.end()) {
    nMap.emplace(key, std::move(entry));
  } else if (overwrite) {
    it->second = std::move(entry);
  }
}

void ArgBundle::PutInt(const std::string& key, int32_t value) { Add(key, Entry{value, {}}); }
void ArgBundle::PutFloat(const std::string& key, float value) { Add(key, Entry{value, {}}); }
void ArgBundle::PutLong(const std::string& key, int64_t value) { Add(key, Entry{value, {}}); }
void ArgBundle::PutBool(const std::string& key, bool value) { Add(key, Entry{value, {}}); }

void ArgBundle::PutString(const std::string& key, std::optional<std::string> value) {
  Entry entry;
  // Without text the entry keeps its empty object, yet the key still counts as taken.
  if (value) entry.value = std::move(*value);
  Add(key, std::move(entry));
}

void ArgBundle::PutString(const std::string& key, std::optional<std::string> value, bool overwrite) {
  Entry entry;
  if (value) entry.value = std::move(*value);
  Store(key, std::move(entry), overwrite);
}

void ArgBundle::PutListner(const std::string& key, Callback callback) {
  if (callbackListnersMap.contains(key)) DuplicateKey(key);
  callbackListnersMap[key] = {std::move(callback)};
}

void ArgBundle::PutListner(const std::string& key, Callback callback, bool overwrite) {
  const auto it = callbackListnersMap.find(key);
  if (it == callbackListnersMap.end()) {
    callbackListnersMap[key] = {std::move(callback)};
  } else if (overwrite) {
    it->second = {std::move(callback)};
  }
}

void ArgBundle::AddListner(const std::string& key, Callback callback) {
  // The index operator creates an empty list for a new key, so the first callback needs no special
  // case.
  callbackListnersMap[key].push_back(std::move(callback));
}

void ArgBundle::RemoveListner(const std::string& key, const Callback& callback) {
  const auto it = callbackListnersMap.find(key);
  if (it == callbackListnersMap.end()) return;
  auto& list = it->second;
  // Searching from the back finds the latest addition: removing a from [a, b, a] leaves [a, b].
  const auto last = std::find(list.rbegin(), list.rend(), callback);
  // A reverse iterator's base lies one element further on, so it is advanced once before
  // converting; otherwise the erase would hit the wrong element.
  if (last != list.rend()) list.erase(std::next(last).base());
}

void ArgBundle::Remove(const std::string& key) {
  nMap.erase(key);
  callbackListnersMap.erase(key);
}

// Copies values only; callbacks stay behind.
void ArgBundle::Copy(const ArgBundle& other, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (nMap.contains(key)) continue;
    const Entry* source = other.Find(key);
    // A key neither bag has becomes taken here: getters return their defaults, but a later PutInt
    // without the overwrite argument throws.
    nMap.emplace(key, source ? *source : Entry{});
  }
}

// The pointer leads into nMap and lasts until that key is removed; adding other keys does not move
// the entry.
const ArgBundle::Entry* ArgBundle::Find(const std::string& key) const {
  const auto it = nMap.find(key);
  return it == nMap.end() ? nullptr : &it->second;
}

System::Object ArgBundle::GetObject(const std::string& key) const {
  const Entry* entry = Find(key);
  return entry ? entry->value : System::Object{};
}

int32_t ArgBundle::GetInt(const std::string& key, int32_t defaultValue) const {
  const Entry* entry = Find(key);
  // An enum is boxed under its own type, which Read<int32_t> would reject, so its saved number is
  // used first. An enumerator equal to 3 put through PutObject reads here as 3, while GetLong on
  // it fails.
  if (entry && entry->enumNumber) return *entry->enumNumber;
  return Read<int32_t>(entry ? &entry->value : nullptr, defaultValue);
}

float ArgBundle::GetFloat(const std::string& key, int32_t defaultValue) const {
  const Entry* entry = Find(key);
  // Only the default is converted, so 2 becomes 2.0f; a stored int is not, and fails the cast.
  return Read<float>(entry ? &entry->value : nullptr, static_cast<float>(defaultValue));
}

int64_t ArgBundle::GetLong(const std::string& key, int64_t defaultValue) const {
  const Entry* entry = Find(key);
  return Read<int64_t>(entry ? &entry->value : nullptr, defaultValue);
}

bool ArgBundle::GetBool(const std::string& key, bool defaultValue) const {
  const Entry* entry = Find(key);
  return Read<bool>(entry ? &entry->value : nullptr, defaultValue);
}

std::string ArgBundle::GetString(const std::string& key, const std::string& defaultValue) const {
  const Entry* entry = Find(key);
  return Read<std::string>(entry ? &entry->value : nullptr, defaultValue);
}

// Returns a copy of the list, so callbacks added or removed later do not affect a Listener already
// handed out.
ArgBundle::Listener ArgBundle::GetListner(const std::string& key) const {
  const auto it = callbackListnersMap.find(key);
  return it == callbackListnersMap.end() ? Listener{} : Listener(it->second);
}
