/*
 * Scores weighted game events over a range of levels and, at the end of the range, turns the score
 * into a mode that decides the extra moves. OnEventTrigger drives it: an event adds its points to
 * the chunk of the current level and, at checkpoint levels, also to that of the whole range.
 * levelCompleteAhead adds nothing; it reports the level and, on the last level of the range,
 * re-rates the mode and empties both chunks. The shared record, current, is loaded on
 * instantiation and may stay empty until there is level info.
 */
#include "matchthree/mechanics/history/ScoreSystem.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/PlayerHistoryPort.h"
#include "platform/engine/Debug.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ScoreTuning.h"

namespace Harrowind::TQV {
namespace {

using Json = nlohmann::ordered_json;

void Log(const std::string& text) { Engine::Debug::Log(text); }

Json ChunkJson(const ScoreSystem::SaveData::saveChunk& c) {
  Json map = Json::object();
  // Events are stored by name, so a saved record survives a new order of the enum but not a
  // renamed value.
  for (const auto& [e, points] : c.map) map[System::Enum::ToString(e)] = points;
  return Json{{"total", c.total}, {"map", map}};
}

// Returns an empty chunk for anything but an object. An entry with an unknown name or a value that
// is no number is skipped, yet its points remain in the total, which is read as stored and not
// summed again.
ScoreSystem::SaveData::saveChunk ReadChunk(const Json& j) {
  ScoreSystem::SaveData::saveChunk c;
  if (!j.is_object()) return c;
  c.total = j.value("total", 0);
  if (const auto it = j.find("map"); it != j.end() && it->is_object()) {
    for (auto e = it->begin(); e != it->end(); ++e) {
      eGameEvent gameEvent;
      if (System::Enum::TryParse(e.key(), gameEvent) && e->is_number()) c.map[gameEvent] = e->get<int32_t>();
    }
  }
  return c;
}

std::string ModeName(ScoreSystem::Mode mode) { return System::Enum::ToString(mode); }

ScoreSystem::Mode ParseMode(const std::string& text) {
  ScoreSystem::Mode mode = ScoreSystem::Mode::Medium;
  // An empty or unknown name counts as Medium, so a damaged record still yields a usable mode.
  if (text.empty() || !System::Enum::TryParse(text, mode)) return ScoreSystem::Mode::Medium;
  return mode;
}

std::optional<::ELevelDifficulty> DifficultyOf(const System::Object& arg) {
  using MatchThree::LevelData;
  if (arg.Is<std::shared_ptr<LevelData>>()) {
    if (const auto& level = arg.Get<std::shared_ptr<LevelData>>()) return level->setting.difficulty;
  } else if (arg.Is<std::shared_ptr<const LevelData>>()) {
    if (const auto& level = arg.Get<std::shared_ptr<const LevelData>>()) return level->setting.difficulty;
  }
  return std::nullopt;
}

}  // namespace

// --- the record

void ScoreSystem::SaveData::saveChunk::Clear(const WeightMap& weights) {
  total = 0;
  map.clear();
  for (const auto& [e, w] : weights) map[e] = 0;
}

void ScoreSystem::SaveData::saveChunk::Add(eGameEvent gameEvent, int32_t points) {
  const auto it = map.find(gameEvent);
  if (it == map.end()) return;
  it->second += points;
  total += points;
}

void ScoreSystem::SaveData::UpdateThreshold(const ScoreSystemData& data) {
  // Cleared first so that the previous range cannot linger if the lookup writes nothing.
  thresholdData_ = {};
  threshold_ = data.GetTresholdId(level, &thresholdData_);
}

// The level is set before UpdateThreshold, which looks the range up by it. mode and previous are
// left alone, so the rating carries over from one range to the next.
void ScoreSystem::SaveData::Reset(int32_t baseLevel, const ScoreSystemData& data, const WeightMap& weights) {
  level = baseLevel;
  iStarted = false;
  UpdateThreshold(data);
  Log(fmt::format("[ScoreSystem] SaveData-Reset {}, {}", level, threshold_));
  wholeRange.Clear(weights);
  currLevel.Clear(weights);
}

// Writes more than FromJson reads: tempScore, total, IsValid, begin, end and threshold are derived
// values, and Load works the range out again from the present table.
std::string ScoreSystem::SaveData::ToJson() const {
  const Json j{{"wholeRange", ChunkJson(wholeRange)},
               {"currLevel", ChunkJson(currLevel)},
               {"mode", mode},
               {"previous", previous},
               {"level", level},
               {"iStarted", iStarted},
               {"tempScore", tempScore()},
               {"total", total()},
               {"IsValid", IsValid()},
               {"begin", thresholdData_.begin},
               {"end", thresholdData_.end},
               {"threshold", threshold_}};
  return j.dump();
}

ScoreSystem::SaveData ScoreSystem::SaveData::FromJson(const std::string& text) {
  const Json j = Json::parse(text);
  if (!j.is_object()) throw System::FormatException("the score record is not an object");
  SaveData s;
  s.wholeRange = ReadChunk(j.value("wholeRange", Json()));
  s.currLevel = ReadChunk(j.value("currLevel", Json()));
  s.mode = j.value("mode", std::string("Medium"));
  s.previous = j.value("previous", std::string("Medium"));
  s.level = j.value("level", 0);
  s.iStarted = j.value("iStarted", false);
  return s;
}

// --- the singleton

std::shared_ptr<const ScoreSystemData> ScoreSystem::data() {
  // Falls back to one shared default table, so callers can dereference the result without a test.
  if (auto table = TuningData::Instance().Get<ScoreSystemData>()) return table;
  static const auto defaults = std::make_shared<const ScoreSystemData>();
  return defaults;
}

// Built anew from the table on use, so changed weights count from the next event on. An event
// missing here earns no points.
ScoreSystem::WeightMap ScoreSystem::BuildMap(const ScoreSystemData& d) {
  const auto& w = d.weights;
  return {{eGameEvent::levelStart, w.levelStart},     {eGameEvent::levelRetry, w.levelRetry},
          {eGameEvent::streak1, w.streak1},           {eGameEvent::streak2, w.streak2},
          {eGameEvent::streak3, w.streak3},           {eGameEvent::colorbomb, w.colorbomb},
          {eGameEvent::rockets, w.rockets},           {eGameEvent::bombs, w.bombs},
          {eGameEvent::hammer, w.hammer},             {eGameEvent::swap, w.swap},
          {eGameEvent::rowblast, w.rowblast},         {eGameEvent::colblast, w.colblast},
          {eGameEvent::extraMoves1, w.extraMoves1},   {eGameEvent::extraMoves2, w.extraMoves2},
          {eGameEvent::extraMoves3, w.extraMoves3},   {eGameEvent::adPreBooster, w.adPreBooster},
          {eGameEvent::adIngameBooster, w.adIngameBooster}, {eGameEvent::adMoves, w.adMoves},
          {eGameEvent::streak4, w.streak4},           {eGameEvent::streak5, w.streak5}};
}

void ScoreSystem::ListenToTuning() {
  static bool listening = false;
  if (listening) return;
  listening = true;
  ScoreSystemDataUpdated().Add([](const ScoreSystemData*) { ScoreSystem::Instance(); });
}

ScoreSystem::~ScoreSystem() {
  if (GameEventTrigger* bus = GameEventTrigger::Alive())
    bus->RemoveArg(GameEventTrigger::ListenerId::Of(this, &ScoreSystem::OnEventTrigger));
}

// Load comes before the listener is added, so the first event already finds the stored record.
void ScoreSystem::OnInstantiated() {
  Load();
  if (!Ports::PlayerHistory().IsLevelDesigner()) GameEventTrigger::AddListener(this, &ScoreSystem::OnEventTrigger);
}

// A record that cannot be read is logged and dropped, and Reset then starts a new one. Reset needs
// level info, so current can still be empty afterwards.
void ScoreSystem::Load() {
  const std::string stored = EncryptedPlayerPrefs::LoadString(SaveKey, "");
  if (!stored.empty()) {
    try {
      current = SaveData::FromJson(stored);
      current->UpdateThreshold(*data());
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("[ScoreSystem] ") + e.what());
      current.reset();
    }
  }
  if (!current) Reset(0);
}

