// The application singleton's booster counts, spell-book totals and analytics properties.
#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/ports/EventsPort.h"

namespace {

using Harrowind::TQV::BoosterType;

struct NamedBooster {
  const char* name;
  BoosterType type;
};
// Both the count map and the analytics properties are built from this table, so a changed name or
// pairing shows up in both.
constexpr std::array<NamedBooster, 7> kAnalyticsBoosters = {{
    {"Swap_Booster", BoosterType::Brawnick},
    {"Hammer_Booster", BoosterType::Tinkerby},
    {"Row_Booster", BoosterType::Loggart},
    {"Column_Booster", BoosterType::NibblordCake},
    {"AreaBomb_Booster", BoosterType::Eldermoss},
    {"ColorBomb_Booster", BoosterType::Delvick},
    {"RowColumnHomingBombs_Booster", BoosterType::Fizzlit},
}};

// Analytics maps are filled by several screens in turn: a key already there keeps its first value
// rather than failing the flow that reports it.
void AddProperty(std::map<std::string, System::Object>& properties, const std::string& key, System::Object value) {
  // try_emplace leaves the map untouched when the key exists and reports that in the second
  // member, so one lookup both inserts and detects the duplicate.
  if (!properties.try_emplace(key, std::move(value)).second)
    Engine::Debug::LogWarning("Analytics property already present, kept the first value: " + key);
}

int32_t SelectedLevelNumber() {
  const GameData* hub = GameData::Instance();
  const LevelInfo* info = hub ? hub->levelInfo.get() : nullptr;
  // The index counts from 0 and the reported number from 1: index 11 gives 12. Without game data
  // or level info the result is 1.
  return (info ? info->selectedLevelIndex : 0) + 1;
}

std::optional<ILiveEvents::CurrentEvent> CurrentEvent() { return Ports::LiveEvents().CurrentLevelEvent(); }

}  // namespace

int32_t GameManager::GetBoosterCount(BoosterType type) const {
  const GameData* hub = GameData::Instance();
  if (!hub || !hub->playerData) return 0;
  // A negative remainder counts as 0, so it cannot reduce the sums built from this method.
  return std::max(0, hub->playerData->UserInventory.GetRemainingUses(type));
}

std::map<std::string, int32_t> GameManager::GetRemaingUsesofAllBoosters() const {
  std::map<std::string, int32_t> counts;
  for (const NamedBooster& booster : kAnalyticsBoosters) counts.emplace(booster.name, GetBoosterCount(booster.type));
  return counts;
}

void GameManager::AddBoosterCountinAmpEvent(std::map<std::string, System::Object>& properties) const {
  for (const NamedBooster& booster : kAnalyticsBoosters) AddProperty(properties, booster.name, GetBoosterCount(booster.type));
}

int32_t GameManager::GetPreBoosterTotalCount() const {
  int32_t sum = 0;
  // Tillrow, which Start also lists in preLevelBoosters, is not part of this sum, nor of
  // kAnalyticsBoosters.
  for (BoosterType type : {BoosterType::Eldermoss, BoosterType::Delvick, BoosterType::Fizzlit}) sum += GetBoosterCount(type);
  Engine::Debug::Log("Prebooster" + std::to_string(sum));
  return std::max(0, sum);
}

int32_t GameManager::GetInLevelBoosterTotalCount() const {
  int32_t sum = 0;
  for (BoosterType type : {BoosterType::Brawnick, BoosterType::Tinkerby, BoosterType::Loggart, BoosterType::NibblordCake})
    sum += GetBoosterCount(type);
  Engine::Debug::Log("InLevelBooster" + std::to_string(sum));
  return std::max(0, sum);
}

int32_t GameManager::GetTotalBoosterCount() const {
  // Each partial count writes its own log line, so one call logs three. The two groups share no
  // booster, so nothing is counted twice.
  const int32_t sum = GetPreBoosterTotalCount() + GetInLevelBoosterTotalCount();
  Engine::Debug::Log("TotalBooster" + std::to_string(sum));
  return std::max(0, sum);
}

