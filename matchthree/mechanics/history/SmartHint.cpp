/*
 * Decides when a screen's booster hint opens and keeps the fail counts and last-used levels behind
 * that decision. The first game event binds the component to the current level and to the stored
 * entry of its kind; later events update that entry or run the check. A pre-level hint opens as
 * soon as the check passes, while an in-level hint first waits for the remaining moves to reach
 * the trigger value and then for the board. Entries and shown flags are static, so they outlive a
 * screen, and a screen that triggered a hint logs the result when it is destroyed.
 */
#include "matchthree/mechanics/history/SmartHint.h"

#include <fmt/format.h>
#include <functional>
#include <nlohmann/json.hpp>

#include "foundation/diagnostics/TaskEx.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/PlayerHistoryPort.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "tuning/helpers/BoosterHelper.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace Harrowind::TQV {
namespace {

using Engine::PlayerPrefs;
using TQVEventType = EventSystem::TQVEventType;

// Used both to write and to read the stored date. After a change, dates stored in the old form may
// no longer parse and then read as the current server time.
constexpr const char* DateForm = "MM/dd/yyyy HH:mm:ss";
// Delete walks this list, so a stored value whose name is not here would survive it.
constexpr const char* Names[] = {"uniqueId",           "FailureCount",        "FailureArray",   "lastUsePBLevel",
                                 "lastShowHintPBLevel", "lastUsePBDate",       "lastShowHintIBLevel", "lastUseIBLevel"};

void Log(const std::string& text) { Engine::Debug::Log(text); }

// The level difference to a stored level is enough; a stored -1 always is.
bool Passed(int32_t current, int32_t stored, int32_t needed) { return stored == -1 || current - stored >= needed; }

// An empty list counts as nothing running.
bool AnyTimedItemRunning(const std::vector<BoosterType>& types) {
  for (BoosterType t : types)
    if (Ports::PlayerHistory().HasRunningTimedItem(t)) return true;
  return false;
}

}  // namespace

// --- the stored entry

int32_t SmartHint::SaveData::UniqueId() const { return PlayerPrefs::GetInt(Key("uniqueId"), -1); }
void SmartHint::SaveData::SetUniqueId(int32_t v) { PlayerPrefs::SetInt(Key("uniqueId"), v); }
// The default of 0 makes a fresh entry start at attempt 1.
int32_t SmartHint::SaveData::FailureCount() const { return PlayerPrefs::GetInt(Key("FailureCount"), 0); }
void SmartHint::SaveData::SetFailureCount(int32_t v) { PlayerPrefs::SetInt(Key("FailureCount"), v); }
// The default of -1 means that no such level is stored, which Passed accepts at once. The other
// last-level values work the same way.
int32_t SmartHint::SaveData::LastLevelUsedPreBooser() const { return PlayerPrefs::GetInt(Key("lastUsePBLevel"), -1); }
void SmartHint::SaveData::SetLastLevelUsedPreBooser(int32_t v) { PlayerPrefs::SetInt(Key("lastUsePBLevel"), v); }
int32_t SmartHint::SaveData::LastLevelShowHintPreBooser() const { return PlayerPrefs::GetInt(Key("lastShowHintPBLevel"), -1); }
void SmartHint::SaveData::SetLastLevelShowHintPreBooser(int32_t v) { PlayerPrefs::SetInt(Key("lastShowHintPBLevel"), v); }
int32_t SmartHint::SaveData::LastLevelShowHintIngameBooser() const { return PlayerPrefs::GetInt(Key("lastShowHintIBLevel"), -1); }
void SmartHint::SaveData::SetLastLevelShowHintIngameBooser(int32_t v) { PlayerPrefs::SetInt(Key("lastShowHintIBLevel"), v); }
int32_t SmartHint::SaveData::LastLevelUsedIngameBooser() const { return PlayerPrefs::GetInt(Key("lastUseIBLevel"), -1); }
void SmartHint::SaveData::SetLastLevelUsedIngameBooser(int32_t v) { PlayerPrefs::SetInt(Key("lastUseIBLevel"), v); }

// A missing or unreadable date gives the server time, as if the booster had been used just now.
System::DateTime SmartHint::SaveData::LastDatePreBoosterUsed() const {
  const std::string text = PlayerPrefs::GetString(Key("lastUsePBDate"), "");
  System::DateTime out;
  if (!text.empty() && System::DateTime::TryParseExact(text, DateForm, System::DateTimeStyles::None, out)) return out;
  return Ports::PlayerHistory().ServerTime();
}