void ScoreSystem::Verify() {
  if (!current) Reset(0);
}

// Without level info this does nothing and keeps an existing record. A level below 1 stands for
// the selected one: index 4 gives level 5. The new SaveData discards the mode too, which Rebase
// alone would keep.
void ScoreSystem::Reset(int32_t level) {
  const auto selected = Ports::PlayerHistory().LevelInfoIndex();
  if (!selected) return;
  if (level < 1) level = std::max(*selected + 1, 1);
  current = SaveData();
  Rebase(level);
  Log(fmt::format("[ScoreSystem] Reset {}", level));
}

void ScoreSystem::Rebase(int32_t level) {
  if (current) current->Reset(level, *data(), BuildMap(*data()));
}

void ScoreSystem::Save(bool) {
  // Held over both the serialising and the write, so two saves cannot interleave.
  std::lock_guard<std::mutex> lock(m_Lock);
  if (current) EncryptedPlayerPrefs::SaveString(SaveKey, current->ToJson());
}

void ScoreSystem::OnEventTrigger(eGameEvent gameEvent, const System::Object& arg) {
  if (!LevelHelper::IsCurrentRegularLevelData() || IsDisabled || Ports::PlayerHistory().IsLevelDesigner()) return;
  const int32_t levelNumber = Ports::PlayerHistory().SelectedLevelIndex() + 1;
  Log(fmt::format("[ScoreSystem] {}, trigger => {}, thhreshold:{}, level:{}, {}", current && current->iStarted,
                  System::Enum::ToString(gameEvent), ThreshoidId(), BeginLevel(), levelNumber));
  if (!current) Reset(0);
  // Still empty when Reset found no level info; the event is then ignored.
  if (!current) return;
  // A start whose level was not completed counts as a retry, also when another level is started.
  if (current->iStarted && gameEvent == eGameEvent::levelStart) gameEvent = eGameEvent::levelRetry;

  if (gameEvent == eGameEvent::levelCompleteAhead) {
    if (!current->IsValid() || !current->thresholdData().Contains(levelNumber)) return;
    current->iStarted = false;
    Ports::PlayerHistory().SetUserProperty("user_score", current->total());
    SendDetail(levelNumber, arg);
    if (levelNumber == current->thresholdData().end) {
      // Copied before CheckScoreSystemMode overwrites it. Rebase has to come last, as it clears
      // the points that SendOverall reports. In a range of 21 to 30, completing level 25 sends the
      // detail alone, while level 30 also re-rates the mode, sends the overall event and clears
      // the chunks.
      const std::string before = current->mode;
      CheckScoreSystemMode(current->total(), current->threshold());
      SendOverall(levelNumber, before);
      Rebase(0);
    }
    return;
  }

  // A level of another range starts that range with empty chunks.
  if (data()->GetTresholdId(levelNumber) != current->threshold()) Rebase(levelNumber);
  if (!current->IsValid()) {
    Engine::Debug::LogError(fmt::format("[ScoreSystem] invalid Threshold:{}", current->threshold()));
    return;
  }
  // A retry skips this block, so currLevel adds up over the attempts: with weights of 1 for a
  // start and 2 for a retry, one start and two retries within a range make 5.
  if (gameEvent == eGameEvent::levelStart) {
    current->iStarted = true;
    current->level = levelNumber;
    current->UpdateThreshold(*data());
    current->currLevel.Clear(BuildMap(*data()));
  }
  const WeightMap weights = BuildMap(*data());
  const auto weight = weights.find(gameEvent);
  if (weight == weights.end()) return;
  // Outside the checkpoint levels a weight of 2 raises currLevel by 2 and leaves wholeRange as it
  // was.
  if (current->thresholdData().InCheckPoint(levelNumber)) {
    Log(fmt::format("[ScoreSystem] checkpoint [{}] add {}, {}", levelNumber, System::Enum::ToString(gameEvent), weight->second));
    current->wholeRange.Add(gameEvent, weight->second);
  }
  current->currLevel.Add(gameEvent, weight->second);
  Save();
}

