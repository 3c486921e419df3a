/*
 * Builds the JSON parameters of each function call from its request arguments and reads the "Data"
 * of the answers. CloudFunction's Send calls Parameters at every attempt, and its TypedResult
 * calls MakeResult when the envelope arrives; the two MakeResults here take the place of the
 * class's rule. The key texts are what the backend is sent, so their spelling and case must stay
 * as they are. Several optional arguments are left out when unset instead of being sent as null or
 * empty.
 */
#include "backend/requests/CloudFunctions.h"

#include "platform/engine/Debug.h"
#include "platform/playfab/PlayFabJson.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/EGLVersions.h"
#include "records/store/CorvaneReceipt.h"

namespace TQV::PlayFabService::Api {

using System::Json;

namespace {

// The collectibles tuning's supported version; 0 before the tuning is read.
int32_t CollectibleVersion() {
  // Looked up at each call, so a retry after the tuning has been read sends the real version even
  // if the first attempt sent 0.
  const Harrowind::TQV::TuningData* store = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto table = store ? store->Get<Harrowind::TQV::Collectibles>() : nullptr;
  return table ? table->SupportedCollectiblesVersion : 0;
}

// Starting from an explicit array makes an empty list come out as [] and not as null.
Json ArrayOf(const std::vector<std::string>& values) {
  Json a = Json::array();
  for (const auto& v : values) a.push_back(v);
  return a;
}

}  // namespace

// Does not throw on bad text, since parsing runs with exceptions off. The text {"Amount":5} gives
// that object, while the text oops gives null, the same as no "Data" at all, so callers have one
// case to test.
Json EnvelopeData(const EnvelopeResponse& response) {
  if (!response.Result || response.Result->Data.is_null()) return Json();
  const Json& data = response.Result->Data;
  if (data.is_string()) {
    Json parsed = Json::parse(data.get_ref<const std::string&>(), nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
  }
  return data;
}

Json AddLives::Parameters() const { return Json{{"Amount", RequestArgs.Amount}}; }
Json CheatAddCurrency::Parameters() const {
  return Json{{"Amount", RequestArgs.Amount}, {"CurrencyCode", RequestArgs.CurrencyCode}};
}
Json CheatSetCurrency::Parameters() const {
  return Json{{"Amount", RequestArgs.Amount}, {"CurrencyCode", RequestArgs.CurrencyCode}};
}
// Logs the data before reading it into the record, so an answer that does not fit the record can
// still be seen in the log; missing data is logged as null.
std::optional<Models::CheatSetCurrencyResult> CheatSetCurrency::MakeResult(const EnvelopeResponse& response) const {
  Engine::Debug::Log("Response of SetCurrency " + EnvelopeData(response).dump());
  return ParsedResult::Make<Models::CheatSetCurrencyResult>(response);
}
Json CheatQASalesTime::Parameters() const { return Json{{"Timestamp", RequestArgs.Timestamp}}; }
Json CheckDuplicateLogin::Parameters() const {
  // An explicit object, so that without a session expiry the parameters are {} and not null.
  Json p = Json::object();
  if (RequestArgs.SessionExpire) p["SessionExpire"] = PlayFab::DateTimeToJsonText(*RequestArgs.SessionExpire);
  return p;
}
Json ClaimCollectiblesCompleteReward::Parameters() const {
  return Json{{"CollectionId", RequestArgs.collectionId},
              {"Tier", RequestArgs.tier},
              {"AvatarId", RequestArgs.avatarId},
              {"CollectibleVersion", CollectibleVersion()}};
}
Json ClaimDailyRewards::Parameters() const {
  return Json{{"Week", RequestArgs.WeekIndex}, {"Day", RequestArgs.DayIndex}, {"Quality", RequestArgs.Quality}};
}
Json ClaimEventRewards::Parameters() const {
  return Json{{"RewardIndices", RequestArgs.RewardIndices}, {"RewardKey", RequestArgs.RewardKey}};
}
Json ClaimMiniGameRewards::Parameters() const { return Json{{"RewardId", RequestArgs.RewardId}}; }
Json ClaimSupportItems::Parameters() const {
  // Only the lists that hold something are sent. The version goes every time, here under a key
  // with a small first letter, unlike in ClaimCollectiblesCompleteReward.
  Json p = Json::object();
  if (!RequestArgs.ContainerIds.empty()) p["ContainerIds"] = ArrayOf(RequestArgs.ContainerIds);
  if (!RequestArgs.NewsIds.empty()) p["NewsIds"] = ArrayOf(RequestArgs.NewsIds);
  if (!RequestArgs.Avatars.empty()) p["Avatars"] = ArrayOf(RequestArgs.Avatars);
  p["collectibleVersion"] = CollectibleVersion();
  // The collectible is optional, and its key is missing when there is none.
  if (RequestArgs.Collectible) p["Collectible"] = RequestArgs.Collectible->GetData();
  return p;
}
Json ClaimSurveyRewards::Parameters() const { return Json{{"RewardId", RequestArgs.RewardId}}; }
Json ClaimWelcomeBackRewards::Parameters() const {
  Json p{{"WaitTimeDays", RequestArgs.WaitTimeDays}};
  if (!RequestArgs.PromoCode.empty()) p["PromoCode"] = RequestArgs.PromoCode;
  return p;
}
Json ClearBadges::Parameters() const {
  // Copied pair by pair into an explicit object, so an empty map is sent as {}.
  Json data = Json::object();
  for (const auto& [k, v] : RequestArgs.Data) data[k] = v;
  return Json{{"Clear", RequestArgs.Clear}, {"Type", RequestArgs.Type}, {"Data", data}};
}
Json GetPlayerSegment::Parameters() const { return Json::object(); }
Json GrantCollectibleReward::Parameters() const {
  // RequestArgs is reached through a pointer in this class and must be set before Send, because it
  // is read here without a test.
  return Json{{"rewardType", RequestArgs->GetRewardType()},
              {"data", RequestArgs->GetData()},
              {"collectibleVersion", CollectibleVersion()}};
}
Json GrantReward::Parameters() const { return Json{{"RewardId", RequestArgs.RewardId}, {"Quantity", RequestArgs.Quantity}}; }
Json CindralEvents::Parameters() const {
  return Json{{"Events", RequestArgs.events}, {"Env", RequestArgs.env}, {"gameEventId", RequestArgs.gameEventId}};
}
Json PostLogin::Parameters() const {
  Json p = Json::object();
  // Sent as whole seconds since the Unix epoch: the epoch's ticks are taken off and the division
  // drops the fraction, so a login 90.7 seconds after the epoch goes as 90. Without a previous
  // login the key is left out.
  if (RequestArgs.PreviousLogin)
    p["PreviousLoginTimestamp"] =
        (RequestArgs.PreviousLogin->Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
  return p;
}
Json PurchaseExtraMoves::Parameters() const { return Json{{"PurchaseCount", RequestArgs.PurchaseCount}}; }
// The receipt goes in the store's record form, its payload opened, for the backend to check.
Json RedeemStorePurchase::Parameters() const {
  return Json{{"ProductId", RequestArgs.ProductId},
              {"CatalogVersion", RequestArgs.CatalogVersion},
              {"Receipt", Harrowind::IAP::GooglePlayReceipt(RequestArgs.Receipt).Serialize()}};
}
Json RefillLives::Parameters() const { return Json::object(); }
Json SaveHabitatProgress::Parameters() const {
  const Json& progress = RequestArgs.Progress;
  // Gives null for a missing key or a progress that is no object; the contains test has to come
  // first, because reading an absent key of a const Json is undefined. The two habitat maps are
  // sent as JSON text and the current habitat as a plain value. Progress {"CurrentHabitat": 2}
  // thus sends the text "null" for both maps and the number 2.
  auto part = [&](const char* key) { return progress.is_object() && progress.contains(key) ? progress[key] : Json(); };
  return Json{{"HabitatProgress", part("Habitats").dump()},
              {"HabitatsCompleted", part("HabitatsCompleted").dump()},
              {"CurrentHabitat", part("CurrentHabitat")},
              {"Level", RequestArgs.Level},
              {"Stars", RequestArgs.Stars}};
}
Json SpendCurrency::Parameters() const {
  return Json{{"Amount", RequestArgs.Amount}, {"CurrencyCode", RequestArgs.CurrencyCode}};
}
Json UpdateLeaderboardStatus::Parameters() const { return Json{{"LeaderboardGroup", RequestArgs.LeaderboardGroup}}; }
Json WatchAdReward::Parameters() const {
  Json p{{"RewardId", RequestArgs.RewardId}};
  // Amount and currency go together or not at all: an amount of 50 with no currency code sends the
  // RewardId alone.
  if (RequestArgs.Amount && !RequestArgs.CurrencyCode.empty()) {
    p["Amount"] = *RequestArgs.Amount;
    p["CurrencyCode"] = RequestArgs.CurrencyCode;
  }
  return p;
}
Json LevelStart::Parameters() const {
  Json p{{"Level", RequestArgs.Level},
         {"LevelName", RequestArgs.LevelName},
         {"ActiveBoosters", ArrayOf(RequestArgs.ActiveBoosters)},
         {"UnlimitedLives", RequestArgs.UnlimitedLives},
         {"LevelType", RequestArgs.LevelType}};
  // The key is present only for an attempt that has an id; LevelComplete follows the same rule.
  if (!RequestArgs.AttemptId.empty()) p["AttemptId"] = RequestArgs.AttemptId;
  return p;
}

Json LevelComplete::Parameters() const {
  const auto& r = RequestArgs;
  Json p{{"Level", r.Level},
         {"LevelName", r.LevelName},
         {"LevelCompleted", r.LevelCompleted},
         {"NumSerum", r.NumSerum},
         {"UnlimitedLives", r.UnlimitedLives},
         {"CoinsEarned", r.CoinsEarned},
         {"CoinsSpent", r.CoinsSpent},
         {"Country", r.CountryCode},
         {"NumSpellbooks", r.NumSpellbooks},
         {"LevelType", r.LevelType},
         {"EGLCap", r.EGLCap},
         {"MiniGameKeys", r.MiniGameKeys}};
  if (!r.AttemptId.empty()) p["AttemptId"] = r.AttemptId;
  // The version is sent from 1 upwards. With no tuning read, or a file version of 0, the key is
  // left out, whereas CollectibleVersion sends 0 in that case.
  const Harrowind::TQV::TuningData* store = Harrowind::TQV::TuningData::InstanceOrNull();
  if (const auto versions = store != nullptr ? store->Get<Harrowind::TQV::EGLVersions>() : nullptr;
      versions && versions->FileVersion >= 1)
    p["EGLVersion"] = versions->FileVersion;
  return p;
}

// Replaces the all-or-nothing reading of ParsedResult. Data that is no object gives no result; any
// object gives a record, in which missing sections keep their defaults.
std::optional<Models::LevelCompleteResult> LevelComplete::MakeResult(const EnvelopeResponse& response) const {
  const Json data = EnvelopeData(response);
  if (!data.is_object()) return std::nullopt;
  Models::LevelCompleteResult result;
  // The order of the sections decides what survives a bad one, since the first failure ends the
  // reading. If "Leaderboards" is a list, the tuning versions and "Engagement" are kept, the
  // leaderboards stay empty and "Currencies" is not read.
  try {
    if (data.contains("Tuning")) {
      const auto tuning = System::FromJson<Models::TuningUpdateResult>(data["Tuning"]);
      // Only the "EGLVersions" entry is taken from the updates; its value is read by a second
      // conversion, which can fail on its own.
      auto it = tuning.Updates.find("EGLVersions");
      if (it != tuning.Updates.end()) result.EGLVersionsUpdateResult = System::FromJson<Models::EGLVersionsUpdateResult>(it->second);
    }
    if (data.contains("Engagement")) result.Engagement = data["Engagement"];
    if (data.contains("Leaderboards")) {
      // Tested explicitly because items() also walks a list, with the positions as keys: ["x"]
      // would be stored as leaderboard "0".
      if (!data["Leaderboards"].is_object()) throw System::FormatException("Leaderboards is no map");
      for (const auto& [id, status] : data["Leaderboards"].items()) result.Leaderboards[id] = status;
    }
    // Assigned only once the whole section has been converted, so a failure leaves no half-read
    // currencies.
    if (data.contains("Currencies")) result.Currencies = System::FromJson<Models::CurrencyChanges>(data["Currencies"]);
  } catch (const std::exception&) {
    // What was read before the failing section stays.
  }
  return result;
}

}  // namespace TQV::PlayFabService::Api
