// The player record rebuilt from the backend's combined login payload, key by key, each with its
// default; and the typed readers of the kept user data. A text that does not read is logged and
// the field keeps its value, so one bad key never stops the rest of the load.
#include <exception>
#include <functional>
#include <utility>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/TitleConstants.h"

namespace {

using PlayFab::ClientModels::UserDataRecord;
using Json = nlohmann::ordered_json;
using TextMap = std::map<std::string, std::string>;

// The offer timers; older saves wrote them with one-letter keys ("t", "e", "s"), which still read.
void ReadIAPTimers(const std::string& text, PlayerData::IAPTimers& timers) {
  // With exceptions turned off, a text that does not parse gives a discarded value. That is not an
  // object, so the renaming is skipped and the last check drops it.
  Json json = Json::parse(text, nullptr, false);
  // Only the old form is rewritten: {"t":{"x":{"e":1,"s":2}}} becomes
  // {"Timers":{"x":{"Expiration":1,"StartDate":2}}}. A text that already has "Timers" passes
  // through unchanged.
  if (json.is_object() && !json.contains("Timers") && json.contains("t")) {
    Json renamed = Json::object();
    // When "t" is not an object, the renamed set stays empty and "Timers" becomes an empty object.
    if (json["t"].is_object()) {
      for (const auto& [key, timer] : json["t"].items()) {
        Json entry = timer;
        if (timer.is_object()) {
          // The entry is rebuilt from nothing, so only the two renamed fields carry over. A timer
          // that is not an object is kept as it stands.
          entry = Json::object();
          if (timer.contains("e")) entry["Expiration"] = timer["e"];
          if (timer.contains("s")) entry["StartDate"] = timer["s"];
        }
        renamed[key] = std::move(entry);
      }
    }
    json = Json{{"Timers", std::move(renamed)}};
  }
  // A failed read keeps the record as it was, without a line.
  if (!json.is_discarded()) System::TryFromJsonText(json.dump(), timers);
}

// The key's text when the map holds it.
const std::string* Find(const PlayerData::UserDataMap* map, const std::string& key) {
  // The result points into the map and lasts only as long as that map entry. A key with an empty
  // text is still found, which matters where presence alone decides, as for "DailyBonus".
  if (!map) return nullptr;
  const auto it = map->find(key);
  return it == map->end() ? nullptr : &it->second.Value;
}

// The key's text when the map holds it with a text that is not empty: what a guarded read reads.
const std::string* FindText(const PlayerData::UserDataMap* map, const std::string& key) {
  const std::string* text = Find(map, key);
  return text && !text->empty() ? text : nullptr;
}

// Runs the read; a failure logs the line and leaves the field as it was.
void Guarded(const std::string& failureLine, const std::function<void()>& read) {
  // The field keeps its value because the reads parse into a temporary first and assign
  // afterwards; a new read should keep that order.
  try {
    read();
  } catch (const std::exception&) {
    Engine::Debug::LogWarning(failureLine);
  }
}

// Reads the key (when present with a text) inside a guard logging "Could not read " and the key.
void ReadKey(const PlayerData::UserDataMap* map, const std::string& key, const std::function<void(const std::string&)>& read) {
  // A missing key and an empty text are both skipped without a log line.
  if (const std::string* text = FindText(map, key)) Guarded("Could not read " + key, [&] { read(*text); });
}

// Valid JSON of another kind, such as [1], throws too. Callers therefore run this inside a guard
// or their own try block.
Json ParseObject(const std::string& text) {
  Json value = System::FromJsonText<Json>(text);
  if (!value.is_object()) throw System::FormatException("a JSON object was expected");
  return value;
}

// Throws on bad text, so it belongs inside a guarded read; LoadInt is the variant that falls back
// to a default.
int32_t ParseInt(const std::string& text) { return System::Number::Parse<int32_t>(text); }

}  // namespace

// Null when no payload has been loaded as well as when the key is missing. The text lives in the
// kept map, which the payload Load replaces, so do not hold the pointer across a load.
const std::string* PlayerData::UserDataText(const std::string& key) const {
  return Find(UserData ? &*UserData : nullptr, key);
}

void PlayerData::LogCouldNotRead(const std::string& key) { Engine::Debug::LogWarning("Could not read " + key); }

void PlayerData::LoadDictionary(const std::string& key, TextMap& target) const {
  LoadDictionary(key, [&target](TextMap map) { target = std::move(map); });
}

// The action runs inside the guard as well, so an exception it throws is logged under the same key
// as a bad text.
void PlayerData::LoadDictionary(const std::string& key, const std::function<void(TextMap)>& action) const {
  ReadKey(UserData ? &*UserData : nullptr, key, [&](const std::string& text) { action(System::FromJsonText<TextMap>(text)); });
}