void SmartHint::SaveData::SetLastDatePreBoosterUsed(const System::DateTime& v) {
  PlayerPrefs::SetString(Key("lastUsePBDate"), v.ToString(DateForm));
}

// Reads the stored map on first use and answers from the cached copy afterwards. The reference
// holds only until Reset, Delete or ReloadFailureLevelArray replaces or drops the cache.
std::map<int32_t, int32_t>& SmartHint::SaveData::Failures() {
  if (!levelFailures) {
    levelFailures.emplace();
    // Reset stores an empty string, which is not valid JSON, so it is read as an empty object. The
    // last argument of the parse turns errors into a discarded value instead of an exception.
    const std::string text = PlayerPrefs::GetString(Key("FailureArray"), "");
    const auto j = nlohmann::json::parse(text.empty() ? "{}" : text, nullptr, false);
    // A stored map that does not read counts as empty.
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it) {
        // A key that is no number or does not fit an int makes stoi throw. The catch is inside the
        // loop, so only that entry is lost.
        try {
          if (it->is_number_integer()) (*levelFailures)[std::stoi(it.key())] = it->get<int32_t>();
        } catch (const std::exception&) {
        }
      }
    }
  }
  return *levelFailures;
}

void SmartHint::SaveData::IncreaseFailureLevel(int32_t level) {
  auto& failures = Failures();
  // A level without an entry starts from 0, so two fails on level 7 store {"7":2}.
  ++failures[level];
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  // The map runs in number order and ordered_json keeps it, so level 9 is written before level 10.
  for (const auto& [l, count] : failures) j[std::to_string(l)] = count;
  PlayerPrefs::SetString(Key("FailureArray"), j.dump());
}

// Looks up with find because indexing would add a zero entry, which the next fail would then
// store.
int32_t SmartHint::SaveData::GetFailureCountByLevel(int32_t level) {
  const auto& failures = Failures();
  const auto it = failures.find(level);
  return it == failures.end() ? 0 : it->second;
}

// Ties the entry to an event id and puts every value back to its start. The stored id now matches,
// so GetData leaves the entry alone until the id changes.
void SmartHint::SaveData::Reset(int32_t uniqueId) {
  Log(fmt::format("[SmartHint] Reset {},{}", Header, uniqueId));
  SetUniqueId(uniqueId);
  SetFailureCount(0);
  SetLastLevelUsedPreBooser(-1);
  SetLastLevelShowHintPreBooser(-1);
  SetLastDatePreBoosterUsed(Ports::PlayerHistory().ServerTime());
  SetLastLevelShowHintIngameBooser(-1);
  SetLastLevelUsedIngameBooser(-1);
  // The cached map is emptied together with the stored text; otherwise the next fail would write
  // the old counts back.
  levelFailures.emplace();
  PlayerPrefs::SetString(Key("FailureArray"), "");
}

// With its keys gone the entry reads id -1, so the next GetData sees a different id and resets it.
void SmartHint::SaveData::Delete() {
  for (const char* name : Names) PlayerPrefs::DeleteKey(Key(name));
  levelFailures.reset();
}

std::string SmartHint::SaveData::GetDebugString() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [l, count] : Failures()) j[std::to_string(l)] = count;
  return fmt::format(
      "----------------------------------------\n# unique id: {}\n# failures: {}\n# attempts: {}\n# lastShow in prebooster: {}\n"
      "# lastShow in ingamebooster: {}\n# lastUsed in prebooster: {}\n# lastUsed in ingamebooster: {}\n"
      "# lastUsed in level failures: {}",
      UniqueId(), FailureCount(), AttemptCount(), LastLevelShowHintPreBooser(), LastLevelShowHintIngameBooser(),
      LastLevelUsedPreBooser(), LastLevelUsedIngameBooser(), j.dump());
}

// --- shared entries and flags

