/*
 * Implements the typed reads of a saved text and the map that holds such texts, together with its
 * JSON form. Reading converts anew each time and leaves the stored text as it is. Deserialize goes
 * through Read to ReadMapForm, which fills a separate map, so the live one is replaced only after
 * the whole text has been read.
 */
#include "records/events/VariantData.h"

#include <algorithm>
#include <exception>

#include "foundation/data/ConvertHelper.h"
#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"

namespace Harrowind::TQV {

// ---- Variant

int32_t Variant::asInt() const { return ConvertHelper::ToInt32(val, 0); }
int64_t Variant::asLong() const { return ConvertHelper::ToLong(val, 0); }
float Variant::asFloat() const { return ConvertHelper::ToFloat32(val, 0); }
void Variant::SetasFloat(float value) { val = System::Number::ToString(value); }

// " TRUE " reads as true, "2" as true, and "0" or "-1" as false.
bool Variant::asBool() const {
  const std::string text = System::String::Trim(val);
  if (System::String::EqualsIgnoreCase(text, "true")) return true;
  if (System::String::EqualsIgnoreCase(text, "false")) return false;
  return ConvertHelper::ToInt32(text, 0) > 0;
}

// ---- VariantData

Variant* VariantData::GetVariable(const std::string& key, bool auto_add) {
  if (const auto it = saveData.find(key); it != saveData.end()) return &it->second;
  if (!auto_add) return nullptr;
  // Map entries do not move on insertion, so the pointer stays good until its key is removed or
  // the map is cleared or replaced.
  return &saveData[key];
}

const Variant* VariantData::TryGet(const std::string& key) const {
  const auto it = saveData.find(key);
  return it == saveData.end() ? nullptr : &it->second;
}

// The keys come in the map's sorted order, not in the order they were added.
std::vector<std::string> VariantData::contents() const {
  std::vector<std::string> keys;
  keys.reserve(saveData.size());
  for (const auto& [key, value] : saveData) keys.push_back(key);
  return keys;
}

void VariantData::ClearExcept(const std::vector<std::string>& keep) {
  // Kept keys that are absent are not created, and an empty list clears the whole map.
  std::erase_if(saveData, [&](const auto& entry) { return std::find(keep.begin(), keep.end(), entry.first) == keep.end(); });
}

void VariantData::Merge(const VariantData& source) {
  if (&source == this) return;
  // Merging {b:3, c:4} into {a:1, b:2} gives {a:1, b:3, c:4}.
  for (const auto& [key, value] : source.saveData) saveData[key].Copy(value);
}

void VariantData::Copy(const VariantData& source) {
  // Without this check a self-copy would clear the source before reading it.
  if (&source == this) return;
  ClearAll();
  Merge(source);
}

bool VariantData::Equals(const VariantData* other) const {
  if (other == nullptr || other->saveData.size() != saveData.size()) return false;
  // Both maps are sorted and equal in size, so they can be walked in step and this iterator cannot
  // pass the end.
  auto mine = saveData.begin();
  for (const auto& [key, value] : other->saveData) {
    if (mine->first != key || mine->second.val != value.val) return false;
    ++mine;
  }
  return true;
}

std::string VariantData::Serialize(bool indented) const {
  System::Json root = System::Json::object();
  for (const auto& [key, value] : saveData) root[key] = System::Json{{"val", value.val}};
  return indented ? root.dump(2) : root.dump();
}

namespace {

std::map<std::string, Variant> ReadMapForm(std::string_view json, bool flatTextsToo) {
  const System::Json root = System::FromJsonText<System::Json>(json);
  if (!root.is_object()) throw System::FormatException("a saved map is a JSON object");
  std::map<std::string, Variant> read;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const System::Json& member = it.value();
    Variant value;
    if (member.is_object()) {
      // An object without "val" is accepted and leaves the empty text.
      if (const System::Json* text = System::JsonDetail::FindKey(member, "val")) System::FromJson(*text, value.val);
    } else if (flatTextsToo && !member.is_array()) {
      System::FromJson(member, value.val);
    } else {
      throw System::FormatException("the key " + it.key() + " holds no {\"val\": ...} object");
    }
    read.emplace(it.key(), std::move(value));
  }
  return read;
}

}  // namespace

bool VariantData::Read(std::string_view json, bool flatTextsToo, const std::string& what) {
  if (json.empty()) return true;
  try {
    // ReadMapForm throws before the assignment takes place, so a bad text leaves the old values
    // whole.
    saveData = ReadMapForm(json, flatTextsToo);
    return true;
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning("Could not read " + what);
    Engine::Debug::LogException(e);
    return false;
  }
}

// The flat form is refused here: {"a":{"val":"1"}} reads, {"a":"1"} does not.
bool VariantData::Deserialize(std::string_view json) { return Read(json, false, "a saved map"); }

}  // namespace Harrowind::TQV
