// The rules of reward claims: events, surveys, mini-games, habitats, the daily and welcome-back
// gifts, the store's own grants, stickers, badges and the debug answers.
#include <algorithm>

#include "backend/grants/CollectibleGrants.h"
#include "backend/grants/GrantRuleSupport.h"
#include "platform/engine/Debug.h"
#include "platform/system/DateTime.h"
#include "session/account/FunctionModels.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/DailyBonusRecord.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::Grants::Rules {

// --- reward claims

static std::vector<int32_t> Wholes(const Json& p, const char* key) {
  std::vector<int32_t> out;
  const auto it = p.find(key);
  if (it == p.end() || it->is_null()) return out;
  if (!it->is_array()) throw System::ArgumentException(std::string(key) + " must be a list");
  for (const auto& v : *it) {
    if (!v.is_number_integer()) throw System::ArgumentException(std::string(key) + " must hold whole numbers");
    out.push_back(v.get<int32_t>());
  }
  return out;
}

// The items at the positions of the event's reward table; a position the table lacks refuses the
// whole claim. A key without a table grants nothing.
GrantAnswer ClaimEventRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string key = Text(p, "RewardKey").value_or("");
  const std::vector<int32_t> indices = Wholes(p, "RewardIndices");
  if (key.empty() || indices.empty()) return Data(Json::object());
  const auto table = tuning.eventRewards ? tuning.eventRewards(key) : nullptr;
  if (!table) return Data(Json::object());
  std::vector<std::string> ids;
  for (const int32_t index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= table->items.size())
      return Refused(key + ": no reward at " + std::to_string(index));
    const auto& item = table->items[static_cast<size_t>(index)];
    if (item.RewardId && !item.RewardId->empty()) ids.push_back(*item.RewardId);
  }
  ledger.GrantItems(ids);
  return Data(Json::object());
}

// A survey pays the reward its row names, once; only a row's reward is paid where the table is
// held.
GrantAnswer ClaimSurveyRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string rewardId = Text(p, "RewardId").value_or("");
  if (rewardId.empty()) return Data(true);
  if (tuning.surveys) {
    const auto& rows = tuning.surveys->surveydataList;
    const bool offered = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.IsReward && row.RewardId == rewardId; });
    if (!offered) return Refused("no survey pays " + rewardId);
  }
  Json claimed = Record(ledger.ReadOnlyData(kClaimedSurveys), Json::array());
  if (std::find(claimed.begin(), claimed.end(), Json(rewardId)) != claimed.end()) return Refused("the survey reward " + rewardId + " is paid");
  claimed.push_back(rewardId);
  ledger.SetReadOnlyData(kClaimedSurveys, claimed.dump());
  ledger.GrantItems({rewardId});
  return Data(true);
}

// A mini-game chest pays one of the chests' rewards, once per play: the plays the player's
// progress record counts, each paid once. A chest row that carries a sticker leaves one due.
GrantAnswer ClaimMiniGameRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string rewardId = Text(p, "RewardId").value_or("");
  if (rewardId.empty()) return Data(true);
  bool sticker = false;
  if (tuning.miniGameRewards) {
    const auto& t = *tuning.miniGameRewards;
    bool offered = false;
    for (const auto* chest : {&t.Bronze, &t.Silver, &t.Gold})
      for (const auto& row : *chest)
        if (row.CatalogItemId == rewardId) {
          offered = true;
          sticker = sticker || (row.Collectible && !row.Collectible->weights.empty());
        }
    if (!offered) return Refused("no mini-game chest pays " + rewardId);
  }
  const Json progress = Record(ledger.UserData("MiniGameProgress"), Json::object());
  const auto plays = progress.find("TotalPlays");
  const int64_t play = plays != progress.end() && plays->is_number_integer() ? plays->get<int64_t>() : 0;
  const int32_t paid = WholeText(ledger.ReadOnlyData(kMiniGamePlayPaid));
  if (play <= paid) return Refused("the mini-game play " + std::to_string(play) + " is paid");
  ledger.SetReadOnlyData(kMiniGamePlayPaid, std::to_string(play));
  ledger.GrantItems({rewardId});
  if (sticker) AddDueStickers(ledger, 1);
  return Data(true);
}

