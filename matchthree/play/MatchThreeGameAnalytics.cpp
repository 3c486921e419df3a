// The level's analytics: its start or retry, each booster use and the won level.
#include <string>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/BoosterHelper.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV::MatchThree {

namespace {

using Properties = LevelAnalytics::Properties;
using EventSystem::TQVEventType;

// The value is taken by copy and moved on, so callers can pass ints, strings or temporaries
// without keeping them alive.
void Add(Properties& map, const std::string& key, System::Object value) { LevelAnalytics::Add(map, key, std::move(value)); }

// The assistant's keys never replace one already there.
void AddDifficultyKeys(Properties& map) {
  // A key put in before this call keeps its value, so the callers' earlier entries win over the
  // assistant's.
  for (const auto& [key, value] : DifficultyAssistant::GetAmpEventLogs()) map.try_emplace(key, value);
}

// Without a GameManager the map is left as it was, with no count keys at all rather than zeros.
void AddBoosterCounts(Properties& map) {
  if (const GameManager* app = GameManager::Instance()) app->AddBoosterCountinAmpEvent(map);
}

// The reported number is the stored index plus one: index 11 is sent as 12. With no hub or no
// level info the index counts as 0, so the result is 1.
int32_t SelectedLevelNumber() {
  const GameData* hub = GameData::Instance();
  return (hub && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : 0) + 1;
}

std::string ActiveLevelName() {
  const GameData* hub = GameData::Instance();
  const auto row = hub ? hub->CurrentActiveLevel() : nullptr;
  return row ? row->lvName : std::string();
}

// With no active level row this still yields a valid difficulty name, that of Medium, so a missing
// row can't be told from a Medium level in the data.
std::string ActiveLevelDifficulty() {
  const GameData* hub = GameData::Instance();
  const auto row = hub ? hub->CurrentActiveLevel() : nullptr;
  return System::Enum::ToString(row ? row->LevelDifficulty : ELevelDifficulty::Medium);
}

int32_t TotalCoins() {
  const GameData* hub = GameData::Instance();
  return hub && hub->playerData ? hub->playerData->TotalCoins() : 0;
}

// Both a missing player and an unset habitat come out as an empty string.
std::string CurrentHabitat() {
  const GameData* hub = GameData::Instance();
  return hub && hub->playerData ? hub->playerData->HabitatProgress.CurrentHabitat.value_or("") : std::string();
}

int32_t LevelFailCounter() {
  const GameData* hub = GameData::Instance();
  return hub && hub->Prefs() ? hub->Prefs()->LevelFailCounter() : 0;
}

int32_t EventStepFailCounter() {
  const GameData* hub = GameData::Instance();
  return hub && hub->Prefs() ? hub->Prefs()->EventStepFailCounter() : 0;
}

std::string ScoreModeName() { return System::Enum::ToString(ScoreSystem::Instance().GetCurrentMode()); }

// Each link of the chain may be null: the event, its info and the nick pointer. The result is a
// copy, and an empty one leaves event names built from it with only their suffix.
std::string Nick(EventSystem::ITQVEventInterface* event) {
  return event && event->Info() && event->Info()->nick ? *event->Info()->nick : std::string();
}

// Returns 0 when there is no event, no save data or no "loop" entry yet.
int32_t Loop(EventSystem::ITQVEventInterface* event) {
  VariantDataSet* save = event ? event->SaveData() : nullptr;
  return save && save->hasKey("loop") ? (*save)["loop"].asInt() : 0;
}

int32_t StreakStep() {
  const auto streak = EventSystem::TQVEventLookup::Get(TQVEventType::Streak).timeBased;
  return streak ? streak->currStep() : 0;
}

}  // namespace

