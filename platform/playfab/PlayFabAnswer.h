#pragma once
// What one HTTP answer of the service comes to: the success envelope's "data", or the error in the
// library's form. Every key of the envelope is read only with the type the service gives it.
// - Success: HTTP 200 and an envelope whose "code" is 200, without "errorCode".
// - No HTTP answer, or an answer that is no JSON object: ServiceUnavailable (1123, which the game
//   reads as a lost connection), with the HTTP status as it came (0 for none).
// - An answer larger than the limit, or an envelope with a key of the wrong type: Unknown, with the
//   HTTP status as it came.
// - Any other envelope is an error whatever the HTTP status: its code from "errorCode" (Unknown when
//   absent, 0, or beyond a 32-bit code) and HttpCode from "code" (the HTTP status when "code" is
//   absent or says 200).
#include <optional>
#include <string>

#include "platform/http/HttpClient.h"
#include "platform/playfab/PlayFabError.h"
#include "platform/system/RecordJson.h"

namespace PlayFab {

struct PlayFabAnswer {
  System::Json data;  // on success: the envelope's "data", null when it has none
  std::optional<PlayFabError> error;

  static PlayFabAnswer Read(const std::string& path, const Http::HttpResponse& response);
};

}  // namespace PlayFab
