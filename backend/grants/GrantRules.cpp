/*
 * Answers a cloud function by its name: one constant map pairs each name with a rule of a shared
 * signature, and Run looks the name up and calls the rule on the caller's ledger and tuning.
 * FunctionNames is derived from the same map, so the names it lists are exactly those Run answers.
 * The map is built on first use and only read afterwards, so no set-up call has to come first.
 */
#include "backend/grants/GrantRules.h"

#include <algorithm>
#include <functional>
#include <map>

#include "backend/grants/GrantRuleSupport.h"

namespace Harrowind::Grants {

using System::Json;
using namespace Rules;

namespace {

// Functions that grant nothing and change nothing.
GrantAnswer NoGrant(const Json&, GrantLedger&, const GrantTuning&) { return Data(Json::object()); }
// The data is a plain true, not an empty object, whatever the parameters or the ledger hold.
GrantAnswer NotDuplicate(const Json&, GrantLedger&, const GrantTuning&) { return Data(true); }

using Rule = std::function<GrantAnswer(const Json&, GrantLedger&, const GrantTuning&)>;

const std::map<std::string, Rule>& Table() {
  static const std::map<std::string, Rule> table{
      {"LevelStart", LevelStart},
      {"LevelComplete", LevelComplete},
      {"PostLogin", NoGrant},
      {"RefillLives", RefillLives},
      {"AddLives", AddLives},
      {"SpendCurrency", SpendCurrency},
      {"PurchaseExtraMoves", PurchaseExtraMoves},
      {"CheatAddCurrency", CheatAddCurrency},
      {"WatchAdReward", WatchAdReward},
      {"ClaimEventRewards", ClaimEventRewards},
      {"ClaimSurveyRewards", ClaimSurveyRewards},
      {"ClaimMiniGameRewards", ClaimMiniGameRewards},
      {"SaveHabitatProgress", SaveHabitatProgress},
      {"ClaimDailyRewards", ClaimDailyRewards},
      {"GrantReward", GrantReward},
      {"ClearBadges", ClearBadges},
      {"GrantCollectibleReward", GrantCollectibleReward},
      {"ClaimCollectiblesCompleteReward", ClaimCollectiblesCompleteReward},
      {"CheatSetCurrency", CheatSetCurrency},
      {"CheatQASalesTime", CheatQASalesTime},
      {"ClaimWelcomeBackRewards", ClaimWelcomeBackRewards},
      {"ClaimSupportItems", ClaimSupportItems},
      {"CheckDuplicateLogin", NotDuplicate},
      {"GetPlayerSegment", NoGrant},
      {"UpdateLeaderboardStatus", NoGrant},
      {"CindralEvent", NoGrant},
  };
  return table;
}

}  // namespace

std::string GrantRules::EventRewardTableKey(const std::string& rewardKey) {
  static const std::vector<std::string> keys{"CollectObjectivesRewardList", "TrophyRoomRewardList", "EndGameLoopRewardList",
                                             "DailyQuestSchedule", "StoreAdWatchReward", "TreasureHuntRewardList",
                                             "HalloweenRewardList", "ChristmasRewardList", "DecorationRewardList"};
  // The match is exact and case-sensitive: "DailyQuestSchedule" comes back unchanged,
  // "dailyquestschedule" gives an empty string.
  return std::find(keys.begin(), keys.end(), rewardKey) != keys.end() ? rewardKey : std::string();
}

const std::vector<std::string>& GrantRules::FunctionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // The map iterates in key order, so the names come out sorted, AddLives first, whatever the
    // order of the rows above.
    for (const auto& [name, rule] : Table()) out.push_back(name);
    return out;
  }();
  return names;
}

std::optional<GrantAnswer> GrantRules::Run(const std::string& name, const Json& parameters, GrantLedger& ledger,
                                           const GrantTuning& tuning) {
  const auto it = Table().find(name);
  // An unknown name gives no answer at all, which keeps it distinct from a refused claim, an
  // answer that carries an error.
  if (it == Table().end()) return std::nullopt;
  // Parameters that are null or a list become an empty object, so the rules can look fields up by
  // key and fall back to their defaults: PurchaseExtraMoves then prices purchase 1.
  return it->second(parameters.is_object() ? parameters : Json::object(), ledger, tuning);
}

}  // namespace Harrowind::Grants