void GameManager::CheckLevelType(std::map<std::string, System::Object>& properties) const {
  // An event level reports its nick and step and returns early, so it never carries "level_id". A
  // currentStep of 2 is reported as 3.
  if (const auto event = CurrentEvent()) {
    AddProperty(properties, "LevelType", event->nick);
    AddProperty(properties, "event_step", event->currentStep + 1);
    // Checking for the key first keeps an existing loop value without the warning AddProperty
    // would log.
    if (event->isEndGameLoop && !properties.contains("EGL_Loop")) AddProperty(properties, "EGL_Loop", event->loop);
    return;
  }
  AddProperty(properties, "level_id", SelectedLevelNumber());
  AddProperty(properties, "LevelType", std::string("Levels"));
}

std::string GameManager::GetPurchaseScreenId() const {
  // StepDisplayNum is used as it comes, unlike currentStep in CheckLevelType, which gets 1 added.
  if (const auto event = CurrentEvent()) return event->nick + "_" + std::to_string(event->StepDisplayNum);
  return "LevelId_" + std::to_string(SelectedLevelNumber());
}

void GameManager::UpdateTotalSpellBook(int32_t spellBooksCollected) {
  // The level's count is replaced while the two totals grow: calls with 3 and then 2 leave 2 here
  // and add 5 to each total.
  inLevelSpellBookCount = spellBooksCollected;
  totalspellBookCollected += spellBooksCollected;
  sessionSpellBookCollected += spellBooksCollected;
}

void GameManager::SavePreAdBoosterAdData(int32_t watchCount, int64_t availableTime, int32_t rewardCount) {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->playerData) return;
  nlohmann::ordered_json record;
  // The numbers are written as texts; ParsePreboosterAdValues accepts both texts and plain
  // integers.
  record["WatchVideoCount"] = std::to_string(watchCount);
  record["AvailableTime"] = std::to_string(availableTime);
  record["Rewards"] = std::to_string(std::min(rewardCount, 2));
  hub->playerData->SavePlayerData({{"PreBoosterAd", record.dump()}});
}

void GameManager::ParsePreboosterAdValues(const std::string& text) {
  // With exceptions switched off, malformed text gives a discarded value that is not an object, so
  // the next check leaves all fields and the queue as they were.
  const auto record = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!record.is_object()) return;
  // A missing key, a fraction or a text that is no integer reads as 0: "12" gives 12, while "abc"
  // and 1.5 give 0.
  auto number = [&record](const char* key) -> int64_t {
    const auto it = record.find(key);
    if (it == record.end()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    int64_t value = 0;
    return it->is_string() && System::Number::TryParse(it->get<std::string>(), System::NumberStyles::Integer, value) ? value : 0;
  };
  preboosterAdcount = static_cast<int32_t>(number("WatchVideoCount"));
  preboosterAdAvailable = number("AvailableTime");
  GameData* hub = GameData::Instance();
  // The two advert fields are already set by now; only the queue of waiting rewards needs the game
  // data.
  if (hub == nullptr) return;
  const int64_t rewards = number("Rewards");
  // Emptying the queue first means that reading the record again replaces the waiting rewards
  // instead of adding to them.
  hub->WatchAdBoosters.clear();
  // One or two waiting rewards; any other count queues none.
  if (rewards == 1 || rewards == 2) AdPreBoosterReward(::EBlockType::PowerTileHorizontal);
  // A count of 2 passes both checks and queues the horizontal tile first, then the small bomb; a
  // count of 1 queues the horizontal tile alone.
  if (rewards == 2) AdPreBoosterReward(::EBlockType::PowerTileSmallBomb);
}

void GameManager::AdPreBoosterReward(::EBlockType blockType) {
  // Without game data the reward is dropped, not kept for later.
  if (GameData* hub = GameData::Instance()) hub->WatchAdBoosters.push_back({blockType, true});
}