// The habitat progress goes into read-only data; each habitat completed for the first time pays
// its reward once.
GrantAnswer SaveHabitatProgress(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const auto part = [&](const char* key) {
    const std::string text = Text(p, key).value_or("");
    return text == "null" ? std::string() : text;
  };
  std::vector<std::string> stored;
  // As the login reads it: a stored list that does not read is logged and counts as none.
  const auto before = ledger.ReadOnlyData("HabitatsCompleted");
  const Json list = before && !before->empty() ? Json::parse(*before, nullptr, false) : Json::array();
  if (!list.is_array()) Engine::Debug::LogWarning("Could not read HabitatsCompleted");
  else
    for (const auto& id : list)
      if (id.is_string()) stored.push_back(id.get<std::string>());
  const std::string completed = part("HabitatsCompleted");
  ledger.SetReadOnlyData("HabitatProgress", part("HabitatProgress"));
  ledger.SetReadOnlyData("HabitatsCompleted", completed);
  ledger.SetReadOnlyData("CurrentHabitat", Text(p, "CurrentHabitat").value_or(""));

  std::vector<std::string> rewards, seen;
  const Json now = Record(completed, Json::array());
  for (const auto& id : now) {
    if (!id.is_string()) continue;
    const std::string text = id.get<std::string>();
    if (std::find(stored.begin(), stored.end(), text) != stored.end()) continue;
    if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
    seen.push_back(text);
    if (!tuning.habitats) continue;
    const auto it = tuning.habitats->HabitatInfo.find(text);
    if (it != tuning.habitats->HabitatInfo.end() && it->second.Reward && !it->second.Reward->empty()) rewards.push_back(*it->second.Reward);
  }
  ledger.GrantItems(rewards);
  // Each habitat completed for the first time earns its completion sticker.
  AddDueStickers(ledger, static_cast<int32_t>(seen.size()));
  return Data(true);
}

// A daily claim is granted only when the stored record makes it due: the record's week and day
// (or the first day after five whole days away), its "NextDayTime" passed, and no claim granted in
// the last day. The grant is recorded in read-only data, which the game cannot write.
GrantAnswer ClaimDailyRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  constexpr const char* claimedKey = "DailyBonusClaimed";
  const int32_t weekIndex = Whole(p, "Week", 0);
  const int32_t dayIndex = Whole(p, "Day", 0);
  const std::string quality = Text(p, "Quality").value_or("");
  const int64_t now = ledger.NowSeconds();
  const Json record = Record(ledger.UserData("DailyBonus"), Json::object());
  if (!ledger.UserData("DailyBonus") || record.empty()) return Refused("no daily-bonus record");
  const auto day = DailyBonusRecord::Number(record, "Day");
  const auto week = DailyBonusRecord::Number(record, "Week");
  const auto next = DailyBonusRecord::Number(record, "NextDayTime");
  if (!day || !week || !next) return Refused("the daily-bonus record does not read");
  if (*next > now) return Refused("the next day has not begun");
  const bool recorded = weekIndex == *week - 1 && dayIndex == *day - 1;
  const bool restarted = weekIndex == 0 && dayIndex == 0 && ledger.AbsenceDays() >= 5;
  if (!recorded && !restarted) return Refused("that day is not due");
  const Json last = Record(ledger.ReadOnlyData(claimedKey), Json::object());
  if (last.value("Time", int64_t{0}) + 86400 > now) return Refused("already claimed today");
  const auto* reward = tuning.dailyRewards ? tuning.dailyRewards->GetDailyReward(weekIndex, dayIndex) : nullptr;
  if (reward == nullptr) return Refused("no reward for that day");
  std::string item = reward->CatalogItemId;
  if (dayIndex != 6 && quality == TQV::DailyLoginReward::Quality_Medium) item = reward->MediumReward;
  if (dayIndex != 6 && quality == TQV::DailyLoginReward::Quality_Bad) item = reward->BadReward;
  ledger.GrantItems({item});
  ledger.SetReadOnlyData(claimedKey, Json{{"Week", weekIndex + 1}, {"Day", dayIndex + 1}, {"Time", now}}.dump());
  return Data(true);
}

