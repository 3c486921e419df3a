/*
 * Keeps one process-wide table of asset entries and answers lookups by key or by label. The first
 * query or addition reads the built-in catalogue from the application's data path, and later
 * catalogues are merged on top, a repeated key replacing the earlier entry. Text from a file and
 * text handed in directly pass through the same parser, which checks bundle names before anything
 * reaches the table. Lookups hand out raw pointers into the table, valid until it is cleared.
 * There is no locking.
 */
#include "platform/engine/assets/AddressablesCatalog.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace Engine {

namespace {

// Entries are held through unique_ptr so that a pointer given out by Find or Resolve survives
// growth of the vector.
struct Catalog {
  bool loaded = false;
  std::string builtInError;
  std::vector<std::unique_ptr<AddressableEntry>> entries;
};

// Gives the table without reading anything, which Clear depends on. The static initialiser hooks
// Clear into the runtime reset once, on first use.
Catalog& State() {
  static Catalog catalog;
  static const bool resetHooked = [] {
    Runtime::AddResetHandler([] { AddressablesCatalog::Clear(); });
    return true;
  }();
  (void)resetHooked;
  return catalog;
}

// A known key is overwritten in place: it keeps its position in catalogue order, and pointers
// already given out now see the new contents.
void Put(Catalog& catalog, AddressableEntry entry) {
  for (auto& e : catalog.entries) {
    if (e->key == entry.key) {
      *e = std::move(entry);
      return;
    }
  }
  catalog.entries.push_back(std::make_unique<AddressableEntry>(std::move(entry)));
}

// Only "entries" and each item's "key" are required; at() throws without them, and a value of the
// wrong type throws too. An entry left out for its bundle name is no failure: the rest are added
// and the result is still true.
bool ReadText(Catalog& catalog, const std::string& text, const std::string& origin, std::string* why = nullptr) {
  try {
    const auto json = nlohmann::json::parse(text);
    std::vector<AddressableEntry> read;
    for (const auto& item : json.at("entries")) {
      AddressableEntry entry;
      entry.key = item.at("key").get<std::string>();
      entry.type = item.value("type", std::string());
      // Without a "source" the key doubles as one, so {"key": "Coin"} loads from "Coin".
      entry.source = item.value("source", entry.key);
      if (item.contains("labels")) entry.labels = item.at("labels").get<std::vector<std::string>>();
      entry.downloadSize = item.value("downloadSize", int64_t{0});
      entry.loadFrames = item.value("loadFrames", int32_t{1});
      entry.bundle = item.value("bundle", std::string());
      entry.crc = item.value("crc", uint32_t{0});
      // A name that could reach another host or path can never be fetched: asking for it again
      // and again would hold up whatever waits on its label.
      if (!entry.bundle.empty() && !AddressablesCatalog::IsPlainBundleName(entry.bundle)) {
        Debug::LogWarning("Addressables: the catalogue " + origin + " names the bundle '" + entry.bundle + "' for key '" +
                          entry.key + "', which is no plain name below the content address; that entry is left out");
        continue;
      }
      read.push_back(std::move(entry));
    }
    // All or nothing: a catalogue that fails half-way adds none of its entries.
    for (auto& entry : read) Put(catalog, std::move(entry));
  } catch (const std::exception& e) {
    Debug::LogError("Addressables: cannot read the catalogue " + origin + ": " + e.what());
    if (why != nullptr) *why = origin + ": not a catalogue: " + e.what();
    return false;
  }
  return true;
}

bool Read(Catalog& catalog, const std::string& path, std::string* why = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (why != nullptr) *why = path + ": cannot be opened";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ReadText(catalog, text.str(), path, why);
}

Catalog& Loaded() {
  Catalog& catalog = State();
  if (!catalog.loaded) {
    // Set before the read, so a missing or broken built-in catalogue is tried once and not again
    // on every lookup; Clear allows another try.
    catalog.loaded = true;
    const std::string path = Application::dataPath() + "/Addressables/catalog.json";
    if (!Read(catalog, path, &catalog.builtInError)) Debug::LogWarning("Addressables: no catalogue at " + path);
  }
  return catalog;
}

}  // namespace

bool AddressablesCatalog::IsPlainBundleName(const std::string& bundle) {
  if (bundle.empty() || bundle.front() == '/' || bundle.back() == '/') return false;
  for (const char c : bundle) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                       c == '-' || c == '/';
    if (!plain) return false;
  }
  return bundle.find("..") == std::string::npos && bundle.find("//") == std::string::npos;
}

const AddressableEntry* AddressablesCatalog::Find(const std::string& key) {
  for (const auto& e : Loaded().entries) {
    if (e->key == key) return e.get();
  }
  return nullptr;
}

// A key wins over a label of the same name, and then only that one entry is returned. An unknown
// name gives an empty list.
std::vector<const AddressableEntry*> AddressablesCatalog::Resolve(const std::string& keyOrLabel) {
  if (const AddressableEntry* byKey = Find(keyOrLabel)) return {byKey};
  std::vector<const AddressableEntry*> found;
  for (const auto& e : Loaded().entries) {
    for (const auto& label : e->labels) {
      if (label == keyOrLabel) {
        found.push_back(e.get());
        // An entry that repeats a label is still listed once.
        break;
      }
    }
  }
  return found;
}

std::vector<std::string> AddressablesCatalog::Keys() {
  std::vector<std::string> keys;
  for (const auto& e : Loaded().entries) keys.push_back(e->key);
  return keys;
}

// Going through Loaded puts the built-in entries in first, so an added entry overrides them rather
// than being overwritten by a later first read.
void AddressablesCatalog::Add(AddressableEntry entry) { Put(Loaded(), std::move(entry)); }

bool AddressablesCatalog::LoadText(const std::string& text, const std::string& origin) {
  return ReadText(Loaded(), text, origin);
}

bool AddressablesCatalog::LoadFile(const std::string& path) {
  Catalog& catalog = Loaded();
  if (Read(catalog, path)) return true;
  Debug::LogError("Addressables: cannot open the catalogue " + path);
  return false;
}

std::string AddressablesCatalog::BuiltInError() { return Loaded().builtInError; }

// Destroys the entries, so pointers from Find or Resolve must not be kept across it. The next
// lookup reads the built-in catalogue afresh; entries added since are gone.
void AddressablesCatalog::Clear() {
  Catalog& catalog = State();
  catalog.entries.clear();
  catalog.loaded = false;
  catalog.builtInError.clear();
}

// An entry of type "Sprite" in bundle "ui.bundle" gives the provider "Engine.SpriteProvider" with
// one dependency, "ui.bundle"; without a bundle the dependencies stay empty.
std::vector<ResourceLocation> AddressablesCatalog::Locations(const std::string& keyOrLabel) {
  std::vector<ResourceLocation> locations;
  for (const AddressableEntry* entry : Resolve(keyOrLabel)) {
    ResourceLocation location{entry->source, "Engine." + entry->type + "Provider", {}};
    if (!entry->bundle.empty()) location.Dependencies.push_back({entry->bundle, "Engine.AssetBundleProvider", {}});
    locations.push_back(std::move(location));
  }
  return locations;
}

}  // namespace Engine
