#pragma once
// How the backend client library writes and reads its records: date-times as ISO 8601 texts
// ("yyyy-MM-ddTHH:mm:ss", a trimmed fraction, "Z" for UTC times, nothing for times without a kind),
// read back from any ISO 8601 form.
#include <string>

#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"

namespace PlayFab {

std::string DateTimeToJsonText(const System::DateTime& value);
// Raises FormatException for a text that is no ISO 8601 date-time.
System::DateTime DateTimeFromJsonText(const std::string& text);

}  // namespace PlayFab

template <>
struct System::JsonConverter<System::DateTime> {
  static System::Json ToJson(const System::DateTime& value) { return PlayFab::DateTimeToJsonText(value); }
  static void FromJson(const System::Json& j, System::DateTime& out) {
    if (!j.is_string()) throw System::FormatException("JSON value " + j.dump() + " is no date-time");
    out = PlayFab::DateTimeFromJsonText(j.get<std::string>());
  }
};
