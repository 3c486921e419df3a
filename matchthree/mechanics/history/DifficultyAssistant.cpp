/*
 * Chooses a difficulty mode by testing rules in a fixed order and returning at the first that
 * decides: excluded level kinds, a missing or disabled table, the forced mode, the event's own
 * condition, then easing before hardening. Choosing changes nothing;
 * LevelHistory::SetAssistantMode stores the mode, and the analytics values read it back. The
 * Summary methods raise the two levels as LevelHistory reports fails and wins.
 */
#include "matchthree/mechanics/history/DifficultyAssistant.h"

#include <fmt/format.h>

#include "matchthree/mechanics/history/LevelHistory.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "session/ports/PlayerHistoryPort.h"
#include "platform/engine/Debug.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

using Mode = DifficultyAssistant::Mode;

std::shared_ptr<const DynamicDifficulty> DifficultyAssistant::Tuning() {
  if (auto table = TuningData::Instance().Get<DynamicDifficulty>()) return table;
  static const auto defaults = std::make_shared<const DynamicDifficulty>();
  return defaults;
}

void DifficultyAssistant::Summary::SetAssistantLevel(int32_t level, int32_t fails) {
  AssistantLevel = level;
  // The count at this moment becomes the baseline: TriggerFails compares later fails with it, not
  // with zero.
  SavedFails = fails;
  Engine::Debug::Log(fmt::format("[Assistant] SetAssistantLevel : {}, fails : {}", level, fails));
}

void DifficultyAssistant::Summary::SetBullyingLevel(int32_t level, int32_t passes) {
  BullyingLevel = level;
  SavedPasses = passes;
  Engine::Debug::Log(fmt::format("[Assistant] SetBullyingLevel : {}, passes : {}", level, passes));
}

void DifficultyAssistant::Summary::TriggerFails(int32_t totalFails) {
  const auto table = Tuning();
  const auto& steps = table->DA_Level_prog_fails;
  // Level 0 means assistance is off and does not climb by itself. The level also indexes the
  // steps, so entry 0 is not read, and the climb ends once the level equals the number of steps:
  // with {0, 2, 2} it goes from 1 to 2 to 3 and stays.
  if (AssistantLevel <= 0 || AssistantLevel >= static_cast<int32_t>(steps.size())) return;
  if (totalFails - SavedFails >= steps[static_cast<size_t>(AssistantLevel)]) SetAssistantLevel(AssistantLevel + 1, totalFails);
}

void DifficultyAssistant::Summary::TriggerPassLevel(int32_t consecutive) {
  const auto table = Tuning();
  const auto& steps = table->DD_Level_prog_passes;
  if (BullyingLevel <= 0 || BullyingLevel >= static_cast<int32_t>(steps.size())) return;
  if (consecutive - SavedPasses >= steps[static_cast<size_t>(BullyingLevel)]) SetBullyingLevel(BullyingLevel + 1, consecutive);
}

Mode DifficultyAssistant::CheckDynamicDifficulty() {
  const LevelHistoryManager* manager = LevelHistoryManager::Instance();
  // The temporary shared pointer lives until the call has returned, so the raw table pointer stays
  // valid throughout it.
  return CheckDynamicDifficulty(manager ? manager->CurrHistoryHandler : nullptr,
                                TuningData::Instance().Get<DynamicDifficulty>().get());
}

Mode DifficultyAssistant::CheckDynamicDifficulty(const LevelHistory* H, const DynamicDifficulty* table) {
  if (LevelHelper::IsCurrentBonusLevelData() || LevelHelper::IsTypeOfTreasureHuntEvent()) return Mode::None;
  if (!H || !table || !table->Enabled) return Mode::None;
  if (H->summary.forceMode != Mode::None) return H->summary.forceMode;

  const int32_t n = H->CurLevelIndex() + 1;
  // A live event is decided here alone; its levels do not fall through to the easing and hardening
  // conditions below.
  if (H->owner()) {
    const auto* c = table->FindEventCondition(H->Catalog, n);
    return c && H->CurLevelFails() >= c->CurLevelFailsTotal ? Mode::Easy : Mode::None;
  }

  if (const auto* c = table->FindEasyCondition(n, H->GetUserType())) {
    const int32_t fails = H->CurLevelFails();
    // Easing needs one of three: fails here together with fails on the previous records, fails
    // here spread over enough days, or enough fails here alone.
    if ((fails >= c->CurLevelFailsWith && H->Past3LevelsFails >= c->Past3LevelsFails) ||
        (fails >= c->StruggleFails && H->CurLevelDays() >= c->StruggleDays) || fails >= c->CurLevelFailsTotal)
      return Mode::Easy;
  }
  if (const auto* c = table->FindHardCondition(n)) {
    // The distance must exceed the interval: with an interval of 5 and a purchase at index 10,
    // index 15 is still spared and 16 can be hardened.
    if (H->summary.LevelWins >= c->WinLevels && H->CurLevelIndex() - H->summary.LastPurchaseLevelIdx > c->LastPurchaseInterval)
      return Mode::Hard;
  }
  return Mode::None;
}

std::map<std::string, std::string> DifficultyAssistant::GetAmpEventLogs() {
  std::map<std::string, std::string> logs;
  const LevelHistoryManager* manager = LevelHistoryManager::Instance();
  const LevelHistory* H = manager ? manager->CurrHistoryHandler : nullptr;
  if (!H) return logs;
  logs[ModeTypeKey] = System::Enum::ToString(H->LastMode());
  logs[ModeLevelKey] = std::to_string(H->ModeLevel());
  logs[UserTypeKey] = System::Enum::ToString(H->GetUserType());
  return logs;
}

void DifficultyAssistant::AppendAmpLog(std::map<std::string, std::string>& properties) {
  for (auto& [key, value] : GetAmpEventLogs()) properties.emplace(key, value);
}

}  // namespace Harrowind::TQV
