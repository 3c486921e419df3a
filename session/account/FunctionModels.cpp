/*
 * Builds the JSON text of a collectible grant: GetData lets the concrete record add its own fields
 * through AddFields, then adds the two base flags.
 */
#include "session/account/FunctionModels.h"

namespace TQV::PlayFabService::Api::Models {

std::string GrantCollectibleRewardRequest::GetData() const {
  System::Json data = System::Json::object();
  AddFields(data);
  // Written after AddFields, so a record's own field under either key would be overwritten.
  data["ShowRetryRequestPrompt"] = ShowRetryRequestPrompt;
  data["GeneratePlayStreamEvent"] = GeneratePlayStreamEvent;
  return data.dump();
}

void DailyRewardCollectible::AddFields(System::Json& data) const {
  data["weekIndex"] = weekIndex;
  data["dayIndex"] = dayIndex;
}
void EventRewardCollectible::AddFields(System::Json& data) const {
  data["rewardIndex"] = rewardIndex;
  data["rewardKey"] = rewardKey;
}
void WelcomeBackRewardCollectible::AddFields(System::Json& data) const { data["waitTimeDays"] = waitTimeDays; }
void SupportRewardCollectible::AddFields(System::Json& data) const { data["premium"] = premium; }

}  // namespace TQV::PlayFabService::Api::Models
