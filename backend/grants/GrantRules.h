#pragma once
// The one set of rules by which the game's cloud functions grant, spend and refuse: the offline
// account answers its calls with them and the local backend its requests, so that a claim has the
// same outcome on both. A rule reads the function's parameters as the client sends them, checks the
// claim against the account's own records and the holder's tuning (never the client's numbers
// alone), then changes the ledger; a refused claim changes nothing.
//
// A new function: add its name and rule to the table in GrantRules.cpp, then answer it from the
// offline account (its typed member runs GrantRules::Run) and nothing more is needed on the backend.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/grants/GrantLedger.h"
#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {
class BoosterList;
class Collectibles;
class DailyLoginReward;
class WelcomeBackData;
class ExtraMoves;
class HabitatServerData;
class MiniGameReward;
class RewardList;
class SurveyData;
class TitleNews;
class LeaderboardsData;
class LevelList;
class TitleConstants;
}  // namespace Harrowind::TQV

namespace Harrowind::Grants {

// The tables the rules read: the tuning store's offline, the backend's own title data online.
struct GrantTuning {
  std::shared_ptr<const TQV::TitleConstants> constants;
  std::shared_ptr<const TQV::LevelList> levels;
  std::shared_ptr<const TQV::ExtraMoves> extraMoves;
  std::shared_ptr<const TQV::BoosterList> boosters;
  std::shared_ptr<const TQV::LeaderboardsData> leaderboards;
  std::shared_ptr<const TQV::HabitatServerData> habitats;
  std::shared_ptr<const TQV::SurveyData> surveys;
  std::shared_ptr<const TQV::MiniGameReward> miniGameRewards;
  std::shared_ptr<const TQV::DailyLoginReward> dailyRewards;
  std::shared_ptr<const TQV::WelcomeBackData> welcomeBack;
  std::shared_ptr<const TQV::Collectibles> collectibles;
  std::shared_ptr<const TQV::TitleNews> news;
  // The reward table an event's reward key names (see EventRewardTableKey), or nothing.
  std::function<std::shared_ptr<const TQV::RewardList>(const std::string& rewardKey)> eventRewards;
  // Debug grants (the cheat functions) are answered only where this is set.
  bool debugGrants = false;
};

struct GrantError {
  int32_t code = 0;
  std::string message;
};

// A function's answer: the envelope's "Data", or the error of a refused claim.
struct GrantAnswer {
  System::Json data = System::Json::object();
  std::optional<GrantError> error;
};

class GrantRules {
 public:
  // The game's envelope codes: not enough currency, and a claim the rules refuse.
  static constexpr int32_t InsufficientFunds = 1000;
  static constexpr int32_t RefusedClaim = 1100;
  // How many answered level attempts an account remembers, and how many started ones it holds.
  static constexpr size_t KeptAttempts = 300;
  static constexpr int32_t OpenAttemptsPerLevel = 3;

  // The reward keys of the events are the title-data keys of their tables; empty for another key.
  static std::string EventRewardTableKey(const std::string& rewardKey);
  // The functions the rules answer.
  static const std::vector<std::string>& FunctionNames();
  // Completing level unlocks the boosters of level + 1 once each, with their unlock rewards; the
  // whole unlocked list, or nothing when no booster qualified.
  static std::optional<std::vector<std::string>> UnlockBoosters(const TQV::BoosterList& boosters, int32_t level,
                                                                GrantLedger& ledger);
  // The named function's answer; nothing for a name the rules do not know. Parameters of the wrong
  // type raise ArgumentException; a function the tuning cannot price raises InvalidOperationException.
  static std::optional<GrantAnswer> Run(const std::string& name, const System::Json& parameters, GrantLedger& ledger,
                                        const GrantTuning& tuning);
};

}  // namespace Harrowind::Grants