// Moves the mode by at most one step per call; a higher total leads towards Easy. With Skilled at
// 10 and UnSkilled at 30, Medium turns Hard at 10 or less, stays from 11 to 29 and turns Easy from
// 30. Hard and Easy have limits of their own for the way back to Medium. Without tuning or limits
// nothing is changed or saved.
void ScoreSystem::CheckScoreSystemMode(int32_t total, int32_t thresholdId) {
  const auto tuning = TuningData::Instance().Get<ScoreTuning>("scoretuning");
  if (!tuning || !current) return;
  // Ranges past the last tuned one share its limits: with a maxThresholdId of 8, id 11 reads those
  // of 8.
  const auto* limits = tuning->GetScorePoint(std::min(thresholdId, tuning->maxThresholdId));
  if (!limits) return;
  const Mode mode = GetCurrentMode();
  // Recorded even when the mode stays the same, so previous then equals mode.
  current->previous = ModeName(mode);
  Mode next = mode;
  switch (mode) {
    case Mode::Hard: next = total > limits->Hard ? Mode::Medium : Mode::Hard; break;
    case Mode::Medium:
      if (total <= limits->Skilled)
        next = Mode::Hard;
      else if (total >= limits->UnSkilled)
        next = Mode::Easy;
      break;
    case Mode::Easy: next = total < limits->Easy ? Mode::Medium : Mode::Easy; break;
  }
  current->mode = ModeName(next);
  Log("Switching Mode" + current->mode);
  Save();
}

