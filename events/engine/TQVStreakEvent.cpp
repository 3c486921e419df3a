/*
 * Counts consecutive level wins and turns the count into power tiles for the board. A win raises
 * the count, a failure resets it, and a debt flag raised at level start lets the next load
 * recognise a level that was never finished. Changes mark the event dirty, and the handler's tick
 * then has them written to the save record. The streak bar is drawn in two phases, first at the
 * previous count and then moving to the current one.
 */
#include "events/engine/TQVStreakEvent.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "records/events/EventKeys.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"

namespace Harrowind::TQV::EventSystem {

namespace {

using E = EBlockType;

constexpr const char* kGiftEvent = "Eldermoss's_Gift";
constexpr const char* kGiftLoseEvent = "Eldermoss's_Gift_Lose";

bool IsPowerTile(E type) {
  switch (type) {
    case E::PowerTileHorizontal:
    case E::PowerTileVertical:
    case E::PowerTileHomingBomb:
    case E::PowerTileSmallBomb:
    case E::PowerTileBigBomb:
    case E::PowerTileRainbowBomb:
      return true;
    default:
      return false;
  }
}

int32_t SelectedLevelIndex() {
  // Yields -1 without level data, which SendAnalytics reports as level 0 after adding one.
  const GameData* hub = GameData::Instance();
  return hub && hub->levelInfo ? hub->levelInfo->selectedLevelIndex : -1;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    // Empty parts are kept: "A++B" gives "A", "" and "B", and empty text gives one empty part.
    // ReadOptionRows relies on this to reject rows such as "3:".
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

TQVStreakEvent::TQVStreakEvent() {
  eventType = TQVEventType::Streak;
  const PowerUpSet bigH{E::PowerTileHorizontal, E::PowerTileHomingBomb, E::PowerTileBigBomb, E::PowerTileRainbowBomb};
  const PowerUpSet bigV{E::PowerTileVertical, E::PowerTileHomingBomb, E::PowerTileBigBomb, E::PowerTileRainbowBomb};
  // Indexed by streak count; each entry lists alternative sets, of which GetPowerUps picks one at
  // random. From count 3 on, the choice is between the horizontal and the vertical variant of the
  // same four tiles.
  powerUps = {{{{}, {}},
               {{E::PowerTileHorizontal, E::PowerTileHomingBomb}, {E::PowerTileVertical, E::PowerTileHomingBomb}},
               {{E::PowerTileHorizontal, E::PowerTileHomingBomb, E::PowerTileSmallBomb},
                {E::PowerTileVertical, E::PowerTileHomingBomb, E::PowerTileSmallBomb}},
               {bigH, bigV},
               {bigH, bigV},
               {bigH, bigV}}};
  // Used instead of powerUps when useOptionReward is set. Count 1 gives one tile and each further
  // count adds one, up to five; sheet rows can replace entries from count 1 upwards.
  option = {{{{}, {}},
             {{E::PowerTileHomingBomb}},
             {{E::PowerTileHomingBomb, E::PowerTileHorizontal}},
             {{E::PowerTileHomingBomb, E::PowerTileHorizontal, E::PowerTileVertical}},
             {{E::PowerTileHomingBomb, E::PowerTileHorizontal, E::PowerTileVertical, E::PowerTileSmallBomb}},
             {{E::PowerTileHomingBomb, E::PowerTileHorizontal, E::PowerTileVertical, E::PowerTileSmallBomb,
               E::PowerTileBigBomb}}}};
}

std::string TQVStreakEvent::ToString() const { return System::Format("{0} / {1}", streakCount_, MAX_STREAK); }

void TQVStreakEvent::SetcurrStep(int32_t) { throw std::logic_error("The method or operation is not implemented."); }
int32_t TQVStreakEvent::failCount() const { throw std::logic_error("The method or operation is not implemented."); }
void TQVStreakEvent::SetfailCount(int32_t) { throw std::logic_error("The method or operation is not implemented."); }

bool TQVStreakEvent::IsValid() const {
  const EventList::Data* row = Info();
  if (!row || !row->actived || !row->IsDateTimeValid()) return false;
  GameData* hub = GameData::Instance();
  const int32_t highest = hub && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1;
  // With startLevel 10 this first passes when highest is 8. Without level data highest is -1, so
  // only a startLevel of 1 or less passes.
  return highest + 2 >= row->startLevel;
}

void TQVStreakEvent::Create(TQVEventHandler* owner) {
  TQVBaseEvent::Create(owner);
  // If the sheet or its rows are missing, the option table from the constructor stays in force.
  if (const auto sheet = DataTable::Get<EventTable::Data>(TQVEventType::Streak))
    if (const auto rows = sheet->Params()) ReadOptionRows(*rows);
  ResetEvent(false);
  // Registered last, so that whoever reaches the event through these interfaces finds the option
  // rows already read.
  IStreakLoseAnswers::Register(this);
  MatchThree::IStreakPowerUps::Register(this);
}

void TQVStreakEvent::OnDestroy() {
  // Each registration is withdrawn only if it still points here, so a newer streak event keeps its
  // own.
  if (IStreakLoseAnswers::Current() == this) IStreakLoseAnswers::Register(nullptr);
  if (MatchThree::IStreakPowerUps::Current() == this) MatchThree::IStreakPowerUps::Register(nullptr);
  TQVBaseEvent::OnDestroy();
}

// Reads rows of the form "count:Name+Name". For example, "2:PowerTileHorizontal+PowerTileBigBomb"
// makes those two tiles the only set for count 2. A row is taken whole or skipped whole, and a
// later row for the same count replaces the earlier one.
void TQVStreakEvent::ReadOptionRows(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    const size_t colon = row.find(':');
    int32_t count = -1;
    PowerUpSet set;
    bool read = colon != std::string::npos;
    if (read) {
      try {
        size_t used = 0;
        count = std::stoi(row.substr(0, colon), &used);
        // The number must fill everything before the colon, so "2x:" is refused. The range check
        // keeps the index inside the table and leaves entry 0 alone.
        read = used == colon && count >= 1 && count <= MAX_STREAK;
      } catch (const std::exception&) {
        read = false;
      }
    }
    if (read)
      for (const std::string& name : Split(row.substr(colon + 1), '+')) {
        E type{};
        // Numbers are not names: "25" would parse as a value.
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || !System::Enum::TryParse(name, type) ||
            !IsPowerTile(type)) {
          read = false;
          break;
        }
        set.push_back(type);
      }
    if (!read) {
      Engine::Debug::LogError("[TQVEvent] Streak option row does not read, skipped: " + row);
      continue;
    }
    option[static_cast<size_t>(count)] = {std::move(set)};
  }
}

void TQVStreakEvent::SendAnalytics(const char* name) const {
  std::map<std::string, std::string> properties{{"level_id", std::to_string(SelectedLevelIndex() + 1)},
                                                {"Streak_Count", std::to_string(streakCount_)}};
  Ports::Analytics().LogEventWithinSession(name, properties);
}

bool TQVStreakEvent::NextStep() {
  // The total counts every win, including those after streakCount_ has reached its cap. At the cap
  // the method returns false and sends no gift event.
  totalStreak += 1;
  if (streakCount_ >= MAX_STREAK) return false;
  streakCount_ += 1;
  IsDirty = true;
  Engine::Debug::Log(System::Format("NextStep {0} : {1} / {2}", TypeName(eventType), currStep(), maxStep()));
  SendAnalytics(kGiftEvent);
  return true;
}

void TQVStreakEvent::ResetEvent(bool) {
  // With no streak there is nothing to lose. Returning here keeps a repeated reset from sending
  // another lose event or overwriting the saved animation counts with zero.
  if (streakCount_ == 0) return;
  // The lost counts are copied for the lose animation before they are cleared below.
  animationStreak = streakCount_;
  animationTotalStreak = totalStreak;
  PreviousCount = 0;
  streakCount_ = 0;
  totalStreak = 0;
  showloseAnimation = true;
  SendAnalytics(kGiftLoseEvent);
  IsDirty = true;
}

void TQVStreakEvent::AddStreak(bool forceCommit) {
  NextStep();
  if (forceCommit) Commit();
}

void TQVStreakEvent::ApplyLoadData(bool force) {
  TQVBaseEvent::ApplyLoadData(force);
  EventVariantDataSet* record = SaveData();
  if (FlagOf(EventKeys::Debt)) {
    // A level was started and never finished: the streak is gone, without a word.
    streakCount_ = 0;
    totalStreak = 0;
    if (record) (*record)[EventKeys::Debt].SetasBool(false);
  } else {
    streakCount_ = static_cast<int32_t>(LongOf(EventKeys::StreakCount));
    totalStreak = static_cast<int32_t>(LongOf(EventKeys::TotalStreakCount));
  }
  Commit();
  const TQVEventHandler* owner = handler();
  // A streak that is switched off does not survive loading. This reads the handler's flag, so the
  // flag must be set before the load, as TQVEventManager::ApplyLoadData does. Having no owner
  // counts as off.
  if (!owner || !owner->IsEnabled(eventType)) ResetEvent(false);
}

std::vector<EBlockType> TQVStreakEvent::GetPowerUps() const {
  const PowerUpTable& table = useOptionReward ? option : powerUps;
  // Loaded counts are not range-checked on the way in, so the clamp keeps the index within the
  // table: a negative count reads row 0.
  const size_t row = static_cast<size_t>(std::clamp(streakCount_, 0, MAX_STREAK));
  const std::vector<PowerUpSet>& sets = table[row];
  if (sets.empty()) return {};
  // The result is used directly as an index, so Range must exclude its upper bound: two sets give
  // 0 or 1.
  return sets[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(sets.size())))];
}

