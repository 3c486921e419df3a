#pragma once
// The base of the game's function classes: Send builds the function's parameters and hands the
// envelope to the class's typed-result rule, which makes the caller's response.
//
// Rules: ParsedResult ("Data" read into the record, nothing when absent or unreadable),
// FlagResult (always true; success is told by the error), EmptyRecordResult, NoResult and
// DefaultRecordResult (the empty record, replaced by "Data" when it reads).
#include <optional>

#include "backend/requests/PlayFabExecuteFunctionApiRequest.h"

namespace TQV::PlayFabService::Api {

// "Data" as a JSON value: an object as it is, a text parsed as JSON; null when there is none.
System::Json EnvelopeData(const EnvelopeResponse& response);

struct ParsedResult {
  template <typename T>
  static std::optional<T> Make(const EnvelopeResponse& response) {
    const System::Json data = EnvelopeData(response);
    if (data.is_null()) return std::nullopt;
    try {
      return System::FromJson<T>(data);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};
struct FlagResult {
  template <typename T>
  static std::optional<T> Make(const EnvelopeResponse&) { return true; }
};
struct EmptyRecordResult {
  template <typename T>
  static std::optional<T> Make(const EnvelopeResponse&) { return T{}; }
};
struct NoResult {
  template <typename T>
  static std::optional<T> Make(const EnvelopeResponse&) { return std::nullopt; }
};
struct DefaultRecordResult {
  template <typename T>
  static std::optional<T> Make(const EnvelopeResponse& response) {
    if (auto parsed = ParsedResult::Make<T>(response)) return parsed;
    return T{};
  }
};

template <typename A, typename T, typename Rule>
class CloudFunction : public PlayFabExecuteFunctionApiRequest<A, T> {
 public:
  using PlayFabExecuteFunctionApiRequest<A, T>::PlayFabExecuteFunctionApiRequest;

  void Send() override {
    this->ExecuteFunction(this->RequestArgs, Parameters(), [this](const EnvelopeResponse& r) { TypedResult(r); });
  }

  // The function's own parameter map, built anew at each attempt.
  virtual System::Json Parameters() const = 0;

 protected:
  virtual std::optional<T> MakeResult(const EnvelopeResponse& response) const { return Rule::template Make<T>(response); }

 private:
  void TypedResult(const EnvelopeResponse& response) {
    if (!this->OnResponse) return;
    PlayFabServiceResponse<T> typed;
    typed.error = response.error;
    typed.Result = MakeResult(response);
    this->OnResponse(typed);
  }
};

}  // namespace TQV::PlayFabService::Api