// The branches are tried in order and the first match wins. The trophy room, end game loop and
// treasure hunt branches also need a live event object; without one, control falls through to the
// later tests and may end in the last branch, where a null event is reported as an ordinary level.
void MatchThreeGame::LogLevelStartAnalytics() {
  if (GameData::IsLevelDesignMode()) return;
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  EventSystem::ITQVEventInterface* event = currentEventObj();
  const std::string nick = Nick(event);
  // The step is held from 0 and sent plus one in the event branches, so the first step goes out as
  // 1.
  const int32_t step = event ? event->currStep() : 0;
  Properties props;
  if (LevelHelper::IsTypeOfTrophyRoomEvent(type) && event) {
    Add(props, "unique_id", event->UniqueId());
    Add(props, "event_steps", step + 1);
    Add(props, "levelName", ActiveLevelName());
    AddDifficultyKeys(props);
    // The nick is the prefix of the event name: a nick of "abc" gives "abc_levelStart" with a fail
    // counter of 0 and "abc_level_retry" with any other value. The map is moved away here and must
    // not be read afterwards.
    Ports::Analytics().LogLevelEvent(nick + (EventStepFailCounter() != 0 ? "_level_retry" : "_levelStart"), std::move(props));
  } else if (LevelHelper::IsTypeOfEndGameLoopEvent() && event) {
    Add(props, "event_steps", step + 1);
    Add(props, "unique_id", event->UniqueId());
    Add(props, "levelName", ActiveLevelName());
    Add(props, "EGL_Loop", Loop(event));
    AddDifficultyKeys(props);
    // Retry is decided by the level fail counter here, while the trophy room and treasure hunt
    // branches use the event step counter.
    Ports::Analytics().LogLevelEvent(nick + (LevelFailCounter() != 0 ? "_level_retry" : "_levelStart"), std::move(props));
  } else if (LevelHelper::IsCurrentBonusLevelData()) {
    // Bonus levels have a single start name, with no retry form, and carry no difficulty keys.
    Add(props, "level_id", SelectedLevelNumber());
    Add(props, "level_name", ActiveLevelName());
    Add(props, "coins_balance", TotalCoins());
    Ports::Analytics().LogLevelEvent("bonus_level_Start", std::move(props));
  } else if (LevelHelper::IsTypeOfTreasureHuntEvent() && event) {
    Add(props, "event_steps", step + 1);
    Add(props, "unique_id", event->UniqueId());
    Add(props, "levelName", ActiveLevelName());
    AddDifficultyKeys(props);
    Ports::Analytics().LogLevelEvent(nick + (EventStepFailCounter() != 0 ? "_level_retry" : "_levelStart"), std::move(props));
  } else {
    Add(props, "level_name", ActiveLevelName());
    Add(props, "level_difficulty", ActiveLevelDifficulty());
    Add(props, "coins_balance", TotalCoins());
    Add(props, "eldermosss_gift", StreakStep());
    Add(props, "current_mode", ScoreModeName());
    AddDifficultyKeys(props);
    AddBoosterCounts(props);
    // The null test is part of the flag, so the timed branch below can use the event directly. A
    // seasonal or tower level with no event object is handled as an ordinary level instead.
    const bool timed = event && (LevelHelper::IsTypeOfSeasonalEvent(type) || LevelHelper::IsMordquillTowerEvent(type));
    bool send = true;
    int32_t failures = 0;
    if (timed) {
      Add(props, "level_id", event->StepDisplayNum());
      Add(props, "habitat", nick);
      // Timed events keep their failure count in the GameManager, not in the preferences that
      // ordinary levels read.
      failures = GameManager::Instance() ? GameManager::Instance()->EventLevelFailCounter : 0;
    } else if (event == nullptr) {
      Add(props, "level_id", SelectedLevelNumber());
      Add(props, "habitat", CurrentHabitat());
      failures = LevelFailCounter();
    } else {
      // Travel and the other live events report no start of their own.
      send = false;
    }
    // Only the start or retry event is held back by the flag; the load event below goes out either
    // way.
    if (send) LogtStartAndRetryAmplitudeEvent(failures, props);
    // Both times are in seconds on the same clock: a start of 12.0 and a present time of 15.5
    // report a load of 3.5. With no GameManager the start is 0, so the whole time since startup is
    // sent.
    const float started = GameManager::Instance() ? GameManager::Instance()->levelStartTime : 0.0f;
    Ports::Analytics().LogLevelLoadEvent(Engine::Time::realtimeSinceStartup() - started, SelectedLevelNumber());
  }
  // A fresh map is needed because the branches above may have moved the first one away. This event
  // follows every kind of start except in level design mode.
  Properties keys;
  Add(keys, "TotalKeys", GameManager::Instance() ? GameManager::Instance()->miniGameKeys : 0);
  Ports::Analytics().LogLevelEvent("MiniGame_Status", std::move(keys));
}

