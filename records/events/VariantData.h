#pragma once
// The flat map from key to saved value that every live event keeps its whole state in (and a few
// other player records): get-or-create look-ups, merge, copy, compare and its JSON form
// {"key": {"val": "text"}, ...}. Keys are exact; a key read through the indexer is created with
// the empty text and counts from then on. Values are never shared between two maps.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/events/Variant.h"

namespace Harrowind::TQV {

class VariantData {
 public:
  virtual ~VariantData() = default;

  std::map<std::string, Variant> saveData;

  // The value under the key; a missing key is added with the empty text, unless auto_add is
  // false, which answers null.
  Variant* GetVariable(const std::string& key, bool auto_add = true);
  Variant& operator[](const std::string& key) { return *GetVariable(key, true); }
  bool hasKey(const std::string& key) const { return saveData.contains(key); }
  // No key is created.
  const Variant* TryGet(const std::string& key) const;
  std::vector<std::string> contents() const;

  void ClearAll() { saveData.clear(); }
  void ClearExcept(const std::vector<std::string>& keep);
  void RemoveKey(const std::string& key) { saveData.erase(key); }
  // Takes the source's texts for its keys; the other keys here stay.
  void Merge(const VariantData& source);
  // Becomes a copy of the source's texts.
  void Copy(const VariantData& source);
  // The same keys with the same texts; false for no other map.
  bool Equals(const VariantData* other) const;

  virtual std::string Serialize(bool indented = false) const;
  // Replaces the map with the one the text holds. An empty text changes nothing; a text that does
  // not read is logged and changes nothing either. False only for a text that did not read.
  virtual bool Deserialize(std::string_view json);

 protected:
  // Deserialize's work: with flatTextsToo a member may also be a bare text (the flat form). `what`
  // names the record in the error line.
  bool Read(std::string_view json, bool flatTextsToo, const std::string& what);
};

}  // namespace Harrowind::TQV
