/*
 * Writes date-times as ISO 8601 text and reads them back, keeping UTC times marked as UTC.
 */
#include "platform/playfab/PlayFabJson.h"

#include "platform/system/Exceptions.h"

namespace PlayFab {

std::string DateTimeToJsonText(const System::DateTime& value) {
  std::string text = value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF");
  // Only UTC is marked; a local time goes out without an offset.
  if (value.Kind() == System::DateTimeKind::Utc) text += 'Z';
  return text;
}

System::DateTime DateTimeFromJsonText(const std::string& text) {
  System::DateTime result;
  if (!System::DateTime::TryParse(text, result,
                                  System::DateTimeStyles::RoundtripKind))
    throw System::FormatException("'" + text + "' is no date-time");
  return result;
}

}  // namespace PlayFab
