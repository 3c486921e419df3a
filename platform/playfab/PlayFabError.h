#pragma once
// The backend client library's error record: what a failed call reports, in the library's form
// (the service's wire form is mapped into it by the REST client). `Error` is the service's numeric
// code; its name is what reports show.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/RecordJson.h"

namespace PlayFab {

// The service's error codes the game names; any other number passes through unnamed. Unknown is
// the library's own: an answer that could not be read as the service's.
enum class PlayFabErrorCode : int32_t {
  Success = 0,
  Unknown = 1,
  InvalidParams = 1000,
  AccountNotFound = 1001,
  AccountBanned = 1002,
  AccountAlreadyLinked = 1011,
  LinkedAccountAlreadyClaimed = 1012,
  InvalidReceipt = 1021,
  ReceiptAlreadyUsed = 1022,
  ItemNotAffordable = 1050,
  InsufficientFunds = 1059,
  ServiceUnavailable = 1123,
  VersionNotFound = 1124,
  RevisionNotFound = 1125,
  InvalidPublisherId = 1126,
  DownstreamServiceUnavailable = 1127,
  APINotIncludedInTitleUsageTier = 1128,
  DAULimitExceeded = 1129,
  APIRequestLimitExceeded = 1130,
  InvalidAPIEndpoint = 1131,
  BuildNotAvailable = 1132,
  ConcurrentEditError = 1133,
  APIClientRequestRateLimitExceeded = 1199,
  DataUpdateRateExceeded = 1287,
  AccountDeleted = 1322,
  APIConcurrentRequestLimitExceeded = 1342,
  CloudScriptAzureFunctionsHTTPRequestError = 1473,
};

// The code's name, or its number as text.
std::string ErrorCodeName(PlayFabErrorCode code);

struct PlayFabError {
  std::string ApiEndpoint;
  int32_t HttpCode = 0;
  std::string HttpStatus;
  PlayFabErrorCode Error = PlayFabErrorCode::Success;
  std::string ErrorMessage;
  std::map<std::string, std::vector<std::string>> ErrorDetails;
  System::Json CustomData;
  std::optional<uint32_t> RetryAfterSeconds;

  // The library's report text: endpoint, code name, message and details.
  std::string GenerateErrorReport() const;

  bool operator==(const PlayFabError&) const = default;

  static constexpr auto Schema = System::Record<PlayFabError>(
      System::Field("ApiEndpoint", &PlayFabError::ApiEndpoint), System::Field("HttpCode", &PlayFabError::HttpCode),
      System::Field("HttpStatus", &PlayFabError::HttpStatus),
      System::Field("Error", &PlayFabError::Error, System::FieldOptions::EnumAsNumber),
      System::Field("ErrorMessage", &PlayFabError::ErrorMessage),
      System::Field("ErrorDetails", &PlayFabError::ErrorDetails), System::Field("CustomData", &PlayFabError::CustomData),
      System::Field("RetryAfterSeconds", &PlayFabError::RetryAfterSeconds));
};

}  // namespace PlayFab
