/*
 * Keeps the list of level records and the difficulty summary in step with play, and moves both to
 * and from the stored settings. Setup loads them and finds or makes the record of the level being
 * played; each play event then calls VerifyLevel first, changes the Current record and the
 * summary, and marks the history dirty. Save writes nothing unless that mark is set. New records
 * go to the end of the list, which the sum over past fails and the purchase lookup rely on.
 * HistoryJson keeps the forms of its previous call to reuse them for unchanged records.
 */
#include "matchthree/mechanics/history/LevelHistory.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/diagnostics/LogMessage.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {
namespace {

using Json = nlohmann::ordered_json;
using System::DateTime;

// The JSON library's default date form: ISO 8601 with the fraction trimmed and the kind's zone.
constexpr const char* DateFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

Json DateJson(const DateTime& d) { return d.ToString(DateFormat); }

DateTime ReadDate(const Json& j) {
  // MinValue doubles as "not yet": a missing or unreadable date reads as something that has not
  // happened.
  if (!j.is_string()) return DateTime::MinValue;
  DateTime out;
  return DateTime::TryParse(j.get<std::string>(), out, System::DateTimeStyles::RoundtripKind) ? out : DateTime::MinValue;
}

int32_t ReadInt(const Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int32_t>() : 0;
}

// Whole days since the calendar's start, so two times differ by midnights passed, not by hours:
// 20:00 on the 10th and 01:00 on the 13th are 3 apart.
int64_t CalendarDay(const DateTime& d) { return d.Ticks() / System::TimeSpan::TicksPerDay; }

}  // namespace

std::string LevelHistory::HistoryKey(TQVEventType type) { return System::Enum::ToString(type) + " history"; }
std::string LevelHistory::SummaryKey(TQVEventType type) { return System::Enum::ToString(type) + " summary"; }

std::optional<IPlayerHistory::LiveEvent> LevelHistory::owner() const { return Ports::PlayerHistory().Event(Catalog); }

int32_t LevelHistory::ModeLevel() const {
  if (summary.lastMode == Mode::Easy) return summary.AssistantLevel;
  if (summary.lastMode == Mode::Hard) return summary.BullyingLevel;
  return 0;
}

void LevelHistory::Setup(TQVEventType eventType, int32_t recordsLimit) {
  RecordsLimit = recordsLimit;
  IsReuseable = eventType == TQVEventType::TrophyRoomReset;
  Catalog = eventType;
  // Last, because loading needs the catalogue for its keys, and the record it may add needs the
  // limit and the reuse flag.
  Load();
}

void LevelHistory::Load() {
  if (!Ports::PlayerHistory().IsLevelDesigner()) {
    Engine::Debug::Log("LevelHistory : Loaded");
    const std::string history = EncryptedPlayerPrefs::LoadString(HistoryKey(Catalog), "");
    if (!history.empty()) list = ParseHistory(history);
    const std::string stored = EncryptedPlayerPrefs::LoadString(SummaryKey(Catalog), "");
    if (!stored.empty()) summary = ParseSummary(stored);
  }
  CheckCurrentRecord();
}

void LevelHistory::CheckCurrentRecord() {
  Current = list.empty() ? nullptr : list.back();
  VerifyLevel(false);
  // VerifyLevel returns early when the newest record already fits, and then the sum over a freshly
  // loaded list has not been made yet.
  UpdateVariables();
}

void LevelHistory::Save() {
  if (Ports::PlayerHistory().IsLevelDesigner() || !IsDirty) return;
  IsDirty = false;
  DebugMessage();
  // Both in one write of the settings: a save follows nearly every event of a level.
  EncryptedPlayerPrefs::Batch batch;
  batch.SaveString(HistoryKey(Catalog), HistoryJson());
  batch.SaveString(SummaryKey(Catalog), SummaryJson());
  batch.Commit();
}

void LevelHistory::Reset() {
  list.clear();
  // No record is current from here until the next VerifyLevel outside a bonus level makes one.
  Current = nullptr;
  summary = {};
  UpdateVariables();
  IsDirty = true;  // an emptied history must reach the store too
  Save();
}

bool LevelHistory::VerifyLevel(bool force) {
  if (LevelHelper::IsCurrentBonusLevelData()) return false;
  // The map uses run id 0; in a live event the step and the run's id replace the selected level.
  int32_t level = Ports::PlayerHistory().SelectedLevelIndex();
  int32_t id = 0;
  if (const auto event = owner()) {
    level = event->currStep;
    id = event->UniqueId;
  }
  if (!list.empty() && Current && Current->index == level && Current->uid == id && !force) return true;

  std::erase_if(list, [id](const auto& r) { return r->uid != id; });
  if (IsReuseable) {
    // A reusable history returns to the record of the step, with its counts, wherever it stands in
    // the list; force makes no second one here.
    Current = FindRecord(level, id);
    if (!Current) {
      auto record = std::make_shared<Record>();
      record->uid = id;
      record->index = level;
      AddRecord(record);
      Current = record;
    }
  } else {
    // Going back starts the level anew: with 0, 5, 6, 7 in the list and level 5 selected, 6 and 7
    // go, the old 5 stays for the fail sum, and a second 5 is appended.
    std::erase_if(list, [level](const auto& r) { return r->index > level; });
    auto record = std::make_shared<Record>();
    record->uid = id;
    record->index = level;
    AddRecord(record);
    Current = record;
  }
  IsDirty = true;
  return true;
}

