#pragma once
// The difficulty mode of an attempt: None, Easy (the player is helped) or Hard (the level is made
// harder), decided from the level history, purchases and the DynamicDifficulty table. The Summary
// is the part of a level history that remembers modes, their levels and the last purchase.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/DateTime.h"
#include "platform/system/EnumNames.h"
#include "tuning/tables/DynamicDifficulty.h"

namespace Harrowind::TQV {

class LevelHistory;

class DifficultyAssistant {
 public:
  DW_NESTED_ENUM(Mode, int32_t, None, Easy, Hard)

  struct Summary {
    int32_t LevelWins = 0;
    int32_t LastPurchaseLevelIdx = 0;
    std::optional<System::DateTime> LastPurchaseDate;
    int32_t AssistantLevel = 0;
    int32_t SavedFails = 0;
    int32_t BullyingLevel = 0;
    int32_t SavedPasses = 0;
    Mode forceMode = Mode::None;
    Mode lastMode = Mode::None;

    void SetAssistantLevel(int32_t level, int32_t fails);
    void SetBullyingLevel(int32_t level, int32_t passes);
    // Raise the level by one once enough fails (wins) have come since it was last set.
    void TriggerFails(int32_t totalFails);
    void TriggerPassLevel(int32_t consecutive);
    void SetForceMode(Mode mode) { forceMode = mode; }
  };

  static constexpr const char* ModeTypeKey = "dynamic_difficulty_mode_type";
  static constexpr const char* ModeLevelKey = "dynamic_difficulty_mode_level";
  static constexpr const char* UserTypeKey = "dynamic_difficulty_user_type";

  // The mode for the level about to be played, from the current history and the store's table.
  static Mode CheckDynamicDifficulty();
  // The same over a given history and table (either may be missing).
  static Mode CheckDynamicDifficulty(const LevelHistory* history, const DynamicDifficulty* table);

  // The mode, its level and the user type for analytics; empty without a current history.
  static std::map<std::string, std::string> GetAmpEventLogs();
  // Adds those three to the properties, keeping values already there.
  static void AppendAmpLog(std::map<std::string, std::string>& properties);

  // The store's table, or one with the built-in defaults.
  static std::shared_ptr<const DynamicDifficulty> Tuning();
};

}  // namespace Harrowind::TQV