std::map<TQVEventType, SmartHint::SaveData>& SmartHint::saveDatas() {
  // Built on the first call and shared by all hints. Entries are emptied but never erased here, so
  // a pointer from GetData stays valid. The header keeps the keys apart, as in
  // "st_levels_FailureCount" and "st_egl_FailureCount".
  static std::map<TQVEventType, SaveData> entries{{TQVEventType::None, SaveData("levels_")},
                                                  {TQVEventType::TrophyRoomEvent, SaveData("trophy_")},
                                                  {TQVEventType::EndGameLoop, SaveData("egl_")},
                                                  {TQVEventType::SeasonalEvent, SaveData("seasonal_")},
                                                  // The travel climb offers the pre-level booster by its fails too; an
                                                  // entry of its own, so that a trophy room running beside it does not
                                                  // reset its fails.
                                                  {TQVEventType::TravelEvent, SaveData("travel_")}};
  return entries;
}

// Returns a copy, so one check works with the same thresholds from start to end.
SmartHintInfo SmartHint::info() {
  const auto tuned = TuningData::Instance().Get<SmartHintInfo>();
  return tuned ? *tuned : SmartHintInfo{};
}

// Finds the entry for a level type and resets it if it belongs to another event. Seasonal and
// trophy room types each share their family's entry; a type without an entry gives null, which
// callers must check.
SmartHint::SaveData* SmartHint::GetData(TQVEventType type, bool) {
  TQVEventType key = type;
  if (LevelHelper::IsTypeOfSeasonalEvent(type))
    key = TQVEventType::SeasonalEvent;
  else if (LevelHelper::IsTypeOfTrophyRoomEvent(type))
    key = TQVEventType::TrophyRoomEvent;
  auto& entries = saveDatas();
  const auto it = entries.find(key);
  if (it == entries.end()) return nullptr;
  // The event is looked up by the type as given, not by the family key, so two events of one
  // family with different ids reset the shared entry when play moves between them.
  const auto event = Ports::PlayerHistory().Event(type);
  const int32_t uid = event ? event->UniqueId : 0;
  // Regular levels normally have no event and use id 0. A fresh entry reads -1, so its first use
  // resets it once and later uses leave it alone.
  if (it->second.UniqueId() != uid) {
    it->second.Reset(uid);
    Log(fmt::format("[SmartHint] Reset {} : {}", it->second.Header, uid));
  }
  return &it->second;
}

// None clears the flags of both kinds; the pending reset is dropped whatever the type.
void SmartHint::ResetFlag(Type type) {
  IsPendingReset = false;
  if (type == Type::None || type == Type::PreLevelBooster) IsLastHintPrelevelbooster = false;
  if (type == Type::None || type == Type::InLevelBooster) IsLastHintInLevelbooster = false;
}

// Looks the type up as given, without the family mapping of GetData, so a type that is not itself
// a key deletes nothing. The shown flags are cleared in any case.
void SmartHint::Clear(TQVEventType type, bool all) {
  Log(fmt::format("[SmartHint] Clear : {}, {}", System::Enum::ToString(type), all));
  ResetFlag(Type::None);
  auto& entries = saveDatas();
  if (all) {
    for (auto& [t, entry] : entries) entry.Delete();
  } else if (const auto it = entries.find(type); it != entries.end()) {
    it->second.Delete();
  }
}

// --- the component

void SmartHint::Awake() {
  saveDatas();
  // The labels differ in case on purpose of use: the screen reports through "Close", and OnClose
  // runs the node "close".
  if (hintObject) hintObject->AddNodeListener("Close", [this] { OnClose(); });
}

void SmartHint::OnEnable() { GameEventTrigger::AddListener(this, &SmartHint::OnTrigger); }

// Both subscriptions call back into this object, so they end with the listener.
void SmartHint::OnDisable() {
  GameEventTrigger::RemoveListener(this, &SmartHint::OnTrigger);
  progressReports_.Dispose();
  remainingLimit_.Dispose();
}

void SmartHint::OnDestroy() {
  progressReports_.Dispose();
  remainingLimit_.Dispose();
  // Logging at the end of the screen's life lets the event include what the player selected or
  // consumed after the hint. Without a triggered hint, or while the application quits, nothing is
  // sent.
  if (IsTriggered && !isQuitting) SendAmplitudeLog();
}