// A missing key and an unreadable text give the default without a log line. The number comes from
// the kept UserData, which Send does not update, so a value just sent is not seen here.
int32_t PlayerData::LoadInt(const std::string& key, int32_t defaultValue) const {
  int32_t value = 0;
  const std::string* text = UserDataText(key);
  return text && System::Number::TryParse(*text, value) ? value : defaultValue;
}

double PlayerData::LoadDouble(const std::string& key, double defaultValue) const {
  double value = 0;
  const std::string* text = UserDataText(key);
  return text && System::Number::TryParse(*text, System::NumberStyles::Float, value)
             ? value
             : defaultValue;
}

int64_t PlayerData::LoadLong(const std::string& key, int64_t defaultValue) const {
  int64_t value = 0;
  const std::string* text = UserDataText(key);
  return text && System::Number::TryParse(*text, value) ? value : defaultValue;
}

// Unlike the guarded reads, a failure overwrites the target: it takes the fallback, not its
// earlier value.
void PlayerData::LoadDateTime(const std::string& key, System::DateTime& target, const System::DateTime& fallback) const {
  const std::string* text = UserDataText(key);
  if (!text || !System::DateTime::TryParse(*text, target)) target = fallback;
}

// Reads through DateUtils' ISO parser rather than DateTime::TryParse, and gives nullopt for both a
// missing and an unreadable date.
std::optional<System::DateTime> PlayerData::LoadDate(const std::string& key) const {
  const std::string* text = UserDataText(key);
  System::DateTime value;
  if (!text || !DateUtils::TryParseIso(*text, value)) return std::nullopt;
  return value;
}

// Refreshes only the currencies and the inventory; the kept user data and the fields read from it
// stay as they are.
void PlayerData::Load(const PlayFab::ClientModels::GetUserInventoryResult* result) {
  if (!result) return;
  Load(&result->VirtualCurrency, &result->VirtualCurrencyRechargeTimes, GetRechargeRate(CURRENCY_HE));
  UserInventory.Load(result);
}

void PlayerData::ReloadHabitat(const PlayFab::ClientModels::GetUserDataResult& result) {
  // A fresh object takes the place of the old one before Reset, so no progress from earlier
  // carries over. The leading :: names the type, since the member has the same name.
  HabitatProgress = ::HabitatProgress();
  HabitatProgress.Reset(result);
}

