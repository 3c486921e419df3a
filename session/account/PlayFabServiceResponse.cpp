/*
 * Turns a cloud function's raw JSON result into its typed envelope, whether it arrives as an
 * object or as text that itself holds JSON.
 */
#include "session/account/PlayFabServiceResponse.h"

namespace TQV::PlayFabService {

std::optional<CommonExecuteFunctionResult> CommonExecuteFunctionResult::Create(const System::Json& functionResult) {
  if (functionResult.is_null()) return std::nullopt;
  if (functionResult.is_string()) {
    const auto& text = functionResult.get_ref<const std::string&>();
    // The false turns parse exceptions off, so bad text comes back as a discarded value and is
    // raised as FormatException below.
    System::Json parsed = System::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw System::FormatException("function result is no JSON: " + text);
    // The text "null" counts as absent, just like a JSON null.
    if (parsed.is_null()) return std::nullopt;
    return System::FromJson<CommonExecuteFunctionResult>(parsed);
  }
  return System::FromJson<CommonExecuteFunctionResult>(functionResult);
}

}  // namespace TQV::PlayFabService