std::shared_ptr<LevelHistory::Record> LevelHistory::FindRecord(int32_t index, int32_t id) const {
  for (const auto& r : list)
    if (r->index == index && r->uid == id) return r;
  return nullptr;
}

void LevelHistory::AddRecord(std::shared_ptr<Record> record) {
  list.push_back(record);
  if (static_cast<int32_t>(list.size()) > RecordsLimit) list.erase(list.begin());
  UpdateVariables();
  record->RegDate = Ports::PlayerHistory().ServerTime();
}

void LevelHistory::UpdateVariables() {
  Past3LevelsFails = 0;
  const int32_t count = static_cast<int32_t>(list.size());
  // Sums up to three records before the newest, by position and not by level, so a replay counts
  // separately. With 6 records i runs from 2 to 4; with one record the loop does not run.
  for (int32_t i = std::max(0, count - 4); i <= count - 2; ++i) Past3LevelsFails += list[static_cast<size_t>(i)]->Fails;
}

void LevelHistory::AttemptLevel(int32_t cnt) {
  if (!VerifyLevel(false)) return;
  const DateTime now = Ports::PlayerHistory().ServerTime();
  Current->Attempts += cnt;
  // The first attempt counts as day 1, and later ones add the calendar days passed, including days
  // without play: attempts on the 10th and the 13th give 1 + 3 = 4. A clock set back adds nothing.
  if (Current->AttemptDate == DateTime::MinValue)
    Current->Days += 1;
  else if (CalendarDay(now) > CalendarDay(Current->AttemptDate))
    Current->Days += static_cast<int32_t>(CalendarDay(now) - CalendarDay(Current->AttemptDate));
  Current->AttemptDate = now;
  IsDirty = true;
}

void LevelHistory::WinLevel(int32_t cnt, bool force) {
  // With force, a history that is not reusable gets a new record first, and the win goes to that
  // one.
  if (!VerifyLevel(force)) return;
  Current->CompleteDate = Ports::PlayerHistory().ServerTime();
  Current->Wins += cnt;
  // Only the hardening streak needs the table; the win itself is recorded without it.
  if (const auto table = TuningData::Instance().Get<DynamicDifficulty>()) {
    if (table->FindHardCondition(Ports::PlayerHistory().SelectedLevelIndex() + 1)) {
      summary.LevelWins += cnt;
      summary.TriggerPassLevel(summary.LevelWins);
    }
  }
  // A win ends the help: the forced mode of a purchase is lifted and the assistance level returns
  // to 0.
  summary.SetForceMode(Mode::None);
  summary.SetAssistantLevel(0, Current->Fails);
  IsDirty = true;
}

void LevelHistory::FailLevel(int32_t cnt) {
  if (!VerifyLevel(false)) return;
  summary.LevelWins = 0;
  Current->Fails += cnt;
  // In a reusable history Current may be an older record that the sum includes.
  UpdateVariables();
  summary.TriggerFails(Current->Fails);
  IsDirty = true;
}

void LevelHistory::Purchased(int32_t cnt) {
  if (!VerifyLevel(false)) return;
  summary.LastPurchaseLevelIdx = Current->index;
  summary.LastPurchaseDate = Ports::PlayerHistory().ServerTime();
  // Holds until WinLevel or Reset clears it.
  summary.SetForceMode(Mode::Easy);
  if (summary.AssistantLevel == 0) summary.SetAssistantLevel(1, Current->Fails);
  Current->Purchased += cnt;
  IsDirty = true;
  // Published last, so that a subscriber finds the purchase already recorded.
  Rx::MessageBroker::Default().Publish(EventPurchased{});
}