// A welcome-back claim gets the row of the absence the account saw (the days asked, when fewer);
// a promotion-code claim gets the promotion row once per code.
GrantAnswer ClaimWelcomeBackRewards(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  constexpr const char* redeemedKey = "PromocodesRedeemed";
  const auto& table = tuning.welcomeBack;
  if (!table) return Data(true);
  const std::string code = Text(p, "PromoCode").value_or("");
  std::string granted;
  if (!code.empty()) {
    Json redeemed = Record(ledger.ReadOnlyData(redeemedKey), Json::array());
    const bool already = std::find(redeemed.begin(), redeemed.end(), Json(code)) != redeemed.end();
    if (already) {
      Engine::Debug::LogWarning("Promotion code " + code + " was redeemed before");
    } else if (table->welcomeBackRewards.size() > 3 && table->welcomeBackRewards[3].WaitTimeDays <= 999) {
      granted = table->welcomeBackRewards[3].CatalogItemId;
      redeemed.push_back(code);
      ledger.SetReadOnlyData(redeemedKey, redeemed.dump());
      Json codes = Record(ledger.UserData("Promocode"), Json::object());
      codes[code] = 1;
      ledger.SetUserData("Promocode", codes.dump());
      ledger.NoteRedeemedPromoCode(code);
    }
  } else {
    const int32_t days = std::min(Whole(p, "WaitTimeDays", 0), ledger.AbsenceDays());
    // Rows after the three welcome-back tiers belong to the promotion codes.
    const auto* row = table->GetRewardItem(days);
    if (row != nullptr && row - table->welcomeBackRewards.data() < 3) granted = row->CatalogItemId;
  }
  if (!granted.empty()) ledger.GrantItems({granted});
  return Data(true);
}

// --- the store's own grants, by the account's own records: the gold cart's coins of the day while
// its purchase runs; the coupon's second grant of the last redeemed purchase's coins, once, while
// the stored coupon is active; the coin pot's coins only reported, as they came with its purchase.
// The client's quantity counts for nothing.

static std::optional<int64_t> StoredSeconds(const std::optional<std::string>& text) {
  System::DateTime value;
  if (!text || !System::DateTime::TryParse(*text, value)) return std::nullopt;
  return (value.ToUniversalTime().Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
}

GrantAnswer GrantReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string rewardId = Text(p, "RewardId").value_or("");
  const int64_t now = ledger.NowSeconds();
  const auto coinsAnswer = [&](int32_t change) { return Data(Json{{"AddCurrency", Entry(kCoins, ledger.Balance(kCoins), change)}}); };
  if (rewardId == "GoldCartDailyReward") {
    const auto& constants = Constants(tuning);
    const auto bought = StoredSeconds(ledger.ReadOnlyData("GoldCartPurchaseDate"));
    if (!bought || now < *bought || now > *bought + int64_t{constants.GoldCartActiveDays} * 86400)
      return Refused("no running gold cart purchase");
    const auto last = StoredSeconds(ledger.ReadOnlyData("GoldCartDailyClaimDate"));
    if (last && now < *last + 86400) return Refused("the day's gold cart coins are paid");
    ledger.ChangeCurrency(kCoins, constants.GoldCartDailyReward);
    ledger.SetReadOnlyData("GoldCartDailyClaimDate", System::DateTime::FromUnixSeconds(now).ToString("o"));
    return coinsAnswer(constants.GoldCartDailyReward);
  }
  const auto stored = ledger.ReadOnlyData("LastIAPRedeemed");
  Json last = stored ? Json::parse(*stored, nullptr, false) : Json::object();
  if (!last.is_object()) return Refused("the last purchase does not read");
  if (rewardId == "MagicPotCoins") return coinsAnswer(last.value("PotCoins", 0));
  if (rewardId != "CoinsCoupon") return Refused("no reward " + rewardId);
  const Json coupon = Record(ledger.UserData("CoinsCoupon"), Json::object());
  const bool active = coupon.value("CoinCouponEnable", false) && coupon.value("CoinsCouponEndDate", int64_t{0}) > now;
  const int32_t coins = last.value("Coins", 0);
  if (!active || coins <= 0 || last.value("Doubled", true)) return Refused("no coupon coins for the last purchase");
  last["Doubled"] = true;
  ledger.SetReadOnlyData("LastIAPRedeemed", last.dump());
  ledger.ChangeCurrency(kCoins, coins);
  return coinsAnswer(coins);
}

// --- debug answers: the caller applies the change itself

GrantAnswer CheatSetCurrency(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  if (!tuning.debugGrants) return Refused("currency grants are switched off");
  const int32_t amount = Whole(p, "Amount", 0);
  const std::string code = Text(p, "CurrencyCode").value_or("");
  return Data(Currencies({{code, Entry(code, amount, amount - ledger.Balance(code))}}));
}

// A stamp above 999 ms stores its offset from now; any other clears the sales-time keys.
GrantAnswer CheatQASalesTime(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  if (!tuning.debugGrants) return Refused("the sales clock is not set from here");
  const auto it = p.find("Timestamp");
  if (it != p.end() && !it->is_null() && !it->is_number_integer()) throw System::ArgumentException("Timestamp must be a whole number");
  const int64_t stamp = it != p.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
  if (stamp > 999) {
    const int64_t offsetMs = (stamp / 1000 - ledger.NowSeconds()) * 1000;
    ledger.SetReadOnlyData("QASalesTimeOffsetMS", std::to_string(offsetMs));
  } else {
    ledger.SetReadOnlyData("QASalesTimeOffsetMS", "");
    ledger.SetReadOnlyData("PreviousLoginDate", "");
  }
  return Data(Json::object());
}