// Rebuilds the record in a fixed order and may send up to three writes on the way, for records the
// backend does not hold yet. A null payload leaves everything as it was. Both the title constants
// and the application singleton may be missing, so each use checks for them.
void PlayerData::Load(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload* payload) {
  if (!payload) return;
  using Harrowind::TQV::TitleConstants;
  using Harrowind::TQV::TuningData;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  GameManager* app = GameManager::Instance();

  // 1, 2: the kept map, the currencies, habitats and inventory.
  UserData = payload->UserData;
  // Points into the record's own copy, so UserData has to be assigned first; LoadObject and
  // LoadDateTime work from the record as well. The read-only map is not copied and belongs to the
  // payload.
  const UserDataMap* data = &*UserData;
  const UserDataMap* readOnly = &payload->UserReadOnlyData;
  Load(&payload->UserVirtualCurrency, &payload->UserVirtualCurrencyRechargeTimes, GetRechargeRate(CURRENCY_HE));
  HabitatProgress.Load(*payload);
  UserInventory.Load(payload);

  // 3, 4
  ReadKey(data, "TutorialProgress", [&](const std::string& t) { tutorialVariables = System::FromJsonText<TextMap>(t); });
  ReadKey(data, trackingDataSet.header, [&](const std::string& t) { trackingDataSet.Deserialize(t); });
  // Uses Find, so an empty text reaches Deserialize too, unlike the guarded reads around it.
  if (const std::string* text = Find(data, bonusLevelData.header)) bonusLevelData.Deserialize(*text);
  // Exactly "1" means true and any other text false; a missing key leaves the field alone.
  if (const std::string* text = Find(data, "LegacyGameUser")) LegacyGameUser = *text == "1";
  ReadKey(data, "SpellBookCounter", [&](const std::string& t) {
    // The number is parsed before the singleton is checked, so a bad text is logged even when
    // there is no singleton.
    const int32_t count = ParseInt(t);
    if (app) app->totalspellBookCollected = count;
  });

  // 5 to 8
  MagicPot = LoadObject(DataKey_MagicPot, KTZ::TQV::Playfab::MagicPotPlayerData());
  ReadKey(data, "StoryProgress", [&](const std::string& t) { storyProgress = System::FromJsonText<TextMap>(t); });
  // The application singleton's gold-cart and advert-booster records read these maps.
  ReadKey(data, DataKey_GoldCartProgress, [&](const std::string& t) {
    const TextMap values = System::FromJsonText<TextMap>(t);
    if (app) app->ParseGoldCartProgress(values);
  });
  ReadKey(data, "PreBoosterAd", [&](const std::string& t) {
    if (app) app->ParsePreboosterAdValues(t);
  });

  // 9 to 11: the three records written at once when they are missing.
  if (!Find(data, "DailyBonus")) {
    // Day 0 is stored as day 1 with its time set to now, so a new player's first bonus is not put
    // off to tomorrow. A key that is present but empty gets neither this write nor a read.
    ResetSaveDailyBonus(0, 1, 0, "good");
  } else {
    ReadKey(data, "DailyBonus", [&](const std::string& t) { dailyBonus = ParseObject(t); });
  }
  if (!Find(data, DataKey_KeyCollection)) {
    SaveKeyCollection(0, 0);
  } else if (const std::string* text = FindText(data, DataKey_KeyCollection)) {
    Guarded("Could not initialize KeyCollectionData", [&] {
      keyCollectionData = System::FromJsonText<KeyCollectionData>(*text);
      // Runs on the stored record, after the parsed one has been assigned.
      keyCollectionData->Initialize();
    });
  }
  if (!Find(data, DataKey_CoinsCoupon)) {
    // Without loaded constants the number of days comes from a default-built TitleConstants.
    SaveCoinsCouponData(false, 0, constants ? constants->CoinCouponDays : TitleConstants().CoinCouponDays);
  } else {
    ReadKey(data, DataKey_CoinsCoupon, [&](const std::string& t) {
      coinsCoupon = System::FromJsonText<CoinsCouponData>(t);
      // The singleton holds its own copy of the flag; SaveCoinsCouponData updates both in the same
      // way.
      if (app) app->CoinCoupon = coinsCoupon.CoinCouponEnable;
    });
  }

  // 12, 13
  if (const std::string* text = FindText(data, DataKey_PromoCode))
    Guarded("Could not read promocode", [&] { promoCode = ParseObject(*text); });
  if (const std::string* text = FindText(data, DataKey_PromoCodeRewardsReamining))
    Guarded("Could not read promodcoderemaing", [&] { promocoderewardsremaining = ParseInt(*text); });
  ReadKey(data, "MiniGameProgress",
          [&](const std::string& t) { miniGameProgress = System::FromJsonText<MiniGameTuning::MiniGameProgress>(t); });
  // A missing or empty key starts fresh progress. A text that is there but does not read keeps the
  // progress held before.
  if (!FindText(data, "MiniGameProgress")) miniGameProgress = MiniGameTuning::MiniGameProgress();

  // 14: values the application singleton keeps.
  if (app) {
    // Zeroed first, so a missing or unreadable key leaves 0 and not the count from an earlier
    // load. cumulativePrice is treated the same way.
    app->numberOfPurchase = 0;
    ReadKey(data, "NumberOfPurchase", [&](const std::string& t) { app->numberOfPurchase = ParseInt(t); });
    ReadKey(data, "IsLTE", [&](const std::string& t) { app->isLTEUser = ParseInt(t); });
    // Has to come after the count is read: 2 purchases make a spender, 0 do not.
    app->IsSpender = app->numberOfPurchase > 0;
    app->cumulativePrice = 0;
    ReadKey(data, "CumulativePrice", [&](const std::string& t) {
      app->cumulativePrice = System::Number::Parse<double>(t, System::NumberStyles::Float);
    });
    ReadKey(data, "TotalRewardAdsView", [&](const std::string& t) { app->totalRewardsAdView = ParseInt(t); });
    ReadKey(data, "RemoveAd_Sale", [&](const std::string& t) { app->showRemoveAdSale = ParseInt(t); });
    ReadKey(data, DataKey_MiniGameKeys, [&](const std::string& t) { app->miniGameKeys = ParseInt(t); });
    ReadKey(data, DataKey_MiniGameEndTime,
            [&](const std::string& t) { app->miniGameEndTime = System::Number::Parse<int64_t>(t); });
  }

  // 15 to 17
  ReadKey(data, "ContentViewed", [&](const std::string& t) { contentViewed = System::FromJsonText<TextMap>(t); });
  ReadKey(data, "SurveyViewed", [&](const std::string& t) { surveyViewed = System::FromJsonText<TextMap>(t); });
  ReadKey(data, DataKey_GameEventId, [&](const std::string& t) {
    const int32_t id = ParseInt(t);
    // The id only moves up: with 7 held, a loaded 5 is ignored and a loaded 9 is taken.
    if (app && id > app->gameEventId) app->gameEventId = id;
  });
  ReadKey(data, DataKey_NewsViewed, [&](const std::string& t) { NewsViewed = System::FromJsonText<TextMap>(t); });

  // 18 to 21
  // A book that does not read is logged and stays empty inside the build.
  CollectibleProgress = ::CollectibleProgress::Create(
      TuningData::Instance().Get<Harrowind::TQV::Collectibles>().get(), *data, *readOnly);
  ReadKey(data, "Badges", [&](const std::string& t) { SetBadges(NotificationBadgeData::Create(t)); });
  ReadKey(data, DataKey_AvatarsUnlocked,
          [&](const std::string& t) { AvatarsUnlocked = System::FromJsonText<std::vector<std::string>>(t); });
  ReadKey(data, DataKey_Interstitial, [&](const std::string& t) { totalInterstitialShown = ParseInt(t); });
  // An empty id is taken over as well; only a missing key or a missing singleton skips this.
  if (const std::string* text = Find(data, DataKey_OFWTransacitonId); text && app) app->OFWTransactionId = *text;
  if (const std::string* text = FindText(readOnly, "CollectibleRewards")) {
    try {
      const Json rewards = ParseObject(*text);
      // The value under "r" may be an object or a string that holds one: {"r":{"a":1}} and
      // {"r":"{\"a\":1}"} give the same result. Without "r" the collected books stay as they were.
      if (const auto r = rewards.find("r"); r != rewards.end())
        CollectedStickerBooks = ParseObject(r->is_string() ? r->get<std::string>() : r->dump());
    } catch (const std::exception&) {
      Engine::Debug::LogError("Parsing Error on Collected Books");
    }
  }

  // 22 to 26: the dates and texts that fall back silently.
  LoadDateTime("LastLogin", lastPlayerLogin, currentLoginTime());
  if (const std::string* text = Find(readOnly, "PreviousLoginDate")) {
    // Parsed into a local value, so a date that does not read leaves previousLogin untouched.
    System::DateTime value;
    if (DateUtils::TryParseIso(*text, value)) previousLogin = value;
  }
  if (const std::string* text = Find(data, "ReactivatedDate")) {
    System::DateTime value;
    if (System::DateTime::TryParse(*text, value)) reactivatedDate = value;
  }
  if (const std::string* text = Find(data, "IAPTimers")) ReadIAPTimers(*text, iapTimers);
  if (const std::string* text = Find(data, DataKey_CurrentShopSegment)) CurrentShopSegment = *text;
  // UpdateAppsFlyerCampaign compares against this text and the id below, so a campaign the backend
  // already holds is not sent again.
  if (const std::string* text = Find(data, DataKey_AF_Campaign)) AF_Campaign = *text;
  if (const std::string* text = Find(data, DataKey_AF_CampaignId)) AF_CampaignId = *text;

  // 27 to 30
  ReadKey(data, DataKey_PlayerEngagement, [&](const std::string& t) { Engagement = PlayerEngagement::Create(t); });
  // The key's presence decides, not its content: once it exists, even with an empty text, the
  // older "SpellBookEventVersion" is no longer read.
  if (Find(data, DataKey_SpellbookStatus)) {
    ReadKey(data, DataKey_SpellbookStatus, [&](const std::string& t) { SpellbookStatus = LeaderboardStatus::Create(t); });
  } else {
    ReadKey(data, "SpellBookEventVersion", [&](const std::string& t) {
      // Built in a local first, so a version that does not parse leaves SpellbookStatus unchanged.
      // The older key holds just a number, so both ids are filled with a fixed text.
      LeaderboardStatus status;
      status.LeaderboardVersion = ParseInt(t);
      status.GroupId = "DavudAzOvuvudu";
      status.LeaderboardId = "DavudAzOvuvudu";
      SpellbookStatus = std::move(status);
    });
  }
  ReadKey(data, DataKey_SalesTracker, [&](const std::string& t) { SalesTracking = UserSalesTracking::Create(t); });
  // Comes from the read-only map, like the previous login date, the collected books and the
  // session count.
  ReadKey(readOnly, DataKey_NewsGift,
          [&](const std::string& t) { TitleNewsGifts = System::FromJsonText<Harrowind::TQV::TitleNewsGifts>(t); });
  if (const std::string* text = Find(readOnly, DataKey_SessionCount)) {
    int32_t count = 0;
    // TrackOneTimeOfferPopupViewed passes this count on, so it has to be loaded before offers are
    // tracked.
    if (System::Number::TryParse(*text, count)) SessionCount = count;
  }
}