void MatchThreeGame::LogtStartAndRetryAmplitudeEvent(int32_t failureCount, const Properties& ampProps) {
  Engine::Debug::Log(System::Format("[ MatchThreeGame ] level start, failures {0}", failureCount));
  // Zero or a negative count is a first start. The properties are passed on by const reference, so
  // the caller's map stays whole.
  Ports::Analytics().LogLevelEvent(failureCount > 0 ? "level_retry" : "level_start", ampProps);
}

void MatchThreeGame::LogLevelCompleteAmplitudeEvent(const ArgBundle& argBundle) {
  // Bonus levels report a start but no completion.
  if (LevelHelper::IsCurrentBonusLevelData()) return;
  const int32_t coinsEarned = argBundle.GetInt("CoinsEarned", 0);
  const int32_t coinsSpent = argBundle.GetInt("CoinsSpent", 0);
  const int32_t movesLeft = argBundle.GetInt("MovesLeft", 0);
  const int32_t objectiveCount = argBundle.GetInt("ObjectiveCount", 0);
  const int32_t spellbooks = argBundle.GetInt("SpellbooksCount", 0);
  const int32_t startCoins = argBundle.GetInt("StartCoins", 0);
  const int32_t level = argBundle.GetInt("Level", 0);
  // The shared properties are filled before the kind of level is known, so every completion event
  // below carries them. Some paths further down return without sending, and the map is then simply
  // dropped.
  Properties props;
  Add(props, "level_name", ActiveLevelName());
  Add(props, "reward_coins", coinsEarned);
  Add(props, "total_moves", activeLevel ? activeLevel->setting.limit : 0);
  Add(props, "moves_left", movesLeft);
  Add(props, "moves_used", movesUsed);
  Add(props, "extra_moves_added", movesAddedOnExtramovesPurchase);
  Add(props, "watch_video_moves_added", movesAddedOnWatchVideo);
  Add(props, "watch_video_pre_boosters", watch_video_pre_boosters);
  Add(props, "watch_video_dodididu_wheel_boosters", watch_video_dodididu_wheel_boosters);
  Add(props, "boosters_used", BoosterUsedCount);
  // The balance is worked out from the bundle, not read from the player: 500 at the start, 50
  // earned and 100 spent give 450.
  Add(props, "coins_balance", coinsEarned + startCoins - coinsSpent);
  Add(props, "current_mode", ScoreModeName());
  // This total is sent as text, unlike the other counts here.
  Add(props, "total_tiles_destroyed", std::to_string(totalTileDestoryCount));
  AddDifficultyKeys(props);
  AddBoosterCounts(props);
  Ports::Analytics().AddCreatedPowerTiles(props);
  TrackSpellBookandRailsToMoon(level, LevelHelper::IsValidEventInLevel(TQVEventType::CollectObjective), objectiveCount,
                               spellbooks, props);

  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  EventSystem::ITQVEventInterface* event = currentEventObj();
  // The end game loop is tested first and tolerates a null event, sending zeros for its step, id
  // and loop.
  if (LevelHelper::IsTypeOfEndGameLoopEvent()) {
    const int32_t step = event ? event->currStep() : 0;
    Add(props, "level_id", step);
    Add(props, "unique_id", event ? event->UniqueId() : 0);
    Add(props, "event_steps", step);
    Add(props, "EGL_Loop", Loop(event));
    Add(props, "habitat", CurrentHabitat());
    Ports::Analytics().LogLevelEvent("EGL_level_complete", std::move(props));
    return;
  }
  if (LevelHelper::IsTypeOfSeasonalEvent(type) || LevelHelper::IsMordquillTowerEvent(type)) {
    // Without the event there is no step or nick to report, so nothing is sent.
    if (event == nullptr) return;
    Add(props, "level_id", event->StepDisplayNum());
    Add(props, "habitat", Nick(event));
    Ports::Analytics().LogLevelEvent("level_complete", std::move(props));
    return;
  }
  // Any other live event ends here without a completion event. Past this line the level is an
  // ordinary one, identified by the number in the bundle.
  if (event != nullptr) return;
  Add(props, "level_id", level);
  Add(props, "level_difficulty", ActiveLevelDifficulty());
  Add(props, "habitat", CurrentHabitat());
  // The listed levels send one extra event: level 12 gives "LEVEL_COMPLETE_12" and then
  // "level_complete", while level 13 gives only the latter. This must stay ahead of the final
  // call, which moves the properties away.
  switch (level) {
    case 3: case 4: case 7: case 12: case 32: case 36: case 40: case 50: case 64:
      Ports::Analytics().LogUAEvent("LEVEL_COMPLETE_" + std::to_string(level), props);
      break;
    default:
      break;
  }
  Ports::Analytics().LogLevelEvent("level_complete", std::move(props));
}

