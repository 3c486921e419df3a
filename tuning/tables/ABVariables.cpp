/*
 * Builds the test switches from JSON text, filling a table that starts out with the defaults, and
 * logs one switch as a trace of the result.
 */
#include "tuning/tables/ABVariables.h"

#include <string>

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<ABVariables> ABVariables::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create ABVariables");
  const System::Json json = System::Json::parse(jsonPayload);
  // The text "null" is valid JSON, so parsing alone lets it through.
  if (json.is_null()) throw System::FormatException("ABVariables is null");
  auto table = std::make_shared<ABVariables>();
  System::FromJson(json, *table);
  TuningLog::Info(std::string("Inside ABVariables") + (table->ShowEldermossDwimbleOnLevelFail ? "True" : "False"));
  return table;
}

}  // namespace Harrowind::TQV
