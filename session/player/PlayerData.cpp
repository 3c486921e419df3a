/*
 * Holds the player's badges, the starter offer's deadline, the coin pot checks and the conversion
 * of the session counters to and from the local save. Save and the JSON Load share short keys, so
 * a key renamed in one must be renamed in the other. The deadline links several methods: reaching
 * a level in the offer's range sets it, the save carries it, and a year of 1 means that no offer
 * has started. The session hub may not exist yet, so each use of it checks for null first.
 */
#include "session/player/PlayerData.h"

#include <cmath>
#include <utility>

#include "foundation/data/ConvertHelper.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/TimeSpan.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MagicPotData.h"
#include "tuning/tables/Constants.h"

namespace {

using Harrowind::TQV::Constants;
using Json = nlohmann::ordered_json;

// The start level is inside the range, the end level outside.
bool InStarterPackRange(int32_t level) {
  return level >= Constants::starterPackStartLevel && level < Constants::starterPackEndLevel;
}

// Numbers of the local form are cut to whole 32-bit numbers; anything else reads 0.
int32_t ReadInt(const Json& node, const char* key) {
  const auto it = node.find(key);
  if (it == node.end() || !it->is_number()) return 0;
  return ConvertHelper::CastToInt32(it->get<double>());
}

// Accepts true and false as well as numbers, where anything but 0 is true. A missing key, null or
// text reads false.
bool ReadFlag(const Json& node, const char* key) {
  const auto it = node.find(key);
  if (it == node.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  return it->is_number() && it->get<double>() != 0;
}

// Looks at the hub's current player record, which is why the badge queries can be static; without
// a hub or record there is no badge.
bool HasBadgeOfType(const std::string& type) {
  const GameData* hub = GameData::Instance();
  if (!hub || !hub->playerData) return false;
  for (const auto& item : hub->playerData->Badges().items)
    if (item.type == type) return true;
  return false;
}

}  // namespace

// Gives the three currencies an entry at zero, so lookups find them before any balance is loaded.
PlayerData::PlayerData() {
  for (const std::string& code : {CURRENCY_HE, CURRENCY_ST, CURRENCY_CO}) SetCurrencyData(code, 0, 0, 0, 0);
}

// The badges are stored before the event goes out. The event carries no data, so a subscriber
// reading them back must already find the new set.
void PlayerData::SetBadges(NotificationBadgeData badges) {
  _badges = std::move(badges);
  Rx::MessageBroker::Default().Publish(BadgeDataUpdateEvent{});
}

bool PlayerData::hasCollectibleBadge() { return HasBadgeOfType(NotificationBadgeData::TypeCollectibles); }
bool PlayerData::hasAvatarBadge() { return HasBadgeOfType(NotificationBadgeData::TypeAvatars); }

System::DateTime PlayerData::currentLoginTime() {
  const AccountService& account = AccountService::Instance();
  return account.Implementation() ? account.GetLoginServerTime() : TimestampHelper::CurrentServerTime();
}

// Stores the level in every case, then starts the starter offer if the level is in range, the pack
// is not bought and no starter pack promotion is running.
void PlayerData::SetHighestLevelCompleted(int32_t value) {
  _highestLevelCompleted = value;
  if (!InStarterPackRange(value) || _purchasedStarterPack) return;
  const GameData* hub = GameData::Instance();
  if (hub && hub->PromoRunning(TimedTriggerType::starterpacks)) return;
  // Only an unset deadline, year 1, is filled. A running or lapsed offer keeps its date, so
  // further levels in the range neither extend nor restart it.
  if (timeStarterOfferExpires.Year() != 1) return;
  timeStarterOfferExpires = System::DateTime::UtcNow().AddDays(Constants::starterPackNumDays);
}

// Negative once the offer has lapsed, and hugely negative when none was started.
double PlayerData::TimeTillStarterOfferExpiresSeconds() const {
  return (timeStarterOfferExpires - System::DateTime::UtcNow()).TotalSeconds();
}

// Compares calendar days in local time, not elapsed hours: logins at 23:50 and 00:10 are on
// different days, 00:10 and 23:50 of one date are not. Without a previous login the session counts
// as the first.
bool PlayerData::IsFirstSessionSinceLocalMidnight() const {
  if (!previousLogin) return true;
  const auto dayCount = [](const System::DateTime& t) {
    return (t.ToLocalTime().Ticks() - System::DateTime(1970, 1, 1).Ticks()) / System::TimeSpan::TicksPerDay;
  };
  return dayCount(currentLoginTime()) != dayCount(*previousLogin);
}

bool PlayerData::IsMagicPotActive() const {
  const auto expiry = MagicPot.ExpiryDate();
  // A pot without an expiry date is inactive, as is one expiring at this very moment.
  return expiry && *expiry > TimestampHelper::CurrentServerTime();
}

bool PlayerData::IsMagicPotFull() const {
  const auto tuning = Harrowind::TQV::TuningData::Instance().Get<KTZ::TQV::Playfab::MagicPotData>();
  // With a capacity of 100, both 100 and 120 coins are full.
  return tuning && MagicPot.CurrentCoins >= tuning->MaxCapacity;
}

bool PlayerData::IsMagicPotApplicableOnLevel() const {
  if (!IsMagicPotActive() || IsMagicPotFull()) return false;
  const GameData* hub = GameData::Instance();
  // The shared pointer is held locally, so the level record stays alive during the query.
  const std::shared_ptr<LevelInfo> info = hub ? hub->GetLevelInfo() : nullptr;
  if (!info) return false;
  return info->GetLevelNumOfTimesCompleted(info->SelectedLevelIndex()) < 1;
}

// Creates an empty record on first use, so afterwards keyCollectionData has a value even if
// nothing was loaded. The reference holds until that optional is reset.
KeyCollectionData& PlayerData::GetKeyCollectionData() {
  if (!keyCollectionData) keyCollectionData.emplace();
  return *keyCollectionData;
}

// Returns a copy; changes to it reach the map only through SetIAPTimer.
std::optional<PlayerData::IAPTimer> PlayerData::GetIAPTimer(const std::string& key) const {
  const auto it = iapTimers.Timers.find(key);
  if (it == iapTimers.Timers.end()) return std::nullopt;
  return it->second;
}

IScaleformUI* PlayerData::sfUI() {
  GameData* hub = GameData::Instance();
  return hub ? hub->sfUI() : nullptr;
}

Json PlayerData::Save() const {
  // Seconds since 1970 as a double, which keeps fractions that integer division would drop.
  const double starterOffer =
      static_cast<double>(timeStarterOfferExpires.Ticks() - System::DateTime::UnixEpoch.Ticks()) /
      static_cast<double>(System::TimeSpan::TicksPerSecond);
  Json node = Json::object();
  // The balances, lives, recharge time and lifetime coins are only written; the Load below does
  // not read them back.
  node["tc"] = TotalCoins();
  node["tp"] = GetCurrencyValue(CURRENCY_ST);
  node["l"] = Lives();
  node["lrt"] = NextLivesRechargeTimestamp();
  node["lc"] = lifetimeCoins;
  node["ow"] = overallWins;
  node["ol"] = overallLosses;
  node["pt"] = totalPlayTime;
  node["s"] = numSessions;
  node["p"] = numPurchases;
  node["m"] = matchStarted;
  node["r"] = clickedSecondRock;
  node["sl"] = lastSessionLength;
  node["hl"] = _highestLevelCompleted;
  node["h"] = _numHammers;
  node["ul"] = _maxLivesUpgraded;
  node["st"] = starterOffer;
  node["psp"] = _purchasedStarterPack;
  node["ulp"] = _shownPlayerUpgradeLivesPrompt;
  node["fi"] = _firstInstall;
  return node;
}

// A null or non-object node changes nothing, but inside an object each missing counter becomes 0
// and each missing flag false.
void PlayerData::Load(const Json* node) {
  if (!node || !node->is_object()) return;
  const Json& n = *node;
  overallWins = ReadInt(n, "ow");
  overallLosses = ReadInt(n, "ol");
  totalPlayTime = ReadInt(n, "pt");
  numSessions = ReadInt(n, "s");
  numPurchases = ReadInt(n, "p");
  matchStarted = ReadFlag(n, "m");
  clickedSecondRock = ReadFlag(n, "r");
  lastSessionLength = ReadInt(n, "sl");
  // Set directly, because the setter would test the purchase flag before it is read below.
  _highestLevelCompleted = ReadInt(n, "hl");
  SetNumHammers(ReadInt(n, "h"));
  _maxLivesUpgraded = ReadFlag(n, "ul");
  _purchasedStarterPack = ReadFlag(n, "psp");
  _shownPlayerUpgradeLivesPrompt = ReadFlag(n, "ulp");
  // A new record starts with this flag true, so an object without the key turns it off.
  _firstInstall = ReadFlag(n, "fi");
  // A fallback for a save without a usable "st"; a readable time below replaces it.
  if (InStarterPackRange(_highestLevelCompleted))
    timeStarterOfferExpires = System::DateTime::UtcNow().AddDays(Constants::starterPackNumDays);
  const auto st = n.find("st");
  if (st != n.end() && st->is_number()) {
    const double ticks = std::round(st->get<double>() * static_cast<double>(System::TimeSpan::TicksPerSecond));
    // An unset deadline is saved as -62135596800 seconds, which lands exactly on tick 0 here, so
    // year 1 survives the round trip. For present dates a double moves in steps of 128 ticks, 12.8
    // microseconds, so a reloaded time may differ slightly.
    const double at = static_cast<double>(System::DateTime::UnixEpoch.Ticks()) + ticks;
    // A time the calendar cannot hold keeps the value read so far.
    if (at >= 0 && at <= static_cast<double>(System::DateTime::MaxTicks))
      timeStarterOfferExpires = System::DateTime(static_cast<int64_t>(at), System::DateTimeKind::Utc);
  }
}
