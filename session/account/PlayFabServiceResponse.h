#pragma once
// What every account callback receives: an error or nothing, and a typed result, possibly both.
// The error gathers what can go wrong with a backend call: the service's own error, the custom
// errors a cloud function reports in its envelope, and a function (or older script) that failed
// to run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/playfab/PlayFabError.h"
#include "platform/system/RecordJson.h"

namespace TQV::PlayFabService {

// The envelope every game function returns as its function result.
struct CommonExecuteFunctionResult {
  struct CustomError {
    std::string message;
    int32_t code = 0;
    bool operator==(const CustomError&) const = default;
    static constexpr auto Schema = System::Record<CustomError>(System::Field("message", &CustomError::message),
                                                               System::Field("code", &CustomError::code));
  };

  std::vector<CustomError> Errors;
  std::optional<PlayFab::PlayFabError> PlayFabError;
  System::Json Data;  // null when absent

  // The envelope of a function result (an object, or a text holding JSON); nothing for an absent
  // result. Raises FormatException for one that is no envelope.
  static std::optional<CommonExecuteFunctionResult> Create(const System::Json& functionResult);

  static constexpr auto Schema = System::Record<CommonExecuteFunctionResult>(
      System::Field("Errors", &CommonExecuteFunctionResult::Errors),
      System::Field("PlayFabError", &CommonExecuteFunctionResult::PlayFabError),
      System::Field("Data", &CommonExecuteFunctionResult::Data));
};

class PlayFabServiceError {
 public:
  struct LegacyScriptError {
    struct Error {
      std::string Message;
      int32_t Code = 0;
      bool operator==(const Error&) const = default;
      static constexpr auto Schema =
          System::Record<Error>(System::Field("Message", &Error::Message), System::Field("Code", &Error::Code));
    };
    std::vector<Error> errors;
    bool operator==(const LegacyScriptError&) const = default;
  };

  std::optional<PlayFab::PlayFabError> playFabError;
  std::optional<LegacyScriptError> legacyScriptError;
  std::optional<PlayFab::ClientModels::ScriptExecutionError> legacyScriptExecutionError;
  std::optional<PlayFab::ClientModels::FunctionExecutionError> functionExecutionError;
  std::vector<CommonExecuteFunctionResult::CustomError> functionExecutionCustomErrors;

  // The service answered ServiceUnavailable, or could not be reached.
  bool NoConnection() const {
    return playFabError && playFabError->Error == PlayFab::PlayFabErrorCode::ServiceUnavailable;
  }

  bool operator==(const PlayFabServiceError&) const = default;
};

template <typename T>
struct PlayFabServiceResponse {
  std::optional<PlayFabServiceError> error;
  std::optional<T> Result;

  bool IsSuccess() const { return !error.has_value(); }
};

template <typename T>
using ResponseCallback = std::function<void(const PlayFabServiceResponse<T>&)>;

}  // namespace TQV::PlayFabService

// Code inside Harrowind::TQV names these records as TQV::PlayFabService too.
namespace Harrowind::TQV {
namespace PlayFabService = ::TQV::PlayFabService;
}  // namespace Harrowind::TQV
