// The player record's writes to the backend: each changes the record in memory first and then
// sends one user-data write holding only its keys; the change stays whatever the reply says.
#include <exception>
#include <utility>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/TutorialPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/TitleConstants.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kSavePlayerDataLine = "PlayerData Updated Successfully";
const std::string kMiniGameLine = "MiniGameTimer Reset Done";

template <typename T>
std::string JsonText(const T& value) {
  return System::ToJsonText(value);
}

}  // namespace

// The one way user data leaves this record. Only the keys in the map are named in the request.
// Without a success line no callback is set and the reply goes unnoticed here; with one, success
// is logged and a failed reply adds no line.
void PlayerData::Send(std::map<std::string, std::string> data, bool showRetryPrompt, std::optional<std::string> successLine) {
  TQV::PlayFabService::UpdateUserDataRequestArgs args;
  args.ShowRetryRequestPrompt = showRetryPrompt;
  args.PlayFabRequest.Data = std::move(data);
  AccountService::Callback<PlayFab::ClientModels::UpdateUserDataResult> onResponse;
  if (successLine) {
    // The callback owns a copy of the line and holds nothing of the record, so the record may be
    // replaced before the reply arrives.
    onResponse = [line = *successLine](const auto& response) {
      if (response.IsSuccess()) Engine::Debug::Log(line);
    };
  }
  // Catching here matters to callers in the middle of other work: the payload Load sends default
  // records through this method and must go on when a write cannot start.
  try {
    AccountService::Instance().UpdateUserData(args, std::move(onResponse));
  } catch (const std::exception& e) {
    // No account yet: the change stays in memory, as after a failed write.
    Engine::Debug::LogWarning(std::string("Player data not written: ") + e.what());
  }
}

// --- tutorial and story

void PlayerData::SetTutorialVariable(const std::string& name, const std::string& value) {
  // An empty name is ignored, but an empty value is stored, and GetTutorialVariable then gives the
  // same result as for a missing name.
  if (name.empty()) return;
  tutorialVariables[name] = value;
  SaveTutorialProgress();
}

void PlayerData::RemoveTutorialVariable(const std::string& name) {
  // Erasing an unknown name changes nothing, yet the save below still runs.
  tutorialVariables.erase(name);
  SaveTutorialProgress();
}

void PlayerData::SaveTutorialProgress() {
  // The port gets the variables before the backend write starts. Both receive the whole map,
  // because the backend keeps it as one text under one key.
  Ports::Tutorial().WriteTutorialSave(tutorialVariables);
  Send({{"TutorialProgress", JsonText(tutorialVariables)}}, false, std::nullopt);
}

std::string PlayerData::GetTutorialVariable(const std::string& name) const {
  const auto it = tutorialVariables.find(name);
  return it == tutorialVariables.end() ? std::string() : it->second;
}

// Returns copies of the names, so a caller can remove variables while walking the list.
std::vector<std::string> PlayerData::GetTutorialKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : tutorialVariables) keys.push_back(key);
  return keys;
}

// Follows the same rules as the tutorial variables, but the map goes to the backend alone, with no
// call to the tutorial port.
void PlayerData::SetStorylVariable(const std::string& name, const std::string& value) {
  if (name.empty()) return;
  storyProgress[name] = value;
  Send({{"StoryProgress", JsonText(storyProgress)}}, false, std::nullopt);
}

std::string PlayerData::GetStorylVariable(const std::string& name) const {
  // An empty name counts as missing without a search.
  const auto it = name.empty() ? storyProgress.end() : storyProgress.find(name);
  return it == storyProgress.end() ? std::string() : it->second;
}

bool PlayerData::GetStoryAvaliable(const std::string& key) const { return !key.empty() && storyProgress.contains(key); }

// --- daily bonus

void PlayerData::ResetSaveDailyBonus(int32_t day, int32_t week, int32_t rewardDay, const std::string& prizeType) {
  // Day 0 makes the bonus due now and is saved as day 1. Any day from 1 up is due one day from the
  // server's present time: day 3 is saved as 3 with tomorrow's time.
  System::DateTime next = TimestampHelper::CurrentServerTime();
  if (day > 0) next = next.AddDays(1);
  SaveDailyBonusTime(TimestampHelper::GetTimestamp(next), day < 1 ? 1 : day, week, rewardDay, prizeType);
}