void LevelHistory::SetAssistantMode(Mode mode) {
  switch (mode) {
    case Mode::Hard:
      // The level starts at 1 only from 0, so setting the same mode again keeps the level gained.
      // The other mode's level is cleared, so its next use starts from 1 with a new baseline.
      if (summary.BullyingLevel == 0) summary.SetBullyingLevel(1, summary.LevelWins);
      summary.AssistantLevel = 0;
      break;
    case Mode::Easy:
      if (summary.AssistantLevel == 0) summary.SetAssistantLevel(1, CurLevelFails());
      summary.BullyingLevel = 0;
      break;
    default:
      Engine::Debug::Log("[History] clear mode");
      summary.AssistantLevel = 0;
      summary.BullyingLevel = 0;
      break;
  }
  summary.lastMode = mode;
  Engine::Debug::Log(fmt::format("[History] Difficulty Assistant: <color=red>{}, level: {}</color>", System::Enum::ToString(mode),
                                 ModeLevel()));
  IsDirty = true;
  Save();
}

DynamicDifficulty::UserType LevelHistory::GetUserType() const {
  using UT = DynamicDifficulty::UserType;
  const auto table = TuningData::Instance().Get<DynamicDifficulty>();
  if (!summary.LastPurchaseDate || !table) return UT::Non_Buyer;
  const System::TimeSpan age = Ports::PlayerHistory().ServerTime() - *summary.LastPurchaseDate;
  if (age.TotalDays() >= table->BuyerThresold) return UT::Non_Buyer;
  const int32_t recent = GetRecentPurchasedIdx();
  // Positions 0 to 3 are the newest record and the three before it. A purchase whose record has
  // been dropped gives -1 and falls through to the next test.
  if (recent >= 0 && recent < 4) return UT::Buyer_recent;
  return summary.LastPurchaseLevelIdx > 0 ? UT::Buyer_someday : UT::Non_Buyer;
}

int32_t LevelHistory::GetRecentPurchasedIdx() const {
  for (int32_t i = static_cast<int32_t>(list.size()) - 1, pos = 0; i >= 0; --i, ++pos)
    if (list[static_cast<size_t>(i)]->Purchased >= 1) return pos;
  return -1;
}

std::optional<System::TimeSpan> LevelHistory::GetPastPurchaseTime() const {
  if (!summary.LastPurchaseDate) return std::nullopt;
  return Ports::PlayerHistory().ServerTime() - *summary.LastPurchaseDate;
}

void LevelHistory::CreateFakeRecord(int32_t levelIdx, int32_t fails) {
  VerifyLevel(false);
  if (!Current) return;
  const Record pattern = *Current;
  // levelIdx counts back from the newest record, 0 being the newest, and must not be positive.
  // Records are padded at the front until the position exists: with 2 records and -3, two are
  // inserted and the first of the 4 gets the fails.
  while (levelIdx + static_cast<int32_t>(list.size()) - 1 < 0) {
    auto fake = std::make_shared<Record>();
    fake->uid = pattern.uid;
    fake->index = pattern.index;
    fake->RegDate = pattern.RegDate;
    fake->AttemptDate = pattern.AttemptDate;
    list.insert(list.begin(), fake);
  }
  list[static_cast<size_t>(levelIdx + static_cast<int32_t>(list.size()) - 1)]->Fails = fails;
  UpdateVariables();
  IsDirty = true;
  Save();
}

void LevelHistory::SetSamedays(int32_t days) {
  VerifyLevel(false);
  if (!Current) return;
  Current->Days = days;
  IsDirty = true;
  Save();
}

void LevelHistory::DebugMessage() const {
  Debugger::LogMessage::Publish(fmt::format("<color=green>CurLv:A({}),W({}),F({}),P({}),{}</color>", CurLevelAttempts(),
                                            CurLevelWins(), CurLevelFails(), CurLevelPurchases(),
                                            System::Enum::ToString(summary.lastMode)));
}

namespace {

Json RecordForm(const LevelHistory::Record& r) {
  return Json{{"uid", r.uid},
              {"index", r.index},
              {"RegDate", DateJson(r.RegDate)},
              {"AttemptDate", DateJson(r.AttemptDate)},
              {"CompleteDate", DateJson(r.CompleteDate)},
              {"Purchased", r.Purchased},
              {"Attempts", r.Attempts},
              {"Fails", r.Fails},
              {"Wins", r.Wins},
              {"Days", r.Days}};
}

// Equal records have equal forms: a date's form depends on its kind as well as its ticks.
bool SameDate(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks() && a.Kind() == b.Kind(); }

// Has to compare every field RecordForm writes; one left out would let a change to it keep the old
// stored text.
bool SameRecord(const LevelHistory::Record& a, const LevelHistory::Record& b) {
  return a.uid == b.uid && a.index == b.index && SameDate(a.RegDate, b.RegDate) && SameDate(a.AttemptDate, b.AttemptDate) &&
         SameDate(a.CompleteDate, b.CompleteDate) && a.Purchased == b.Purchased && a.Attempts == b.Attempts &&
         a.Fails == b.Fails && a.Wins == b.Wins && a.Days == b.Days;
}

}  // namespace

struct LevelHistory::HistoryForms {
  std::vector<Record> records;  // the values each form was made from, in list order
  Json forms = Json::array();
  std::string text;
};

