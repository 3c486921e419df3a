/*
 * Turns the flat map into JSON and back, with each text wrapped in an object under "val". The base
 * reader throws on bad input; the wrapper's reader catches that and logs it.
 */
#include "events/records/VariantDataSet.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

void VariantDataSet::Deserialize(std::string_view json) {
  const System::Json root = System::FromJsonText<System::Json>(json);
  if (!root.is_object()) throw System::FormatException("a data set is a JSON object: " + std::string(json));
  // Filled aside and moved in last, so a throw midway leaves the old values in place.
  std::map<std::string, std::string> read;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // An entry without "val", or one that is no object, stays as a key with empty text.
    const System::Json* val = it.value().is_object() ? System::JsonDetail::FindKey(it.value(), "val") : nullptr;
    std::string text;
    if (val) System::FromJson(*val, text);
    read[it.key()] = std::move(text);
  }
  values = std::move(read);
}

std::string VariantDataSet::Serialize() const {
  System::Json root = System::Json::object();
  for (const auto& [key, text] : values) root[key] = System::Json{{"val", text}};
  return root.dump();
}

void VariantDataSetWrapper::Deserialize(std::string_view json) {
  if (json.empty()) return;
  try {
    VariantDataSet::Deserialize(json);
  } catch (const std::exception& e) {
    Engine::Debug::LogError("Could not read " + header + ": " + e.what());
  }
}

}  // namespace Harrowind::TQV
