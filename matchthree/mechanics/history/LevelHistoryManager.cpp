/*
 * Sends each game event to the history of the level being played and saves that history
 * afterwards. The level's kind picks the history, which is loaded on first use and then kept. A
 * level without a history leaves the stored data and CurrHistoryHandler as they were.
 */
#include "matchthree/mechanics/history/LevelHistoryManager.h"

#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/history/DifficultyAssistant.h"
#include "session/ports/PlayerHistoryPort.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV {

void LevelHistoryManager::OnEnable() { GameEventTrigger::AddListener(this, &LevelHistoryManager::OnTrigger); }
void LevelHistoryManager::OnDisable() { GameEventTrigger::RemoveListener(this, &LevelHistoryManager::OnTrigger); }

LevelHistory& LevelHistoryManager::GetLevelHistory(EventSystem::TQVEventType eventType) {
  auto& slot = saveDatas[eventType];
  if (!slot) {
    slot = std::make_unique<LevelHistory>();
    // RecordsLimit is read here once; changing it later does not reach histories already made.
    slot->Setup(eventType, RecordsLimit);
  }
  return *slot;
}

LevelHistory* LevelHistoryManager::GetLevelHistoryOfCurrentLevel() {
  if (LevelHelper::IsCurrentBonusLevelData() || LevelHelper::IsTypeOfTreasureHuntEvent()) return nullptr;
  return &GetLevelHistory(LevelHelper::CurrentLevelDataType());
}

void LevelHistoryManager::OnTrigger(eGameEvent gameEvent) {
  LevelHistory* H = GetLevelHistoryOfCurrentLevel();
  if (!H) return;
  CurrHistoryHandler = H;
  switch (gameEvent) {
    // These two take the newest record as current again before checking the level; levelStart
    // checks the current one as it is.
    case eGameEvent::levelCheck:
    case eGameEvent::levelLoaded: H->CheckCurrentRecord(); break;
    case eGameEvent::levelStart:
    case eGameEvent::levelMoveNext: H->VerifyLevel(false); break;
    case eGameEvent::levelPlay: H->AttemptLevel(1); break;
    case eGameEvent::levelFailed:
      // Only a level the player leaves after spending enough moves counts as failed.
      if (Ports::PlayerHistory().IsQuitRequested() &&
          Ports::PlayerHistory().TotalSpendMoves() >= DifficultyAssistant::Tuning()->FailsCountThreshold)
        H->FailLevel(1);
      break;
    case eGameEvent::purchase: H->Purchased(1); break;
    case eGameEvent::levelCompletePost: H->WinLevel(1, false); break;
    default: break;
  }
  // Also reached by events not handled above, where a clean history writes nothing.
  H->Save();
}

void LevelHistoryManager::Reset() {
  // The histories are emptied in place, so CurrHistoryHandler stays valid.
  for (auto& [type, history] : saveDatas) history->Reset();
}

void LevelHistoryManager::DebugMessage() const {
  if (CurrHistoryHandler) CurrHistoryHandler->DebugMessage();
}

}  // namespace Harrowind::TQV
