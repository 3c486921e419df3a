/*
 * Loads and saves a variant map as one JSON text under its header. Both Deserialize overrides go
 * through Read and differ only in the flag they pass, while Save hands the text to a single writer
 * shared by all records, which SetWriter must install first.
 */
#include "records/events/VariantDataSet.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

namespace {
VariantDataSet::Writer& CurrentWriter() {
  static VariantDataSet::Writer writer;
  return writer;
}
}  // namespace

void VariantDataSet::SetWriter(Writer writer) { CurrentWriter() = std::move(writer); }

bool VariantDataSet::Deserialize(std::string_view json) {
  Engine::Debug::Log("[Trace] VariantDataSet - LoadData: " + header);
  return Read(json, false, header);
}

void VariantDataSet::Save(std::function<void(bool)> onSaved) {
  Engine::Debug::Log("[Trace] VariantDataSet - SaveData: " + header);
  const Writer& writer = CurrentWriter();
  if (!writer) {
    if (onSaved) onSaved(false);
    return;
  }
  // Serialize is virtual, so this one Save also writes VariantDataSetWrapper in its flat form.
  writer(header, Serialize(false), std::move(onSaved));
}

void TrackingDataSet::Accumulate(const std::string& key, int32_t amount, bool save) {
  // The indexer creates a missing key, whose value reads as 0, so adding 2 stores 2.
  Variant& value = (*this)[key];
  value.SetasInt(value.asInt() + amount);
  if (save) Save();
}

std::string VariantDataSetWrapper::Serialize(bool indented) const {
  System::Json root = System::Json::object();
  for (const auto& [key, value] : saveData) root[key] = value.val;
  return indented ? root.dump(2) : root.dump();
}

bool VariantDataSetWrapper::Deserialize(std::string_view json) { return Read(json, true, header); }

}  // namespace Harrowind::TQV
