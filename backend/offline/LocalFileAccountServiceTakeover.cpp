// The older save's progress taken into the offline account at login: the levels it had won, its
// coins and lives and its hammers. Each step only ever raises what the account holds, so a
// takeover repeated after a crash before its record was cleared grants nothing twice.
#include <algorithm>
#include <string>

#include "backend/offline/LocalFileAccountService.h"
#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/hub/OlderSaveProgress.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace Harrowind::LocalFileService {

namespace {

// The instance the older save's hammers become; its id marks them as taken over.
constexpr const char* OlderHammersInstance = "OlderSaveHammers";

}  // namespace

void LocalFileAccountService::TakeOverOlderSave() {
  const auto older = OlderSaveProgress::Pending();
  if (!older) return;
  const System::DateTime now = System::DateTime::UtcNow();
  auto& data = _saveData.userData.Data;

  // Levels: every level up to the last one won counts as won once, beside what the account has.
  if (older->levelsWon > 0) {
    std::map<std::string, LevelInfo::UserLevelData> levels;
    if (const auto it = data.find(LevelInfo::DataKey_LevelProgress); it != data.end())
      levels = LevelInfo::ReadProgress(it->second.Value).value_or(levels);
    for (const auto& [name, record] : LevelInfo::CompletedUpTo(older->levelsWon)) {
      auto& held = levels[name];
      held.NumTimesPlayed = std::max(held.NumTimesPlayed, record.NumTimesPlayed);
      held.NumTimesComplete = std::max(held.NumTimesComplete, record.NumTimesComplete);
    }
    data[LevelInfo::DataKey_LevelProgress] = UserDataRecord{now, System::ToJsonText(levels)};
    for (const char* key : {LevelInfo::DataKey_LevelsComplete, LevelInfo::DataKey_LevelNumberCompleted}) {
      const std::string* held = data.contains(key) ? &data[key].Value : nullptr;
      const int32_t number = std::max(LevelInfo::CompletedLevelNumber({held}), older->levelsWon);
      data[key] = UserDataRecord{now, std::to_string(number)};
    }
    // The boosters those levels unlock (their unlock rewards were the older version's to give).
    if (const auto boosters = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>()) {
      std::vector<std::string> unlocked;
      if (const auto it = data.find("ItemsUnlocked"); it != data.end()) System::TryFromJsonText(it->second.Value, unlocked);
      for (const auto& [type, row] : boosters->Items)
        if (row.UnlockLevel <= older->levelsWon + 1 && std::find(unlocked.begin(), unlocked.end(), row.ItemClass) == unlocked.end())
          unlocked.push_back(row.ItemClass);
      data["ItemsUnlocked"] = UserDataRecord{now, System::ToJsonText(unlocked)};
    }
  }

  // Coins and lives: the older save's when it had more than the account.
  for (const auto& [code, amount] : {std::pair{PlayerData::CURRENCY_CO, older->coins}, std::pair{PlayerData::CURRENCY_HE, older->lives}}) {
    int32_t& balance = _saveData.VirtualCurrency[code];
    balance = std::max(balance, amount);
  }

  // Hammers: one counted item of the hammer's class, made once.
  if (older->hammers > 0 && std::none_of(_saveData.UserInventory.begin(), _saveData.UserInventory.end(),
                                         [](const InventoryItem& item) { return item.InstanceId == OlderHammersInstance; })) {
    InventoryItem hammers;
    hammers.ItemId = Harrowind::TQV::BoosterList::HammerBooster;
    hammers.ItemClass = Harrowind::TQV::BoosterList::HammerBooster;
    if (const auto boosters = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>())
      for (const auto& [type, row] : boosters->Items)
        if (row.ItemClass == Harrowind::TQV::BoosterList::HammerBooster && !row.CatalogItemId.empty()) hammers.ItemId = row.CatalogItemId;
    hammers.InstanceId = OlderHammersInstance;
    hammers.RemainingUses = older->hammers;
    _saveData.UserInventory.push_back(std::move(hammers));
  }

  // The account is written before the waiting record goes, so that a crash between repeats a
  // takeover that changes nothing rather than losing it.
  WriteToDisk();
  OlderSaveProgress::Clear();
  Engine::Debug::Log("The older save's progress is in the account: " + std::to_string(older->levelsWon) + " levels won, " +
                     std::to_string(older->coins) + " coins, " + std::to_string(older->lives) + " lives, " +
                     std::to_string(older->hammers) + " hammers");
}

}  // namespace Harrowind::LocalFileService