void SmartHint::Bind() {
  // Set before the early return, so that a bonus or treasure hunt level is looked at only once.
  // currentData then stays null and OnTrigger ignores every event.
  bound_ = true;
  eventType = LevelHelper::CurrentLevelDataType();
  if (LevelHelper::IsCurrentBonusLevelData() || LevelHelper::IsTypeOfTreasureHuntEvent()) return;
  currentData = GetData(eventType);
  const auto event = Ports::PlayerHistory().Event(eventType);
  // Steps and level indexes count from 0 and the stored levels from 1: index 41 becomes level 42.
  currentLevel = event ? event->currStep + 1 : Ports::PlayerHistory().SelectedLevelIndex() + 1;
}

void SmartHint::OnTrigger(eGameEvent gameEvent) {
  if (!bound_) Bind();
  if (!currentData) return;
  Log(fmt::format("[SmartHint] OnTrigger {} {} : {}", currentData->Header, currentLevel, System::Enum::ToString(gameEvent)));
  switch (gameEvent) {
    case eGameEvent::levelCheck:
      if (hintType == Type::PreLevelBooster) Check(Type::PreLevelBooster);
      break;
    case eGameEvent::levelPlay:
      // The old subscription is ended first, so that another levelPlay does not leave two running
      // checks.
      progressReports_.Dispose();
      progressReports_ = Ports::PlayerHistory().SubscribeLevelProgress([this] { Check(hintType); });
      break;
    case eGameEvent::levelProgress:
    case eGameEvent::boardSettle: Check(hintType); break;
    // Two counts are kept: the run of fails that decides on the hint, and the fails of this level.
    // A completed level clears only the first.
    case eGameEvent::levelFailed:
      currentData->SetFailureCount(currentData->FailureCount() + 1);
      currentData->IncreaseFailureLevel(currentLevel);
      break;
    case eGameEvent::levelCompleteAhead: currentData->SetFailureCount(0); break;
    case eGameEvent::usedPrelevelBooster:
      currentData->SetLastLevelUsedPreBooser(currentLevel);
      currentData->SetLastDatePreBoosterUsed(Ports::PlayerHistory().ServerTime());
      break;
    case eGameEvent::usedInlevelBooster: currentData->SetLastLevelUsedIngameBooser(currentLevel); break;
    default: break;
  }
}

// The result is false on every path; what the check did shows in IsTriggered and
// isConditionMatched. Once a hint was triggered, the screen checks no more.
bool SmartHint::Check(Type type) {
  if (!currentData || IsTriggered) return false;
  const SmartHintInfo tuning = info();
  const int32_t attempts = currentData->AttemptCount();
  Log(fmt::format("[SmartHint] Attempts {}", attempts));
  // The running attempt is included, so a threshold of 3 is met after two fails.
  if (attempts < tuning.TriggerAttempts) return false;
  Log(fmt::format("[SmartHint] Check {} : {}", currentData->Header, System::Enum::ToString(type)));

  if (type == Type::InLevelBooster) {
    const float progress = Ports::PlayerHistory().LevelProgress();
    const auto& boosters = BoosterHelper::InlevelBoosters();
    // Passing here only arms the hint, and isConditionMatched keeps later reports from subscribing
    // again. Both ends of the progress range count. A level that already showed the pre-level hint
    // is left out. With a needed distance of 3 and a booster last used on level 40, the hint is
    // possible again from level 43.
    if (!isConditionMatched && progress >= tuning.rangeMin && progress <= tuning.rangeMax &&
        Passed(currentLevel, currentData->LastLevelUsedIngameBooser(), tuning.minLevelPastUsedIngamebooster) &&
        currentLevel != currentData->LastLevelShowHintPreBooser() &&
        Passed(currentLevel, currentData->LastLevelShowHintIngameBooser(), tuning.minLevelPastShownIngamebooster) &&
        !AnyTimedItemRunning(boosters) && Ports::PlayerHistory().RemainingUses(boosters) >= tuning.TotalIngameBoosters) {
      // The flag comes before the subscription because OnChangeRemainingLimit ignores every report
      // until it is set.
      isConditionMatched = true;
      remainingLimit_ = Ports::PlayerHistory().SubscribeRemainingLimit([this](int32_t remaining) { OnChangeRemainingLimit(remaining); });
    }
  } else if (type == Type::PreLevelBooster) {
    const auto& boosters = BoosterHelper::Prelevelboosters();
    if (Passed(currentLevel, currentData->LastLevelShowHintPreBooser(), tuning.minLevelPastShownPrebooster) &&
        Passed(currentLevel, currentData->LastLevelUsedPreBooser(), tuning.minLevelPastUsedPrebooster) &&
        !AnyTimedItemRunning(boosters) && Ports::PlayerHistory().RemainingUses(boosters) >= tuning.TotalPreBoosters)
      OnTriggered(Type::PreLevelBooster);
  }
  return false;
}

