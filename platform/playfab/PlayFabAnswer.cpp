/*
 * Turns one HTTP response into either a success's data or a filled PlayFabError. Read first
 * settles the cases in which no envelope can be had, then parses the body and lets Envelope check
 * the types of the keys it reads, and last decides between success and the service's own error.
 * Envelope does not throw for a wrong type: it notes the first misfit and reads on, so Read must
 * look at misfit before it relies on the other fields.
 */
#include "platform/playfab/PlayFabAnswer.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace PlayFab {
namespace {

// The status line's reason in the service's form: "Internal Server Error" gives "InternalServerError".
std::string StatusName(const std::string& reason) {
  std::string name;
  for (const char c : reason)
    if (c != ' ') name += c;
  return name;
}

// For answers without a usable envelope: the code and message come from the caller, the rest from
// HTTP, and details and retry time stay empty.
PlayFabError Failure(const std::string& path, const Http::HttpResponse& response, PlayFabErrorCode code,
                     const std::string& message) {
  PlayFabError e;
  e.ApiEndpoint = path;
  e.HttpCode = response.status;
  e.HttpStatus = StatusName(response.statusText);
  e.Error = code;
  e.ErrorMessage = message;
  return e;
}

// A whole JSON number as a 64-bit integer; none for other values and for numbers beyond that range.
std::optional<int64_t> WholeNumber(const System::Json& j) {
  if (j.is_number_integer()) {
    // The library counts unsigned values as integers too; 9223372036854775808 would turn negative
    // in the int64_t read below.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    return j.get<int64_t>();
  }
  // A number written as 200.0 arrives as a double and gives 200; 1.5 gives none.
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 2^63 is the first double past the range.
    if (d != std::trunc(d) || !(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

// Guards the narrowing casts in Read: 4294968419 cut to 32 bits would pass for 1123,
// ServiceUnavailable.
bool InInt32(int64_t v) { return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max(); }

// The envelope's keys, each read with its own type; `misfit` names the first that has another.
struct Envelope {
  std::optional<int64_t> code;
  std::optional<std::string> status;
  // Presence alone counts: even an errorCode of 0 keeps Read from taking the answer as a success.
  bool hasErrorCode = false;
  std::optional<int64_t> errorCode;  // empty when the number is no whole one
  std::optional<std::string> errorMessage;
  std::map<std::string, std::vector<std::string>> errorDetails;
  std::optional<uint32_t> retryAfterSeconds;
  std::string misfit;

  explicit Envelope(const System::Json& body) {
    if (const auto it = body.find("code"); it != body.end()) {
      code = WholeNumber(*it);
      if (!code || !InInt32(*code)) Misfit("code", *it);
    }
    ReadText(body, "status", status);
    ReadText(body, "errorMessage", errorMessage);
    // Read only for its type; the name is dropped, as Read takes the error from the number.
    std::optional<std::string> errorName;
    ReadText(body, "error", errorName);
    if (const auto it = body.find("errorCode"); it != body.end()) {
      hasErrorCode = true;
      if (!it->is_number()) Misfit("errorCode", *it);
      errorCode = WholeNumber(*it);
    }
    if (const auto it = body.find("errorDetails"); it != body.end() && !it->is_null()) {
      if (!it->is_object()) Misfit("errorDetails", *it);
      else
        for (const auto& [key, value] : it->items()) {
          // Made before the value is checked, so a key with an empty array stays, with no lines.
          auto& lines = errorDetails[key];
          if (value.is_string()) {
            lines.push_back(value.get<std::string>());
          } else if (value.is_array()) {
            for (const auto& line : value) {
              if (line.is_string()) lines.push_back(line.get<std::string>());
              else Misfit("errorDetails", value);
            }
          } else {
            Misfit("errorDetails", value);
          }
        }
    }
    // Unlike in the texts, a null here is a misfit, as it is for code and errorCode.
    if (const auto it = body.find("retryAfterSeconds"); it != body.end()) {
      const auto seconds = WholeNumber(*it);
      if (!seconds || *seconds < 0 || *seconds > std::numeric_limits<uint32_t>::max()) Misfit("retryAfterSeconds", *it);
      else retryAfterSeconds = static_cast<uint32_t>(*seconds);
    }
  }

  void ReadText(const System::Json& body, const char* key, std::optional<std::string>& out) {
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) return;
    if (it->is_string()) out = it->get<std::string>();
    else Misfit(key, *it);
  }

  void Misfit(const std::string& key, const System::Json& value) {
    // The first misfit stays and later ones are ignored. A text "200" under code gives: "code" is
    // string.
    if (misfit.empty()) misfit = "\"" + key + "\" is " + value.type_name();
  }
};

std::optional<uint32_t> RetryAfterHeader(const Http::HttpResponse& response) {
  const std::string header = response.Header("retry-after");
  // Nine digits at most, so the value fits 32 bits and stoul cannot overflow; a Retry-After in
  // date form gives none.
  if (header.empty() || header.size() > 9 || header.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return static_cast<uint32_t>(std::stoul(header));
}

}  // namespace

PlayFabAnswer PlayFabAnswer::Read(const std::string& path, const Http::HttpResponse& response) {
  PlayFabAnswer answer;
  if (response.status == 0) {
    answer.error = Failure(path, response, PlayFabErrorCode::ServiceUnavailable, response.transportError);
    return answer;
  }
  if (response.bodyTooLarge) {
    answer.error = Failure(path, response, PlayFabErrorCode::Unknown, response.transportError);
    return answer;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value,
  // caught by the next check.
  const System::Json body = System::Json::parse(response.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    answer.error = Failure(path, response, PlayFabErrorCode::ServiceUnavailable,
                           "the answer is no JSON envelope (HTTP " + std::to_string(response.status) + ")");
    return answer;
  }
  const Envelope envelope(body);
  if (!envelope.misfit.empty()) {
    PlayFabError e = Failure(path, response, PlayFabErrorCode::Unknown, "the answer's envelope does not fit: " + envelope.misfit);
    if (envelope.status) e.HttpStatus = *envelope.status;
    // The body's hint wins over the header, even at 0, since the test is for presence.
    e.RetryAfterSeconds = envelope.retryAfterSeconds ? envelope.retryAfterSeconds : RetryAfterHeader(response);
    answer.error = std::move(e);
    return answer;
  }
  if (response.status == 200 && envelope.code == 200 && !envelope.hasErrorCode) {
    const auto data = body.find("data");
    if (data != body.end()) answer.data = *data;
    return answer;
  }
  PlayFabError e;
  e.ApiEndpoint = path;
  // With HTTP 200 and code 400 this gives 400; with HTTP 500 and code 200 it gives 500. The cast
  // fits, as a code beyond 32 bits was a misfit above.
  e.HttpCode = envelope.code && *envelope.code != 200 ? static_cast<int32_t>(*envelope.code) : response.status;
  e.HttpStatus = envelope.status ? *envelope.status : StatusName(response.statusText);
  // An error without a code of its own (none, Success, or one no 32-bit code can hold) is Unknown.
  e.Error = envelope.errorCode && *envelope.errorCode != 0 && InInt32(*envelope.errorCode)
                ? static_cast<PlayFabErrorCode>(*envelope.errorCode)
                : PlayFabErrorCode::Unknown;
  e.ErrorMessage = envelope.errorMessage.value_or("");
  e.ErrorDetails = envelope.errorDetails;
  e.RetryAfterSeconds = envelope.retryAfterSeconds ? envelope.retryAfterSeconds : RetryAfterHeader(response);
  answer.error = std::move(e);
  return answer;
}

}  // namespace PlayFab
