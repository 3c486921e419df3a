/*
 * Declares a request class for each cloud function of the game; a caller builds one from an
 * argument record and a callback, and the sender then sends it. A class supplies the two things
 * that differ between calls, the name and the parameter map, and its rule or its own MakeResult
 * decides the typed result. Keys set by Parameters win over the sender's defaults. Most classes
 * come from one macro, and those that need a log line, a shared record or their own reading are
 * written out.
 */
#pragma once
// The game's cloud functions, one class each: the function's name, its parameter map built from
// the argument record, and the rule that makes its typed result.
#include <cstdint>
#include <functional>
#include <optional>

#include "backend/requests/CloudFunction.h"
#include "session/account/FunctionModels.h"

namespace TQV::PlayFabService::Api {

// Args is looked up in Models, while Result is written in full so that it can also be a plain
// bool. Name is separate from Class because the two may differ: CindralEvents calls
// "CindralEvent". Each use only declares Parameters, so a new line here also needs a definition of
// that method.
#define DW_CLOUD_FUNCTION(Class, Name, Args, Result, Rule)                                       \
  class Class : public CloudFunction<Models::Args, Result, Rule> {                               \
   public:                                                                                       \
    using CloudFunction::CloudFunction;                                                          \
    std::string GetFunctionName() const override { return Name; }                                \
    System::Json Parameters() const override;                                                    \
  };

// The rule decides what Result means to the caller. The bool functions use FlagResult and report
// true even after a failed call, so their callers must ask IsSuccess. With ParsedResult, Data that
// does not read leaves Result empty while the response still counts as a success.
DW_CLOUD_FUNCTION(AddLives, "AddLives", AddLivesRequest, Models::AddLivesResult, ParsedResult)
DW_CLOUD_FUNCTION(CheatAddCurrency, "CheatAddCurrency", CheatAddCurrencyRequest, Models::CheatAddCurrencyResult, ParsedResult)
DW_CLOUD_FUNCTION(CheatQASalesTime, "CheatQASalesTime", CheatQASalesTimeRequest, Models::CheatQASalesTimeResult, ParsedResult)
DW_CLOUD_FUNCTION(CheckDuplicateLogin, "CheckDuplicateLogin", CheckDuplicateLoginRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(ClaimCollectiblesCompleteReward, "ClaimCollectiblesCompleteReward", ClaimCollectiblesCompleteRewardRequest,
                  Models::ClaimCollectibleCompleteResult, ParsedResult)
DW_CLOUD_FUNCTION(ClaimDailyRewards, "ClaimDailyRewards", ClaimDailyRewardsRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(ClaimEventRewards, "ClaimEventRewards", ClaimEventRewardRequest, Models::ClaimEventRewardResult, ParsedResult)
DW_CLOUD_FUNCTION(ClaimMiniGameRewards, "ClaimMiniGameRewards", ClaimMiniGameRewardRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(ClaimSupportItems, "ClaimSupportItems", ClaimSupportItemsRequest, Models::ClaimSupportItemsResult, ParsedResult)
DW_CLOUD_FUNCTION(ClaimSurveyRewards, "ClaimSurveyRewards", ClaimSurveyRewardRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(ClaimWelcomeBackRewards, "ClaimWelcomeBackRewards", ClaimWelcomeBackRewardsRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(ClearBadges, "ClearBadges", ClearBadgesRequest, Models::ClearBadgesResult, ParsedResult)
DW_CLOUD_FUNCTION(GetPlayerSegment, "GetPlayerSegment", GetPlayerSegmentRequest, Models::GetPlayerSegmentResult, ParsedResult)
DW_CLOUD_FUNCTION(GrantReward, "GrantReward", GrantRewardRequest, Models::GrantRewardResult, ParsedResult)
DW_CLOUD_FUNCTION(CindralEvents, "CindralEvent", CindralEventAPIRequest, Models::CindralEventAPIResult, NoResult)
DW_CLOUD_FUNCTION(PostLogin, "PostLogin", PostLoginRequest, Models::PostLoginResult, DefaultRecordResult)
DW_CLOUD_FUNCTION(PurchaseExtraMoves, "PurchaseExtraMoves", PurchaseExtraMovesRequest, Models::PurchaseExtraMovesResult,
                  ParsedResult)
DW_CLOUD_FUNCTION(RedeemStorePurchase, "RedeemStorePurchase", RedeemStorePurchaseRequest, Models::RedeemStorePurchaseResult,
                  ParsedResult)
DW_CLOUD_FUNCTION(RefillLives, "RefillLives", RefillLivesRequest, Models::RefillLivesResult, ParsedResult)
DW_CLOUD_FUNCTION(SaveHabitatProgress, "SaveHabitatProgress", SaveHabitatProgressRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(SpendCurrency, "SpendCurrency", SpendCurrencyRequest, Models::SpendCurrencyResult, ParsedResult)
DW_CLOUD_FUNCTION(UpdateLeaderboardStatus, "UpdateLeaderboardStatus", UpdateLeaderboardStatusRequest,
                  Models::UpdateLeaderboardStatusResult, DefaultRecordResult)
DW_CLOUD_FUNCTION(WatchAdReward, "WatchAdReward", WatchAdRewardRequest, bool, FlagResult)
DW_CLOUD_FUNCTION(LevelStart, "LevelStart", LevelStartRequest, Models::LevelStartResult, EmptyRecordResult)
#undef DW_CLOUD_FUNCTION

// Logs "Response of SetCurrency " and the data before reading it.
class CheatSetCurrency : public CloudFunction<Models::CheatSetCurrencyRequest, Models::CheatSetCurrencyResult, ParsedResult> {
 public:
  using CloudFunction::CloudFunction;
  std::string GetFunctionName() const override { return "CheatSetCurrency"; }
  System::Json Parameters() const override;

 protected:
  std::optional<Models::CheatSetCurrencyResult> MakeResult(const EnvelopeResponse& response) const override;
};

// The collectible record travels as JSON text; the argument record is abstract, so the class
// keeps its own copy of the concrete one.
class GrantCollectibleReward
    : public CloudFunction<std::shared_ptr<const Models::GrantCollectibleRewardRequest>, Models::GrantCollectibleRewardResult,
                           ParsedResult> {
 public:
  using CloudFunction::CloudFunction;
  std::string GetFunctionName() const override { return "GrantCollectibleReward"; }
  // Sends "rewardType" and "data", where data is a string to be parsed a second time: a daily
  // record gives "daily" and text holding weekIndex, dayIndex and the two request flags.
  System::Json Parameters() const override;
};

// LevelComplete reads its "Data" section by section; a section that fails ends the reading.
class LevelComplete : public CloudFunction<Models::LevelCompleteRequest, Models::LevelCompleteResult, NoResult> {
 public:
  using CloudFunction::CloudFunction;
  std::string GetFunctionName() const override { return "LevelComplete"; }
  // The map depends on the tuning store at the time of the call: EGLVersion is sent for a loaded
  // version of 3, but left out for 0 or without the table. AttemptId appears only when the record
  // has one.
  System::Json Parameters() const override;

 protected:
  // Returns the record even when a section fails, with what was read before it. A section that is
  // absent is no failure, and reading goes on.
  std::optional<Models::LevelCompleteResult> MakeResult(const EnvelopeResponse& response) const override;
};

}  // namespace TQV::PlayFabService::Api
