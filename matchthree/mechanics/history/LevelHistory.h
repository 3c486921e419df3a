#pragma once
// The levels the player recently played on the main map, or in one kind of live event: per level
// how often it was attempted, failed, won and bought for, and on how many days; beside them the
// difficulty summary. Kept as JSON in the checked stored settings under "{type} history" and
// "{type} summary" (type "None" for the main map).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "session/ports/PlayerHistoryPort.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

// Published on the message broker when a purchase is recorded; the level controller re-applies
// the difficulty.
struct EventPurchased {};

class LevelHistory {
 public:
  using TQVEventType = EventSystem::TQVEventType;
  using Mode = DifficultyAssistant::Mode;

  struct Record {
    int32_t uid = 0;
    int32_t index = 0;
    System::DateTime RegDate = System::DateTime::MinValue;
    System::DateTime AttemptDate = System::DateTime::MinValue;
    System::DateTime CompleteDate = System::DateTime::MinValue;
    int32_t Purchased = 0;
    int32_t Attempts = 0;
    int32_t Fails = 0;
    int32_t Wins = 0;
    int32_t Days = 0;
  };

  TQVEventType Catalog = TQVEventType::None;
  int32_t Past3LevelsFails = 0;
  std::shared_ptr<Record> Current;
  bool IsReuseable = false;
  bool IsDirty = false;
  int32_t RecordsLimit = 20;
  std::vector<std::shared_ptr<Record>> list;
  DifficultyAssistant::Summary summary;

  static std::string HistoryKey(TQVEventType type);
  static std::string SummaryKey(TQVEventType type);

  void Setup(TQVEventType eventType, int32_t recordsLimit);
  void Load();
  void Save();
  void Reset();
  void CheckCurrentRecord();
  // Makes the current record the level being played; false on a bonus level.
  bool VerifyLevel(bool force);
  std::shared_ptr<Record> FindRecord(int32_t index, int32_t uid) const;
  void AddRecord(std::shared_ptr<Record> record);
  void UpdateVariables();
  void Refresh() { UpdateVariables(); }
  bool MovedNextLevel() { return VerifyLevel(false); }

  void AttemptLevel(int32_t cnt);
  void WinLevel(int32_t cnt, bool force);
  void FailLevel(int32_t cnt);
  void Purchased(int32_t cnt);
  void SetAssistantMode(Mode mode);

  DynamicDifficulty::UserType GetUserType() const;
  int32_t GetRecentPurchasedIdx() const;
  std::optional<System::TimeSpan> GetPastPurchaseTime() const;

  void CreateFakeRecord(int32_t levelIdx, int32_t fails);
  void SetSamedays(int32_t days);
  void DebugMessage() const;

  int32_t uid() const { return Current ? Current->uid : 0; }
  int32_t CurLevelIndex() const { return Current ? Current->index : 0; }
  int32_t CurLevelWins() const { return Current ? Current->Wins : 0; }
  int32_t CurLevelFails() const { return Current ? Current->Fails : 0; }
  int32_t CurLevelDays() const { return Current ? Current->Days : 0; }
  int32_t CurLevelAttempts() const { return Current ? Current->Attempts : 0; }
  int32_t CurLevelPurchases() const { return Current ? Current->Purchased : 0; }
  int32_t AssistantLevel() const { return summary.AssistantLevel; }
  int32_t BullyingLevel() const { return summary.BullyingLevel; }
  Mode LastMode() const { return summary.lastMode; }
  int32_t ModeLevel() const;
  DynamicDifficulty::UserType UserType() const { return GetUserType(); }
  // The registered live event of the catalogue, or nothing.
  std::optional<IPlayerHistory::LiveEvent> owner() const;

  // The stored forms.
  std::string HistoryJson() const;
  std::string SummaryJson() const;
  static std::vector<std::shared_ptr<Record>> ParseHistory(const std::string& json);
  static DifficultyAssistant::Summary ParseSummary(const std::string& json);

 private:
  // The stored form of the list as last written: a save forms again only the records that changed
  // since, and writes the same text again when none did. A copy starts without it.
  struct HistoryForms;
  struct FormsSlot {
    FormsSlot() = default;
    FormsSlot(const FormsSlot&) {}
    FormsSlot(FormsSlot&&) = default;
    FormsSlot& operator=(const FormsSlot& other) {
      if (this != &other) forms.reset();
      return *this;
    }
    FormsSlot& operator=(FormsSlot&&) = default;
    std::shared_ptr<HistoryForms> forms;
  };
  mutable FormsSlot forms_;
};

}  // namespace Harrowind::TQV