// Adds its keys to the caller's map in place, so it has to run before that map is sent.
void MatchThreeGame::TrackSpellBookandRailsToMoon(int32_t /*level*/, bool isCollectiveObjective, int32_t objectiveCount,
                                                  int32_t SpellbooksCount, Properties& ampProps) {
  const int32_t session = GameManager::Instance() ? GameManager::Instance()->sessionSpellBookCollected : 0;
  Add(ampProps, "SpellBookCollected_In_Level", SpellbooksCount);
  Add(ampProps, "SpellBookCollected_In_Week", session);
  Add(ampProps, "TotalSpellBookCollected", session);
  // For levels without the collecting objective the key is absent, not 0.
  if (isCollectiveObjective) Add(ampProps, "Moons_Collected", objectiveCount);
}

void MatchThreeGame::BoosterUseAmplitudeEvent(BoosterInfo::BoosterType boosterType) {
  // Counted before the type is looked up, so types with no row below count too. The total is sent
  // as "boosters_used" when the level is won.
  BoosterUsedCount += 1;
  Properties props;
  const GameData* hub = GameData::Instance();
  Add(props, "Remain_Count", hub && hub->playerData ? hub->playerData->UserInventory.GetRemainingUses(boosterType) : 0);
  struct Row {
    const char* name;
    const char* kind;
    eGameEvent gameEvent;
  };
  // Stays empty for types the switch doesn't list; they get no booster name, no game event trigger
  // and an empty event name.
  std::optional<Row> row;
  switch (boosterType) {
    case BoosterType::Eldermoss: row = Row{"Area_Bomb_Booster", "Pre_Level_Booster", eGameEvent::bombs}; break;
    case BoosterType::Delvick: row = Row{"Spell_Book_Booster", "Pre_Level_Booster", eGameEvent::colorbomb}; break;
    case BoosterType::Fizzlit: row = Row{"Row_Column_Booster", "Pre_Level_Booster", eGameEvent::rockets}; break;
    case BoosterType::Tinkerby: row = Row{"Hammer_Booster", "In_Level_Booster", eGameEvent::hammer}; break;
    case BoosterType::Brawnick: row = Row{"Swap_Booster", "In_Level_Booster", eGameEvent::swap}; break;
    case BoosterType::Loggart: row = Row{"Scooter_Booster", "In_Level_Booster", eGameEvent::colblast}; break;
    case BoosterType::NibblordCake: row = Row{"Rocket_Booster", "In_Level_Booster", eGameEvent::rowblast}; break;
    default: break;
  }
  std::string eventName;
  if (row) {
    Add(props, "BoosterName", std::string(row->name));
    Add(props, "BoosterType", std::string(row->kind));
    // Wrapping in std::string compares the text; comparing the two char pointers would only
    // compare addresses. Progress is sent only for boosters used during play.
    if (std::string(row->kind) == "In_Level_Booster") Add(props, "Level_Progress", PercentCompleted());
    usedBoosterName.emplace_back(row->name);
    GameEventTrigger::Trigger(row->gameEvent);
    // The kind doubles as the event name: Tinkerby is logged as "In_Level_Booster" with
    // "Hammer_Booster" as its BoosterName.
    eventName = row->kind;
  }
  // The helper decides which hint flag applies, not the row, so this also works for types without
  // one.
  const bool pre = BoosterHelper::IsPreBooster(boosterType);
  const bool hinted = pre ? SmartHint::IsLastHintPrelevelbooster : SmartHint::IsLastHintInLevelbooster;
  Add(props, "SmartHint", std::string(hinted ? "ON" : "OFF"));
  if (const GameManager* app = GameManager::Instance()) app->CheckLevelType(props);
  // The same properties go to two events. This call must come first, since the next one moves the
  // map away.
  Ports::Analytics().LogLevelEvent(eventName, props);
  Ports::Analytics().LogBoosterEvent(std::move(props));
}

}  // namespace Harrowind::TQV::MatchThree
