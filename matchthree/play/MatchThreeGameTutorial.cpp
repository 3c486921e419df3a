// The level's tutorial: loading the tutorial of a level not yet completed with its forced tiles,
// its start trigger, the start held while a tutorial step runs, and what the board asks of it.
#include <algorithm>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/LevelInfo.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppInformation.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Links the level controller to the current ITutorialManager: it loads a level's tutorial and
// forced tiles, passes game events on as triggers, and tells the board when input or a cell is
// held. Each method looks the manager up afresh and accepts null, so without one the queries
// answer false and the triggers do nothing. Load callbacks check the game, manager and board
// again, as these may be gone by then. Level numbers here count from one: selectedLevelIndex 0
// gives 1, and 0 means there is no level info.
int32_t LevelNumber() {
  const GameData* data = GameData::Instance();
  return data != nullptr && data->GetLevelInfo() ? data->GetLevelInfo()->selectedLevelIndex + 1 : 0;
}

}  // namespace

// Without a tuning store or an AppDetails table the answer is false, so missing data leaves the
// tutorial on.
bool MatchThreeGame::IsTutorialSkipLevel() const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto details = store != nullptr ? store->Get<AppDetails>() : nullptr;
  return details && details->SkipsTutorial(LevelNumber());
}

ITutorialManager* MatchThreeGame::ShowingTutorial() {
  ITutorialManager* tutorial = ITutorialManager::Current();
  return tutorial != nullptr && tutorial->IsTutorialShowing() ? tutorial : nullptr;
}

// The result is what LoadAsync answered, or false when no load was tried. The success callback
// comes separately, and only with true, once the tutorial has loaded.
bool MatchThreeGame::ApplyTutorialDataLoad(std::function<void(bool)> success) {
  ITutorialManager* tutorial = ITutorialManager::Current();
  bool started = false;
  const bool looked = tutorial != nullptr && !tutorial->IsRunning() && !LevelHelper::IsCurrentBonusLevelData() &&
                      !IsTutorialSkipLevel() && !MatchThreeGameSetting::IsSkipTutorial();
  GameData* data = GameData::Instance();
  if (looked && data != nullptr && data->GetLevelInfo()) {
    std::string name = "Level" + std::to_string(LevelNumber());
    // A regular level is looked up by number, so index 11 asks for "Level12". Other levels use the
    // active row's lvName, or LevelName when there is no row.
    if (!LevelHelper::IsCurrentRegularLevelData()) {
      const LevelList::Record row = data->CurrentActiveLevel();
      name = row ? row->lvName : LevelName;
    }
    // GetLevelState takes the index counted from zero, so the one that LevelNumber added comes off
    // again.
    const LevelInfo::LevelState state = data->GetLevelInfo()->GetLevelState(LevelNumber() - 1);
    if (state != LevelInfo::LevelState::Complete) {
      const Engine::Ref<MatchThreeGame> self(this);
      started = tutorial->LoadAsync(
          name,
          [self, name, success](bool loaded) {
            MatchThreeGame* game = self.get();
            ITutorialManager* manager = ITutorialManager::Current();
            if (!loaded || game == nullptr || manager == nullptr) return;
            const bool blocks = manager->LoadBlocksAsync(name, [self, success](const std::vector<PuzzlePiece>& pieces) {
              MatchThreeGame* owner = self.get();
              MatchThreeBoard* on = owner != nullptr ? owner->board.get() : nullptr;
              if (on == nullptr) return;
              // Clearing first makes the loaded pieces replace the forced tiles already on the
              // board instead of joining them.
              on->ClearForcedBlock();
              for (const PuzzlePiece& piece : pieces) on->AddForcedBlock(piece, false);
              if (success) success(true);
            });
            // False means no tile callback is to be waited for, so success is reported here.
            // Otherwise the callback above reports it after the tiles are on the board.
            if (!blocks && success) success(true);
            // Time-attack levels deal no forced tiles.
            if (game->activeLevel && game->activeLevel->setting.levelType == ELevelType::TimeAttack)
              if (MatchThreeBoard* on = game->board.get()) on->ClearForcedBlock();
          },
          false);
    }
  }
  Engine::Debug::Log(System::Format("Yes Tutorial {0}", started));
  return started;
}

void MatchThreeGame::TriggerTutorial() {
  if (IsTutorialSkipLevel()) return;
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::startLevel, "");
}

// The callback is a by-value parameter, so it lives in the coroutine's frame and outlasts the
// wait.
Engine::Routine MatchThreeGame::WaitUntilTutorialDone(std::function<void()> callback) {
  if (IsTutorialSkipLevel()) {
    if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Skip();
    if (callback) callback();
    co_return;
  }
  // The manager is fetched on every check, so the wait also ends if it disappears. A tutorial
  // standing at its level-complete step does not hold the start back.
  co_await Engine::Wait::While([] {
    const ITutorialManager* tutorial = ITutorialManager::Current();
    return tutorial != nullptr && tutorial->IsRunning() && !tutorial->IsLevelCompleteStep();
  });
  if (callback) callback();
}

// Reservations count only while the tutorial runs; afterwards every cell is free again.
bool MatchThreeGame::IsTutorialReservedPos(const TileCoordinate& cell) const {
  const ITutorialManager* tutorial = ITutorialManager::Current();
  return tutorial != nullptr && tutorial->IsRunning() && tutorial->IsReservedPos(cell.x(), cell.y());
}

void MatchThreeGame::TriggerTutorialSpawn(std::string_view kind) {
  if (ITutorialManager* tutorial = ITutorialManager::Current())
    tutorial->Trigger(TutorialTriggerType::spawnBlock, std::string(kind));
}

void MatchThreeGame::TriggerTutorialEvent(TutorialTriggerType type) {
  if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(type, "");
}

bool MatchThreeGame::IsTutorialBlockInput() const {
  const ITutorialManager* tutorial = ITutorialManager::Current();
  return tutorial != nullptr && tutorial->IsBlockInput();
}

}  // namespace Harrowind::TQV::MatchThree