// Goes through the manager, so it also requires the type to be enabled and registered, which
// IsValid alone does not check.
bool TQVStreakEvent::StreakValid() const { return TQVEventManager::IsValid(TQVEventType::Streak); }

void TQVStreakEvent::OnLevelStart(const ArgBundle*) {
  if (LevelHelper::IsCurrentBonusLevelData()) return;
  // The debt is marked dirty at once so that the next tick can save it while the level is still
  // running. If the game closes mid-level, ApplyLoadData finds the flag and drops the streak.
  // Bonus levels take no debt and neither raise nor break the streak.
  hasDebt = true;
  IsDirty = true;
}

void TQVStreakEvent::OnLevelComplete(const ArgBundle* args) {
  if (LevelHelper::IsCurrentBonusLevelData()) return;
  TQVBaseEvent::OnLevelComplete(args);
  NextStep();
  hasDebt = false;
  // Needed even after NextStep, which returns at the cap before marking anything dirty although
  // the total and the debt have changed.
  IsDirty = true;
}

void TQVStreakEvent::OnLevelFail(const ArgBundle*) {
  Engine::Debug::LogError("StreakFail");
  if (LevelHelper::IsCurrentBonusLevelData()) return;
  ResetEvent(false);
  hasDebt = false;
  // ResetEvent returns early on a zero streak, so the cleared debt has to be marked for saving
  // here.
  IsDirty = true;
}

