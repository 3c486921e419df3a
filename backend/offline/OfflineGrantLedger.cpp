/*
 * Carries the grant rules' reads and writes to the offline account's live player, level records
 * and stored user data. Tuning gathers the tables those rules work from, and the other methods
 * answer questions about the account or change it. Player changes mostly go through
 * ApplyAccountAnswer, while user data is edited directly in save_. When staged_ is set, currency
 * changes gather in changes_ instead of reaching the player, and Balance adds them back in; items,
 * lives and boosters have no such staging and change at once. Without a player, reads give zero,
 * false or nothing.
 */
#include "backend/offline/OfflineGrantLedger.h"

#include "backend/offline/InventoryDatasource.h"
#include "backend/offline/RewardsDatasource.h"
#include "platform/system/RecordJson.h"
#include "session/player/AccountAnswer.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TitleNews.h"

namespace Harrowind::LocalFileService {

using Harrowind::TQV::TuningData;

Grants::GrantTuning OfflineGrantLedger::Tuning() {
  const TuningData& store = TuningData::Instance();
  Grants::GrantTuning tuning;
  tuning.constants = store.Get<TQV::TitleConstants>();
  tuning.levels = store.Get<TQV::LevelList>();
  tuning.extraMoves = store.Get<TQV::ExtraMoves>();
  tuning.boosters = store.Get<TQV::BoosterList>();
  tuning.leaderboards = store.Get<TQV::LeaderboardsData>();
  tuning.habitats = store.Get<TQV::HabitatServerData>();
  tuning.surveys = store.Get<TQV::SurveyData>();
  tuning.miniGameRewards = store.Get<TQV::MiniGameReward>();
  tuning.dailyRewards = store.Get<TQV::DailyLoginReward>();
  tuning.welcomeBack = store.Get<TQV::WelcomeBackData>();
  tuning.collectibles = store.Get<TQV::Collectibles>();
  tuning.news = store.Get<TQV::TitleNews>();
  // Captures nothing and builds its own datasource on each call, so the returned tuning may
  // outlive this ledger.
  tuning.eventRewards = [](const std::string& rewardKey) { return RewardsDatasource().GetRewardList(rewardKey); };
  // The offline account answers its debug functions.
  tuning.debugGrants = true;
  return tuning;
}

// Looks only at what the player holds: a code that exists only in changes_ does not count.
bool OfflineGrantLedger::HasCurrency(const std::string& code) const { return player_ && player_->Currencies.count(code); }

// Held value plus staged change, so a later check in the same run sees earlier spending: 500 held
// with -120 staged reads as 380. A code the player lacks counts as 0 before the staged part is
// added.
int32_t OfflineGrantLedger::Balance(const std::string& code) const {
  if (!player_) return 0;
  const auto it = player_->Currencies.find(code);
  const auto change = changes_.find(code);
  return (it == player_->Currencies.end() ? 0 : it->second.Value()) + (change == changes_.end() ? 0 : change->second);
}

int32_t OfflineGrantLedger::RechargeMax(const std::string& code) const {
  if (!player_) return 0;
  const auto it = player_->Currencies.find(code);
  return it == player_->Currencies.end() ? 0 : it->second.RechargeMax;
}

// Staged amounts for one code add up, so +50 then -20 leaves +30 in changes_ and the player's own
// value untouched.
void OfflineGrantLedger::ChangeCurrency(const std::string& code, int32_t change) {
  if (staged_) changes_[code] += change;
  else if (player_) ApplyAccountAnswer(*player_, AccountAnswer().WithChange(code, change));
}

void OfflineGrantLedger::RefillLives() {
  if (player_) ApplyAccountAnswer(*player_, AccountAnswer().WithLife(AccountAnswer::Life::Refilled));
}

void OfflineGrantLedger::GrantItems(const std::vector<std::string>& itemIds) {
  if (player_ && !itemIds.empty()) InventoryDatasource().GrantItemsToPlayer(itemIds, *player_);
}

std::optional<std::string> OfflineGrantLedger::HeldItem(const std::string& instanceId) const {
  if (!player_) return std::nullopt;
  for (const auto& item : player_->UserInventory.Items)
    if (item.InstanceId == instanceId) return item.ItemId;
  return std::nullopt;
}

// Every check comes before the first change, so a false return leaves the account as it was. The
// container is removed first, then its items and currencies are granted. Currency codes the player
// does not hold are skipped, and the rest go through ChangeCurrency, so they are staged when
// staged_ is set.
bool OfflineGrantLedger::OpenContainer(const std::string& instanceId) {
  const auto itemId = HeldItem(instanceId);
  const auto* catalogItem = itemId ? InventoryDatasource::GetCatalogItem(*itemId) : nullptr;
  if (catalogItem == nullptr || !catalogItem->Container) return false;
  const auto contents = *catalogItem->Container;
  ApplyAccountAnswer(*player_, AccountAnswer().WithRemoval(instanceId));
  GrantItems(contents.ItemContents);
  for (const auto& [code, amount] : contents.VirtualCurrencyContents)
    if (HasCurrency(code)) ChangeCurrency(code, static_cast<int32_t>(amount));
  return true;
}

std::vector<std::string> OfflineGrantLedger::UnlockedBoosters() const {
  return player_ ? player_->UserInventory.ItemsUnlocked : std::vector<std::string>{};
}

void OfflineGrantLedger::SetUnlockedBoosters(const std::vector<std::string>& itemClasses) {
  if (player_) ApplyAccountAnswer(*player_, AccountAnswer().WithUnlocked(itemClasses));
}

// The first play of a level creates its record through the map's indexing. A completed play raises
// both counts, an unfinished one only NumTimesPlayed. The text returned holds all level records,
// not just this one.
std::optional<std::string> OfflineGrantLedger::CountPlay(const std::string& levelName, bool completed) {
  if (!levels_) return std::nullopt;
  auto& record = levels_->levels[levelName];
  record.NumTimesPlayed += 1;
  if (completed) record.NumTimesComplete += 1;
  return System::ToJsonText(levels_->levels);
}

// Integer division drops the part second: 1.9 seconds past the epoch gives 1.
int64_t OfflineGrantLedger::NowSeconds() const {
  return (System::DateTime::UtcNow().Ticks() - System::DateTime::UnixEpoch.Ticks()) / System::TimeSpan::TicksPerSecond;
}

void OfflineGrantLedger::NoteRedeemedPromoCode(const std::string& code) {
  if (!player_) return;
  // Indexing a JSON array, string or number by key throws, so any value that is not an object is
  // replaced by an empty one first. Noting the same code twice leaves a single entry.
  if (!player_->promoCode.is_object()) player_->promoCode = nlohmann::ordered_json::object();
  player_->promoCode[code] = 1;
}

namespace {

// Gives a copy of the value, or nothing for an absent key. Since Write erases on empty text,
// storing "" makes the next read give nothing.
std::optional<std::string> Read(const UserData& data, const std::string& key) {
  const auto it = data.Data.find(key);
  return it == data.Data.end() ? std::nullopt : std::optional<std::string>(it->second.Value);
}
// An empty value removes the key, as the account's user-data writes do.
void Write(UserData& data, const std::string& key, const std::string& value) {
  if (value.empty()) data.Data.erase(key);
  else data.Data[key] = UserDataRecord{System::DateTime::UtcNow(), value};
}

}  // namespace

// Within the class the name UserData means this method, not the struct, so the helpers that take
// the struct stand outside as free functions.
std::optional<std::string> OfflineGrantLedger::UserData(const std::string& key) const { return Read(save_.userData, key); }
void OfflineGrantLedger::SetUserData(const std::string& key, const std::string& value) { Write(save_.userData, key, value); }
std::optional<std::string> OfflineGrantLedger::ReadOnlyData(const std::string& key) const {
  return Read(save_.ReadOnlyUserData, key);
}
// Changes only the record in memory and stamps that key's time; no file is written here.
void OfflineGrantLedger::SetReadOnlyData(const std::string& key, const std::string& value) {
  Write(save_.ReadOnlyUserData, key, value);
}

}  // namespace Harrowind::LocalFileService