void PlayerData::SaveDailyBonusTime(int64_t timestamp, int32_t day, int32_t week, int32_t rewardDay,
                                    const std::string& prizeType) {
  // Anything but an object is replaced first, because setting a key on a JSON text or number would
  // throw.
  if (!dailyBonus.is_object()) dailyBonus = Json::object();
  dailyBonus["Day"] = day;
  // Week and NextDayTime are stored as strings, Day as a number. GetNextBonusTimeLeft accepts
  // NextDayTime only as a string, so the types must stay.
  dailyBonus["Week"] = std::to_string(week);
  dailyBonus["NextDayTime"] = std::to_string(timestamp);
  try {
    // Seven "good" entries are the default when no rewards are stored. The stored list is JSON
    // text inside a string, so it is decoded here and encoded again before it goes back.
    std::vector<std::string> rewards(7, "good");
    if (const auto it = dailyBonus.find("Rewards"); it != dailyBonus.end())
      rewards = System::FromJsonText<std::vector<std::string>>(it->get<std::string>());
    Engine::Debug::Log("Daily Bonus" + std::to_string(rewards.size()) + "__" + std::to_string(day) + "RewardDay" +
                       std::to_string(rewardDay) + "type" + prizeType);
    // The day is checked before it becomes an index. With 7 rewards, day 8 throws into the catch
    // below: Rewards stays as it was, while the new day, week and time are still sent.
    if (day < 1 || static_cast<size_t>(day) > rewards.size()) throw std::out_of_range("reward day");
    // Days count from 1 and slots from 0, so day 3 fills rewards[2].
    rewards[static_cast<size_t>(day - 1)] = prizeType;
    dailyBonus["Rewards"] = JsonText(rewards);
  } catch (const std::exception&) {
    Engine::Debug::LogWarning("Daily Bonus Parsing Error");
  }
  Send({{"DailyBonus", dailyBonus.dump()}}, false, "Bonus Time Updated Successfully");
}

// Needs a stored next time, the child-safe setting off, and loaded constants with the bonus
// switched on. The level test is strict: with an unlock level of 10, level 10 is not enough and 11
// is. Without level information the selected level counts as 0.
bool PlayerData::IsDailyBonusEnabled() const {
  if (!dailyBonus.is_object() || !dailyBonus.contains("NextDayTime")) return false;
  if (Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) != 0) return false;
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  if (!constants || !constants->DailyLoginBonus) return false;
  const GameData* hub = GameData::Instance();
  const int32_t selected = hub && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : 0;
  return selected > constants->DailyLoginBonusUnlockLevel;
}

// Reads the session's record through GameData, not this object. The result is negative once the
// time has passed: a next time of 1000 at 1060 gives -60. A missing or unreadable time gives 0,
// the same as due right now.
int64_t PlayerData::GetNextBonusTimeLeft() {
  const GameData* hub = GameData::Instance();
  if (!hub || !hub->playerData) return 0;
  const Json& bonus = hub->playerData->dailyBonus;
  const auto it = bonus.is_object() ? bonus.find("NextDayTime") : bonus.end();
  int64_t next = 0;
  // The type test has to come before get, which throws on a value that is not a string.
  if (it == bonus.end() || !it->is_string() || !System::Number::TryParse(it->get<std::string>(), next)) return 0;
  return next - TimestampHelper::CurrentUTCTimestamp();
}

// --- coupon, key collection, promotion codes, mini-game, coin pot

void PlayerData::SaveCoinsCouponData(bool enable, int64_t endDate, int32_t nextDay) {
  coinsCoupon.CoinCouponEnable = enable;
  coinsCoupon.CoinsCouponEndDate = endDate;
  coinsCoupon.CoinCouponNextDay = nextDay;
  // Keeps the singleton's copy of the flag equal to the record's, as the payload Load does.
  if (GameManager* app = GameManager::Instance()) app->CoinCoupon = enable;
  Send({{DataKey_CoinsCoupon, JsonText(coinsCoupon)}}, false, "coins Coupon Updated Successfully");
}

void PlayerData::SaveKeyCollection(int64_t nextTime, int64_t endTime) {
  // A reference to the stored record, so both assignments change the record itself and the text
  // sent is built from it.
  KeyCollectionData& record = GetKeyCollectionData();
  record.NextTime = nextTime;
  record.EndTime = endTime;
  Send({{DataKey_KeyCollection, JsonText(record)}}, false, "Key Collection Time Updated Successfully");
}

// Codes gather in one object, and a code that is already there gets its new value. The codes and
// the remaining rewards go in a single write, so one is not sent without the other.
void PlayerData::SavePromoCode(const std::string& codeId, int32_t value, int32_t pendingRewards) {
  if (!promoCode.is_object()) promoCode = Json::object();
  promoCode[codeId] = value;
  promocoderewardsremaining = pendingRewards;
  Send({{DataKey_PromoCode, promoCode.dump()}, {DataKey_PromoCodeRewardsReamining, std::to_string(pendingRewards)}}, false,
       "Promo Code Updated Successfully");
}