void SmartHint::OnChangeRemainingLimit(int32_t remaining) {
  if (!isConditionMatched || IsTriggered) return;
  // Only an exact match opens the hint: with a trigger of 5, a step from 6 to 4 does not. The
  // static flag also blocks it on later screens until ResetFlag clears it.
  if (remaining == info().TriggerMoves && !IsLastHintInLevelbooster) OnTriggered(Type::InLevelBooster);
}

Engine::Routine SmartHint::OpenInLevelHint() {
  const std::function<bool()> landed = [] { return !Ports::PlayerHistory().IsBoardSpawningSpellbook(); };
  // The hint waits until no spellbook is being spawned on the board. It is recorded as shown only
  // after that, so a wait that never ends leaves no mark.
  co_await module::extension::TaskEx::WaitUntil(landed);
  IsLastHintInLevelbooster = true;
  if (currentData) currentData->SetLastLevelShowHintIngameBooser(currentLevel);
  OnOpen();
}

void SmartHint::OnTriggered(Type type) {
  switch (type) {
    case Type::PreLevelBooster:
      IsTriggered = true;
      IsLastHintPrelevelbooster = true;
      if (currentData) currentData->SetLastLevelShowHintPreBooser(currentLevel);
      IsPendingReset = false;
      OnOpen();
      break;
    case Type::InLevelBooster:
      // Set before the routine starts, so that move reports arriving during its wait cannot start
      // a second one.
      IsTriggered = true;
      StartRoutine(OpenInLevelHint());
      break;
    // Type None only plays the opening. IsTriggered stays false, so no analytics event follows
    // from it.
    default: OnOpen(); break;
  }
}

// The animator and the hint object are each optional; IsAnimation is set even without them and
// stays so until OnClose.
void SmartHint::OnOpen() {
  if (aniController) aniController->SetTrigger("smarthint_open");
  if (hintObject) hintObject->ExecuteNode("Open");
  IsAnimation = true;
}

void SmartHint::OnClose() {
  if (aniController) aniController->SetTrigger("smarthint_close");
  if (hintObject) hintObject->ExecuteNode("close");
  IsAnimation = false;
}

void SmartHint::SendAmplitudeLog() {
  // Clearing the shown flag lets a later screen open an in-level hint again. This happens even
  // when there is no entry and nothing is logged.
  if (!IsValid) ResetFlag(hintType);
  if (!currentData) return;
  std::map<std::string, std::string> p{{"hintType", System::Enum::ToString(hintType)}};
  const auto event = Ports::PlayerHistory().Event(eventType);
  p["LevelType"] = event ? event->nick : "Levels";
  const auto boosterList = TuningData::Instance().Get<BoosterList>();
  // Gives the name a booster is logged under. Without the list or a row for it there is no name,
  // and the booster is left out of the event.
  auto itemClass = [&](BoosterType t) -> std::optional<std::string> {
    const auto* row = boosterList ? boosterList->GetData(t) : nullptr;
    return row ? std::optional<std::string>(row->ItemClass) : std::nullopt;
  };
  // A pre-level hint reports each booster as selected or not, "1" or "0"; an in-level hint reports
  // how many were consumed. The level number goes under a different key for each kind.
  if (hintType == Type::PreLevelBooster) {
    p["level_id"] = std::to_string(currentLevel);
    for (BoosterType t : BoosterHelper::Prelevelboosters())
      if (const auto name = itemClass(t)) p[*name] = Ports::PlayerHistory().IsPregameBoosterSelected(t) ? "1" : "0";
  } else if (hintType == Type::InLevelBooster) {
    p["event_step"] = std::to_string(currentLevel);
    for (BoosterType t : BoosterHelper::InlevelBoosters())
      if (const auto name = itemClass(t)) p[*name] = std::to_string(Ports::PlayerHistory().ConsumedCount(t));
  }
  Ports::Analytics().LogEventWithinSession("SmartHint", p);
}

}  // namespace Harrowind::TQV