std::string LevelHistory::HistoryJson() const {
  if (!forms_.forms) forms_.forms = std::make_shared<HistoryForms>();
  HistoryForms& last = *forms_.forms;
  // Copies, not pointers: the list's records are changed in place, and a pointer would compare
  // equal to itself after any change.
  std::vector<Record> records;
  records.reserve(list.size());
  // An explicit array, so an empty list is written as [] and not as null.
  Json forms = Json::array();
  bool unchanged = list.size() == last.records.size();
  // The list only drops records and appends them, so the old forms are searched in order.
  size_t next = 0;
  for (const auto& r : list) {
    size_t found = next;
    while (found < last.records.size() && !SameRecord(last.records[found], *r)) ++found;
    if (found < last.records.size()) {
      // The whole text can be reused only if each form is also at its old position.
      unchanged = unchanged && found == records.size();
      forms.push_back(std::move(last.forms[found]));
      // The form just moved out is spent, so the search goes on behind it.
      next = found + 1;
    } else {
      // After a change to B in A, B, C, the form of A is taken at 0, B is formed again, and C is
      // still found at 2, since a miss leaves next where it was.
      unchanged = false;
      forms.push_back(RecordForm(*r));
    }
    records.push_back(*r);
  }
  last.records = std::move(records);
  last.forms = std::move(forms);
  // An empty list on the first call counts as unchanged, so the missing text is what gets it
  // written.
  if (!unchanged || last.text.empty()) last.text = last.forms.dump();
  return last.text;
}

std::string LevelHistory::SummaryJson() const {
  const Json j{{"LevelWins", summary.LevelWins},
               {"LastPurchaseLevelIdx", summary.LastPurchaseLevelIdx},
               {"LastPurchaseDate", summary.LastPurchaseDate ? DateJson(*summary.LastPurchaseDate) : Json()},
               {"AssistantLevel", summary.AssistantLevel},
               {"SavedFails", summary.SavedFails},
               {"BullyingLevel", summary.BullyingLevel},
               {"SavedPasses", summary.SavedPasses},
               {"forceMode", static_cast<int32_t>(summary.forceMode)},
               {"lastMode", static_cast<int32_t>(summary.lastMode)}};
  return j.dump();
}

std::vector<std::shared_ptr<LevelHistory::Record>> LevelHistory::ParseHistory(const std::string& text) {
  std::vector<std::shared_ptr<Record>> records;
  // With exceptions off, a syntax error gives a discarded value, which fails the array test and
  // leaves an empty history.
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_array()) {
    Engine::Debug::LogWarning("LevelHistory : unreadable history ignored");
    return records;
  }
  for (const Json& o : j) {
    if (!o.is_object()) continue;
    auto r = std::make_shared<Record>();
    r->uid = ReadInt(o, "uid");
    r->index = ReadInt(o, "index");
    r->RegDate = ReadDate(o.value("RegDate", Json()));
    r->AttemptDate = ReadDate(o.value("AttemptDate", Json()));
    r->CompleteDate = ReadDate(o.value("CompleteDate", Json()));
    r->Purchased = ReadInt(o, "Purchased");
    r->Attempts = ReadInt(o, "Attempts");
    r->Fails = ReadInt(o, "Fails");
    r->Wins = ReadInt(o, "Wins");
    r->Days = ReadInt(o, "Days");
    records.push_back(r);
  }
  return records;
}

DifficultyAssistant::Summary LevelHistory::ParseSummary(const std::string& text) {
  DifficultyAssistant::Summary s;
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) {
    Engine::Debug::LogWarning("LevelHistory : unreadable summary ignored");
    return s;
  }
  s.LevelWins = ReadInt(j, "LevelWins");
  s.LastPurchaseLevelIdx = ReadInt(j, "LastPurchaseLevelIdx");
  // The key is tested first, since reading a missing key of a constant JSON object is undefined.
  if (j.contains("LastPurchaseDate") && j["LastPurchaseDate"].is_string()) s.LastPurchaseDate = ReadDate(j["LastPurchaseDate"]);
  s.AssistantLevel = ReadInt(j, "AssistantLevel");
  s.SavedFails = ReadInt(j, "SavedFails");
  s.BullyingLevel = ReadInt(j, "BullyingLevel");
  s.SavedPasses = ReadInt(j, "SavedPasses");
  // The clamp keeps the number inside the three modes: a stored 7 becomes 2, Hard. Another mode
  // would need a higher bound.
  s.forceMode = static_cast<Mode>(std::clamp(ReadInt(j, "forceMode"), 0, 2));
  s.lastMode = static_cast<Mode>(std::clamp(ReadInt(j, "lastMode"), 0, 2));
  return s;
}

}  // namespace Harrowind::TQV
