/*
 * Carries a cloud-function call out and its outcome back, with arguments and return value as
 * free-form JSON. An ExecuteFunctionRequest names the function and may name the entity it runs
 * for; the ExecuteFunctionResult holds the returned value and, separately, an error raised by the
 * function. A call that was answered can therefore still have failed inside the function, so Error
 * is to be tested before FunctionResult is read.
 */
#pragma once
// The backend client's cloud-function call and its result, with the execution errors of the
// functions and of the older scripts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/LoginModels.h"
#include "platform/playfab/PlayFabJson.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"

namespace PlayFab::ClientModels {

using System::Field;
using System::Record;

// --- cloud functions
struct FunctionExecutionError {
  std::string Error;
  std::string Message;
  std::string StackTrace;
  // Compares all three texts exactly, so the same error with a different StackTrace is unequal.
  bool operator==(const FunctionExecutionError&) const = default;
  using R = FunctionExecutionError;
  static constexpr auto Schema =
      Record<R>(Field("Error", &R::Error), Field("Message", &R::Message), Field("StackTrace", &R::StackTrace));
};

// Same members as FunctionExecutionError but a distinct type, so the two neither convert nor
// compare with each other.
struct ScriptExecutionError {
  std::string Error;
  std::string Message;
  std::string StackTrace;
  bool operator==(const ScriptExecutionError&) const = default;
  using R = ScriptExecutionError;
  static constexpr auto Schema =
      Record<R>(Field("Error", &R::Error), Field("Message", &R::Message), Field("StackTrace", &R::StackTrace));
};

struct ExecuteFunctionRequest {
  std::optional<EntityKey> Entity;
  std::string FunctionName;
  // Left out when empty, for functions that take no argument.
  System::Json FunctionParameter;
  std::optional<bool> GeneratePlayStreamEvent;
  using R = ExecuteFunctionRequest;
  static constexpr auto Schema = Record<R>(
      Field("Entity", &R::Entity, System::FieldOptions::OmitWhenEmpty), Field("FunctionName", &R::FunctionName),
      Field("FunctionParameter", &R::FunctionParameter, System::FieldOptions::OmitWhenEmpty),
      Field("GeneratePlayStreamEvent", &R::GeneratePlayStreamEvent, System::FieldOptions::OmitWhenEmpty));
};

struct ExecuteFunctionResult {
  std::optional<FunctionExecutionError> Error;
  std::string FunctionName;
  // Whatever the function returned: an object, or a text holding JSON.
  System::Json FunctionResult;
  using R = ExecuteFunctionResult;
  static constexpr auto Schema = Record<R>(Field("Error", &R::Error), Field("FunctionName", &R::FunctionName),
                                           Field("FunctionResult", &R::FunctionResult));
};

}  // namespace PlayFab::ClientModels