ScoreSystem::Mode ScoreSystem::GetCurrentMode() const { return current ? ParseMode(current->mode) : Mode::Medium; }
ScoreSystem::Mode ScoreSystem::GetPreviousMode() const { return current ? ParseMode(current->previous) : Mode::Medium; }

// Medium gives 0 without a look at the tuning. The other modes read their entry by difficulty,
// with Hard and VeryHard sharing the third slot: Extramoves of 1, 2 and 3 give 3 for VeryHard. A
// missing entry, fewer than three values or another difficulty also gives 0.
int32_t ScoreSystem::GetScoreSystemExtraMoves(::ELevelDifficulty difficulty) const {
  const Mode mode = GetCurrentMode();
  int32_t moves = 0;
  if (mode != Mode::Medium) {
    const auto tuning = TuningData::Instance().Get<ScoreSystemTuning>();
    const auto* entry = tuning ? tuning->Find(mode) : nullptr;
    int32_t slot = -1;
    switch (difficulty) {
      case ::ELevelDifficulty::Easy: slot = 0; break;
      case ::ELevelDifficulty::Medium: slot = 1; break;
      case ::ELevelDifficulty::Hard:
      case ::ELevelDifficulty::VeryHard: slot = 2; break;
    }
    if (entry && entry->Extramoves.size() >= 3 && slot >= 0) moves = entry->Extramoves[static_cast<size_t>(slot)];
  }
  Log(fmt::format("ScoreSystemExtraMove{}Mode{}Leveltype{}", moves, ModeName(mode), System::Enum::ToString(difficulty)));
  return moves;
}

// Sets the range's total to the value instead of adding to it. The points per event stay as they
// are, so they need not sum to the total afterwards.
void ScoreSystem::CheatAddTotal(int32_t value) {
  if (!current) return;
  current->wholeRange.total = value;
  Save();
}

void ScoreSystem::DebugDump(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  out << GetSaveDataJson();
}

// Needs a filled current, which OnEventTrigger has checked before calling. The difficulty is sent
// only when arg holds a level.
void ScoreSystem::SendDetail(int32_t levelNumber, const System::Object& arg) const {
  std::map<std::string, std::string> p{{"threshold_id", std::to_string(current->threshold())},
                                       {"level_id", std::to_string(levelNumber)},
                                       {"user_score", std::to_string(current->tempScore())},
                                       {"previous_mode", current->previous},
                                       {"current_mode", current->mode}};
  if (const auto difficulty = DifficultyOf(arg)) p["level_difficulty"] = System::Enum::ToString(*difficulty);
  // emplace leaves a key that is already present untouched, so an event name cannot overwrite one
  // of the fixed properties.
  for (const auto& [e, points] : current->currLevel.map) p.emplace(System::Enum::ToString(e), std::to_string(points));
  Ports::Analytics().LogEventWithinSession("ScoreSystemDetail", p);
}

// Runs after the mode check, so current_mode is the new mode. The old one is passed in because the
// check can return early without updating previous.
void ScoreSystem::SendOverall(int32_t levelNumber, const std::string& previousMode) const {
  std::map<std::string, std::string> p{{"threshold_id", std::to_string(current->threshold())},
                                       {"level_id", std::to_string(levelNumber)},
                                       {"user_score", std::to_string(current->total())},
                                       {"range_start", std::to_string(current->thresholdData().begin)},
                                       {"previous_mode", previousMode},
                                       {"current_mode", current->mode}};
  for (const auto& [e, points] : current->wholeRange.map) p.emplace(System::Enum::ToString(e), std::to_string(points));
  Ports::Analytics().LogEventWithinSession("ScoreSystemOverall", p);
}

}  // namespace Harrowind::TQV
