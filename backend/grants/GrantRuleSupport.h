#pragma once
// What the grant rules share: the currency codes and the records they keep, the parameter reads
// (each value only with its own type) and the answer forms. Only the rules' own files include it.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "backend/grants/GrantLedger.h"
#include "backend/grants/GrantRules.h"
#include "platform/system/Exceptions.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::Grants::Rules {

using System::Json;

inline constexpr const char* kCoins = "CO";
inline constexpr const char* kStars = "ST";
inline constexpr const char* kLives = "HE";
inline constexpr const char* kProgression = "progression";
// Read-only records the rules keep: the answered level attempts, the started ones, the advert
// doubling of the last result's coins.
inline constexpr const char* kAnsweredAttempts = "LevelAttempts";
inline constexpr const char* kStartedAttempts = "LevelAttemptsStarted";
inline constexpr const char* kLastResultCoins = "LastLevelCoins";
inline constexpr const char* kWeeklyBoard = "DavudAzOvuvudu";
inline constexpr const char* kClaimedSurveys = "SurveyRewardsClaimed";
// The mini-game play last paid (the plays count of the player's "MiniGameProgress" record), and
// the default stickers earned and not yet granted (a paid chest that carries one, a habitat
// completed).
inline constexpr const char* kMiniGamePlayPaid = "MiniGamePlayPaid";
inline constexpr const char* kStickersDue = "DefaultStickersDue";

inline void AddDueStickers(GrantLedger& ledger, int32_t count);

// --- the parameters, each read only with its own type


inline std::optional<std::string> Text(const Json& p, const char* key) {
  const auto it = p.find(key);
  if (it == p.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw System::ArgumentException(std::string(key) + " must be a text");
  return it->get<std::string>();
}
inline int32_t Whole(const Json& p, const char* key, int32_t fallback) {
  const auto it = p.find(key);
  if (it == p.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw System::ArgumentException(std::string(key) + " must be a whole number");
  const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                             : it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                   it->get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) throw System::ArgumentException(std::string(key) + " is out of range");
  return static_cast<int32_t>(it->get<int64_t>());
}
inline bool Flag(const Json& p, const char* key, bool fallback) {
  const auto it = p.find(key);
  if (it == p.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) throw System::ArgumentException(std::string(key) + " must be a flag");
  return it->get<bool>();
}

inline int32_t WholeText(const std::optional<std::string>& text) {
  int32_t value = 0;
  if (!text) return 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  return error == std::errc() && end == text->data() + text->size() ? value : 0;
}
inline void AddDueStickers(GrantLedger& ledger, int32_t count) {
  if (count > 0) ledger.SetReadOnlyData(kStickersDue, std::to_string(WholeText(ledger.ReadOnlyData(kStickersDue)) + count));
}
inline Json Record(const std::optional<std::string>& text, Json fallback) {
  if (!text || text->empty()) return fallback;
  Json parsed = Json::parse(*text, nullptr, false);
  return parsed.is_discarded() || parsed.type() != fallback.type() ? fallback : parsed;
}

inline Json Entry(const std::string& code, int32_t balance, int32_t change) {
  return Json{{"VirtualCurrency", code}, {"Balance", balance}, {"BalanceChange", change}};
}
inline Json Currencies(Json map = Json::object()) { return Json{{"Currencies", std::move(map)}}; }

// The tuning's constants, or their built-in values where the table is missing.
inline const TQV::TitleConstants& Constants(const GrantTuning& tuning) {
  static const TQV::TitleConstants defaults;
  return tuning.constants ? *tuning.constants : defaults;
}

inline GrantAnswer Refused(const std::string& message, int32_t code = GrantRules::RefusedClaim) {
  GrantAnswer answer;
  answer.data = nullptr;
  answer.error = GrantError{code, message};
  return answer;
}
inline GrantAnswer Data(Json data) {
  GrantAnswer answer;
  answer.data = std::move(data);
  return answer;
}

// The rules, one per function: the parameters as the client sends them, the account, the tables.
GrantAnswer LevelStart(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer LevelComplete(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer RefillLives(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer AddLives(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer SpendCurrency(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer PurchaseExtraMoves(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer CheatAddCurrency(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer WatchAdReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimEventRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimSurveyRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimMiniGameRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer SaveHabitatProgress(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimDailyRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimWelcomeBackRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer GrantReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer CheatSetCurrency(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer CheatQASalesTime(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer GrantCollectibleReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimCollectiblesCompleteReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClaimSupportItems(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);
GrantAnswer ClearBadges(const Json& p, GrantLedger& ledger, const GrantTuning& tuning);

}  // namespace Harrowind::Grants::Rules