// --- stickers

// The tier weights of the sticker a grant asks for: empty for the default weighting, none when the
// request gives no sticker (an unknown type, a missing table, row or override, or data that does
// not read).
static std::optional<std::vector<float>> StickerWeights(const std::string& type, const std::string& text, const GrantTuning& tuning) {
  namespace M = ::TQV::PlayFabService::Api::Models;
  if (type == M::DefaultRewardCollectible::Type) return std::vector<float>{};
  const Json data = Json::parse(text, nullptr, false);
  if (!data.is_object()) return std::nullopt;
  try {
    std::optional<TQV::CollectibleOverride> sticker;
    if (type == M::EventRewardCollectible::Type) {
      const auto table = tuning.eventRewards ? tuning.eventRewards(data.value("rewardKey", std::string())) : nullptr;
      const int32_t index = data.value("rewardIndex", 0);
      if (table && index >= 0 && static_cast<size_t>(index) < table->items.size()) sticker = table->items[static_cast<size_t>(index)].Collectible;
    } else if (type == M::DailyRewardCollectible::Type) {
      const auto* day = tuning.dailyRewards ? tuning.dailyRewards->GetDailyReward(data.value("weekIndex", 0), data.value("dayIndex", 0)) : nullptr;
      if (day) sticker = day->Collectible;
    } else if (type == M::WelcomeBackRewardCollectible::Type) {
      const auto* row = tuning.welcomeBack ? tuning.welcomeBack->GetRewardItem(data.value("waitTimeDays", 0)) : nullptr;
      if (row) sticker = row->Collectible;
    }
    if (sticker) return sticker->weights;
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("Collectible grant: ") + e.what());
  }
  return std::nullopt;
}

// A default sticker is granted only where one is due, once each.
GrantAnswer GrantCollectibleReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  namespace M = ::TQV::PlayFabService::Api::Models;
  const std::string type = Text(p, "rewardType").value_or("");
  const bool byDefault = type == M::DefaultRewardCollectible::Type;
  const int32_t due = WholeText(ledger.ReadOnlyData(kStickersDue));
  if (byDefault && due <= 0) return Refused("no sticker is due");
  Json data = Json::object();
  if (const auto weights = StickerWeights(type, Text(p, "data").value_or("{}"), tuning); weights && tuning.collectibles)
    if (const auto result = CollectibleGrants(tuning.collectibles).CollectItem({*weights}, ledger)) {
      data["Collectibles"] = System::ToJson(*result);
      if (byDefault) ledger.SetReadOnlyData(kStickersDue, std::to_string(due - 1));
    }
  return Data(std::move(data));
}

GrantAnswer ClaimCollectiblesCompleteReward(const Json& p, GrantLedger& ledger, const GrantTuning& tuning) {
  const std::string collectionId = Text(p, "CollectionId").value_or("");
  if (tuning.collectibles && !collectionId.empty())
    CollectibleGrants(tuning.collectibles).RewardCollectionReward(collectionId, Whole(p, "Tier", 0), ledger);
  return Data(Json::object());
}

// The badges the player has seen leave the stored set: all of them, or a sticker book's.
GrantAnswer ClearBadges(const Json& p, GrantLedger& ledger, const GrantTuning&) {
  const auto stored = ledger.UserData("Badges");
  if (!stored) return Data(Json::object());
  std::optional<NotificationBadgeData> badges = NotificationBadgeData::Create(*stored);
  if (Flag(p, "Clear", false)) {
    badges.reset();
  } else if (Text(p, "Type").value_or("") == NotificationBadgeData::TypeCollectibles) {
    // Other types ("avatars" among them) change nothing.
    const auto data = p.find("Data");
    if (data != p.end() && data->is_object() && data->contains("collectionId") && (*data)["collectionId"].is_string())
      badges->RemoveCollectibleNotificationsFromCollection((*data)["collectionId"].get<std::string>());
  }
  ledger.SetUserData("Badges", badges ? System::ToJsonText(*badges) : "");
  Json answer = Json::object();
  if (badges) answer["Badges"] = System::ToJson(*badges);
  return Data(std::move(answer));
}

}  // namespace Harrowind::Grants::Rules