void TQVStreakEvent::SaveCurrentState(bool isForce) {
  // The fields are copied into the record before the base save runs, so that it works with current
  // values. A clean event skips the copy unless the save is forced.
  if (EventVariantDataSet* record = SaveData(); record && (isForce || IsDirty)) {
    (*record)[EventKeys::StreakCount].SetasInt(streakCount_);
    (*record)[EventKeys::Debt].SetasBool(hasDebt);
    (*record)[EventKeys::TotalStreakCount].SetasInt(totalStreak);
  }
  TQVBaseEvent::SaveCurrentState(isForce);
}

void TQVStreakEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  if (!frame) return;
  OnPreUpdate(frame, option);
  OnPostUpdate(frame, option);
}

void TQVStreakEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  UI::IStreakBar* bar = frame ? frame->StreakBar() : nullptr;
  if (!bar) return;
  frame->gameObject()->SetActive(true);
  // Start and end are both PreviousCount, so the bar stands still at the old value. Going from 2
  // to 3, this phase shows 2 with icon "streak2"; OnPostUpdate then moves the bar and changes the
  // icon to "streak3".
  if (FillBar* fill = bar->StreakProgressBar()) fill->SetResizeBar(PreviousCount, PreviousCount, MAX_STREAK, 0.0f, "{0}/{1}");
  bar->UpdateIcon(System::Format("streak{0}", PreviousCount), PreviousCount, totalStreak);
}

void TQVStreakEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  UI::IStreakBar* bar = frame ? frame->StreakBar() : nullptr;
  // Holding leaves the bar at the previous count and skips Commit, so a later call can still play
  // the change. A frame without a streak bar also skips Commit.
  if (option == Option::HoldPostUpdate || !bar) return;
  if (FillBar* fill = bar->StreakProgressBar()) {
    // The callback may run after the frame is gone, so it holds a Ref and looks the frame up again
    // instead of keeping the raw pointer.
    const Engine::Ref<UI::IEventUIFrame> owner(frame);
    const std::string label = System::Format("streak{0}", streakCount_);
    // Copied by value so the icon matches the count this animation ends on, even if the streak
    // changes meanwhile.
    const int32_t count = streakCount_, total = totalStreak;
    // Assigned before the resize starts, so the callback is in place however soon the bar
    // completes.
    fill->onCompleted = [owner, label, count, total] {
      if (UI::IEventUIFrame* live = owner.get())
        if (UI::IStreakBar* face = live->StreakBar()) face->UpdateIcon(label, count, total);
    };
    fill->SetResizeBar(PreviousCount, streakCount_, MAX_STREAK, 0.5f, "{0}/{1}");
    // A bar out of sight does not animate: it shows the new count at once.
    if (fill->onCompleted && !fill->isActiveAndEnabled()) {
      fill->SetResizeBar(streakCount_, streakCount_, MAX_STREAK, 0.0f, "{0}/{1}");
      // The slot is emptied before the callback is invoked, so the bar cannot run it a second
      // time.
      std::exchange(fill->onCompleted, nullptr)();
    }
  }
  Commit();
}

}  // namespace Harrowind::TQV::EventSystem
