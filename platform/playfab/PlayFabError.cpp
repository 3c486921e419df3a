/*
 * Turns error codes into text and an error record into the report of a failed call.
 */
#include "platform/playfab/PlayFabError.h"

namespace PlayFab {

std::string ErrorCodeName(PlayFabErrorCode code) {
  switch (code) {
// Label and text come from one name, so they cannot differ.
#define DW_CODE(name) \
  case PlayFabErrorCode::name: return #name;
    DW_CODE(Success) DW_CODE(Unknown) DW_CODE(InvalidParams) DW_CODE(AccountNotFound) DW_CODE(AccountBanned)
    DW_CODE(AccountAlreadyLinked) DW_CODE(LinkedAccountAlreadyClaimed) DW_CODE(InvalidReceipt)
    DW_CODE(ReceiptAlreadyUsed) DW_CODE(ItemNotAffordable)
    DW_CODE(InsufficientFunds) DW_CODE(ServiceUnavailable) DW_CODE(VersionNotFound) DW_CODE(RevisionNotFound)
    DW_CODE(InvalidPublisherId) DW_CODE(DownstreamServiceUnavailable) DW_CODE(APINotIncludedInTitleUsageTier)
    DW_CODE(DAULimitExceeded) DW_CODE(APIRequestLimitExceeded) DW_CODE(InvalidAPIEndpoint) DW_CODE(BuildNotAvailable)
    DW_CODE(ConcurrentEditError) DW_CODE(APIClientRequestRateLimitExceeded) DW_CODE(DataUpdateRateExceeded)
    DW_CODE(AccountDeleted) DW_CODE(APIConcurrentRequestLimitExceeded)
    DW_CODE(CloudScriptAzureFunctionsHTTPRequestError)
#undef DW_CODE
  }
  // Codes without a case land here: 1234 gives "1234".
  return std::to_string(static_cast<int32_t>(code));
}

std::string PlayFabError::GenerateErrorReport() const {
  // An empty message leaves a space at the end of this first line.
  std::string report = ApiEndpoint + ": " + ErrorCodeName(Error) + " " + ErrorMessage;
  for (const auto& [key, lines] : ErrorDetails) {
    // One report line per detail, each repeating its key; a key without lines adds nothing.
    for (const auto& line : lines) report += "\n" + key + ": " + line;
  }
  return report;
}

}  // namespace PlayFab