void PlayerData::ResetMiniGame(int32_t keys, int32_t time) {
  // Only sends; the singleton's miniGameKeys and miniGameEndTime are not changed here.
  Send({{DataKey_MiniGameKeys, std::to_string(keys)}, {DataKey_MiniGameEndTime, std::to_string(time)}}, false, kMiniGameLine);
}

void PlayerData::SaveMiniGameEndTime(int64_t endTime) {
  Send({{DataKey_MiniGameEndTime, std::to_string(endTime)}}, false, kMiniGameLine);
}

void PlayerData::SaveMiniGameProgress() {
  // Progress may not have been set yet; a default one is created so there is something to write.
  if (!miniGameProgress) miniGameProgress.emplace();
  SavePlayerData({{"MiniGameProgress", JsonText(*miniGameProgress)}});
}

void PlayerData::SaveMagicPot() {
  Send({{DataKey_MagicPot, JsonText(MagicPot)}}, false, "Magic Pot Player Data Updated Successfully");
}

// The key is the record's own header, the same one the payload Load looks it up by.
void PlayerData::SaveBonusLevelData() { Send({{bonusLevelData.header, bonusLevelData.Serialize()}}, false, std::nullopt); }

// --- viewed content and surveys, login time, score mode, leaderboard version

void PlayerData::SetContentViewed(const std::string& key) {
  // Any text but an empty one or "0" counts as viewed in GetContentViewed, so "1" marks the key.
  // The whole map is sent each time.
  contentViewed[key] = "1";
  Send({{"ContentViewed", JsonText(contentViewed)}}, false, std::nullopt);
}

bool PlayerData::GetContentViewed(const std::string& key) const {
  const auto it = contentViewed.find(key);
  return it != contentViewed.end() && !it->second.empty() && it->second != "0";
}

void PlayerData::SetSurveyViewed(const std::string& key) {
  surveyViewed[key] = "1";
  Send({{"SurveyViewed", JsonText(surveyViewed)}}, false, std::nullopt);
}

// Uses the same test as GetContentViewed: a missing key, an empty text and "0" all mean not
// viewed.
bool PlayerData::GetSurveyViewed(const std::string& key) const {
  const auto it = surveyViewed.find(key);
  return it != surveyViewed.end() && !it->second.empty() && it->second != "0";
}

void PlayerData::SetWelcomeBackLoginTime() {
  // Writes the key that the payload Load reads into lastPlayerLogin. The field itself is not
  // changed here, so the earlier login time stays available in this session.
  Send({{"LastLogin", currentLoginTime().ToString("yyyy-MM-ddTHH:mm:sszzz")}}, false, std::nullopt);
}

void PlayerData::SetScoreSystemMode(const std::string& modeName) {
  Send({{DataKey_ScoreSystemMode, modeName}}, false, std::nullopt);
}

// The payload Load uses this key only when the one for SpellbookStatus is missing.
void PlayerData::SetSpellBookEventVersion(const std::string& version) {
  Send({{"SpellBookEventVersion", version}}, false, std::nullopt);
}

// --- values the application singleton keeps

void PlayerData::SetRemoveAdSale(int32_t value) {
  // The write goes out even when there is no singleton to update.
  if (GameManager* app = GameManager::Instance()) app->showRemoveAdSale = value;
  SavePlayerData({{"RemoveAd_Sale", std::to_string(value)}});
}

void PlayerData::SaveOFWTransaction(const std::string& id) {
  if (GameManager* app = GameManager::Instance()) app->OFWTransactionId = id;
  SavePlayerData({{DataKey_OFWTransacitonId, id}});
}

void PlayerData::SavePurchaseData() {
  const GameManager* app = GameManager::Instance();
  // Both numbers live in the singleton. Without it nothing is sent, so the stored totals are not
  // overwritten.
  if (!app) return;
  // Number::ToString matches the Number::Parse that reads the price back; std::to_string would
  // round it to six decimals.
  SavePlayerData({{"NumberOfPurchase", std::to_string(app->numberOfPurchase)},
                  {"CumulativePrice", System::Number::ToString(app->cumulativePrice)}});
}

void PlayerData::SaveUserProperties() {
  const GameManager* app = GameManager::Instance();
  if (!app) return;
  SavePlayerData({{"TotalRewardAdsView", std::to_string(app->totalRewardsAdView)}});
}

void PlayerData::InterstitialShown() {
  Ports::Adverts().CountInterstitialShown();
  // Counts on from the total the payload Load read: 4 becomes 5, and "5" is sent.
  totalInterstitialShown += 1;
  SavePlayerData({{DataKey_Interstitial, std::to_string(totalInterstitialShown)}});
}

void PlayerData::UpdateAppsFlyerCampaign(const std::optional<std::string>& campaign,
                                         const std::optional<std::string>& campaignId) {
  // Gathers only what changed, so nothing is sent when both values are known. With campaign "a"
  // stored, a call with "a" and a new id sends the id alone.
  std::map<std::string, std::string> data;
  if (campaign && !campaign->empty() && campaign != AF_Campaign) {
    data[DataKey_AF_Campaign] = *campaign;
    // Stored at once, so a second call with the same campaign finds no difference.
    AF_Campaign = campaign;
  }
  if (campaignId && !campaignId->empty() && campaignId != AF_CampaignId) {
    data[DataKey_AF_CampaignId] = *campaignId;
    AF_CampaignId = campaignId;
  }
  // The one write that may offer the player a retry.
  if (!data.empty()) Send(std::move(data), true, std::nullopt);
}

// --- sales tracking: every failure of these four is dropped

// The records of sales the calendar no longer lists go before each sale write.
void PlayerData::ProcessExpiredSales() {
  const auto calendar = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::SalesCalendar>();
  if (!calendar) return;  // without a calendar nothing says a sale is over
  std::vector<std::string> ids;
  // Entries without an id are left out, since a tracked sale could not be matched to them.
  for (const auto& sale : calendar->Sales)
    if (sale.Id && !sale.Id->empty()) ids.push_back(*sale.Id);
  SalesTracking.ProcessExpiredSales(ids);
}

void PlayerData::SendSalesTracking() { Send({{DataKey_SalesTracker, JsonText(SalesTracking)}}, false, std::nullopt); }

// Old sales are cleared before the purchase is recorded, so one write carries both changes. An
// exception on the way skips the write, but what had already changed in memory stays.
void PlayerData::TrackFeatureSalePurchase(const std::string& saleId, const std::string& productId) {
  if (saleId.empty() || productId.empty()) return;
  try {
    ProcessExpiredSales();
    SalesTracking.TrackFeatureSaleItemPurchase(saleId, productId);
    SendSalesTracking();
  } catch (const std::exception&) {
  }
}

void PlayerData::TrackFeatureSalePopupViewed(const std::string& saleId) {
  if (saleId.empty()) return;
  try {
    ProcessExpiredSales();
    // The view is stamped with the server's time, not the device's.
    SalesTracking.TrackFeatureSalePopupViewed(saleId, TimestampHelper::CurrentServerTime());
    SendSalesTracking();
  } catch (const std::exception&) {
  }
}

// One-time offers are tracked by sequence and not by calendar sale, so expired sales are not
// cleared here.
void PlayerData::TrackOneTimeOfferItemPurchase(const std::string& sequenceId, const std::string& productId) {
  if (sequenceId.empty() || productId.empty()) return;
  try {
    SalesTracking.TrackOneTimeOfferItemPurchase(sequenceId, productId);
    SendSalesTracking();
  } catch (const std::exception&) {
  }
}

void PlayerData::TrackOneTimeOfferPopupViewed(const std::string& sequenceId, int32_t offerIndex) {
  // Index 0 is a valid first offer; only negative ones are refused.
  if (offerIndex < 0) return;
  try {
    SalesTracking.TrackOneTimeOfferPopupViewed(sequenceId, offerIndex, TimestampHelper::CurrentServerTime(), SessionCount);
    SendSalesTracking();
  } catch (const std::exception&) {
  }
}

// The shared route for writes that need only the general success line and no retry prompt.
void PlayerData::SavePlayerData(const std::map<std::string, std::string>& data) { Send(data, false, kSavePlayerDataLine); }

// --- badges

void PlayerData::ClearNotificationBadges(const TQV::PlayFabService::Api::Models::ClearBadgesRequest& request) {
  // The reply may come after a login has replaced this record: it goes to the session's record.
  AccountService::Instance().ClearBadges(request, [](const auto& response) {
    // Looked up when the reply arrives, not when the request is sent, and checked because the
    // session may have no record by then.
    GameData* hub = GameData::Instance();
    if (response.IsSuccess() && response.Result && hub && hub->playerData) {
      try {
        // The badges are converted before SetBadges is called, so a reply that does not convert
        // leaves the present badges in place.
        hub->playerData->SetBadges(System::FromJson<NotificationBadgeData>(response.Result->Badges));
        Engine::Debug::Log("The Response is" + JsonText(hub->playerData->Badges()));
      } catch (const std::exception&) {
        Engine::Debug::LogWarning("Could not read Badges");
      }
    }
    // Runs for every reply, so a successful one that was read logs its badges first and then this
    // line.
    Engine::Debug::Log(std::string("The Response is") + (response.IsSuccess() ? "True" : "False"));
  });
}
