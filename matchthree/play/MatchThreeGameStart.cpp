// The level controller's start of play once the loading view has hidden: the story or trophy-room
// popup, the goals toast, the pre-level and advert boosters, the streak power-ups and the backend's
// level start, which takes a life when it is accepted.
#include <algorithm>
#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/mechanics/boosters/BoardBoosterDrops.h"
#include "matchthree/play/LevelStartMessages.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/player/AccountAnswer.h"
#include "session/ports/EventsPort.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/hub/LevelAttempt.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/PlayerData.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/Story.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using Models = TQV::PlayFabService::Api::Models::LevelCompleteRequest;

// Gives -1 when there is no session or no level info. Callers add 1 for the level's number, so a
// missing level comes out as level 0.
int32_t SelectedIndex() {
  const GameData* data = GameData::Instance();
  return data != nullptr && data->GetLevelInfo() ? data->GetLevelInfo()->selectedLevelIndex : -1;
}

void ShowPopup(const std::string& popupClass, const ArgBundle& args) {
  Ports::Popups().ShowPopup(popupClass, args);
}

// The later type wins, as the backend books the start by the last one that applies.
std::string StartLevelType() {
  // Each check overwrites the one before, so the order is the priority: a bonus level inside an
  // end-game-loop event is booked as a bonus level, and a seasonal event wins over all the others.
  // The result also decides, in OnGoalToastcomplete, whether a life is taken.
  std::string type = Models::LevelType_Progression;
  const EventSystem::TQVEventType event = LevelHelper::CurrentLevelDataType();
  if (LevelHelper::IsTypeOfEndGameLoopEvent()) type = Models::LevelType_EndGameLoop;
  if (LevelHelper::IsCurrentBonusLevelData()) type = Models::LevelType_BonusLevel;
  if (LevelHelper::IsTypeOfTreasureHuntEvent()) type = Models::LevelType_Treasure;
  if (LevelHelper::IsTypeOfSeasonalEvent(event)) type = Models::LevelType_Seasonal;
  return type;
}
}  // namespace

void MatchThreeGame::OnHideLoadingScreen() {
  const GameData* data = GameData::Instance();
  const LoadingScreen* loading = data != nullptr ? data->load() : nullptr;
  // A restart comes from the MatchThree scene itself and goes straight to the goals, so the
  // trophy-room popup shows only on arrival from elsewhere. Without a loading screen the popup is
  // left out too.
  const bool fromOtherScene = loading != nullptr && loading->PreviousScene != "MatchThree";
  if (fromOtherScene && LevelHelper::IsTypeOfTrophyRoomEvent(LevelHelper::CurrentLevelDataType())) {
    // The popup's play button goes on with SetGoalToasty.
    ArgBundle args;
    args.PutBool("StartLevelCustom", true);
    Ports::LiveEvents().PutEventObject(args, LevelHelper::CurrentLevelDataType());
    // A weak reference, since the popup can outlive the controller. Its button then finds null and
    // does nothing.
    const Engine::Ref<MatchThreeGame> self(this);
    args.AddListner("OnPlay", [self](const ArgBundle&) {
      if (MatchThreeGame* game = self.get()) game->SetGoalToasty();
    });
    ShowPopup("TrophyRoomLevelStartPopup", args);
    return;
  }
  SetGoalToasty();
}

// Goes one of two ways. With a story on show it only frees the input and stops, and OnStoryClosed
// later takes the same steps to the start; without one it starts the level at once.
void MatchThreeGame::SetGoalToasty() {
  boardFitted = false;
  CheckStory();
  if (isHavingStory) {
    SetIsClickBlocker(false);
    return;
  }
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  Engine::Debug::Log(System::Format("[MatchThreeGame] Target objectives: {0}", requiredTargetCount()));
  OnLevelStarted();
}

void MatchThreeGame::CheckStory() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr || !LevelHelper::IsCurrentRegularLevelData()) return;
  GameData* data = GameData::Instance();
  if (data == nullptr || !data->GetLevelInfo()) return;
  // A highest completed level of 4 asks for the story Inside_Level6.
  const std::string key = "Inside_Level" + std::to_string(data->GetLevelInfo()->GetHighestLevelComplete() + 2);
  // Without the close the level after a story would never start: no life, no boosters, no result.
  const Engine::Ref<MatchThreeGame> self(this);
  isHavingStory = manager->CheckStory(key, [self](const std::string& story, bool shown) {
    MatchThreeGame* game = self.get();
    if (game == nullptr) return;
    if (shown) {
      game->OnStoryClosed();
      return;
    }
    // No story this time (seen before, or stories off): a tutorial that waits for its end goes on,
    // as the menu does for its post-level story.
    if (ITutorialManager* tutorial = ITutorialManager::Current()) tutorial->Trigger(TutorialTriggerType::endStoryDialog, story);
  });
  if (isHavingStory) Rx::MessageBroker::Default().Publish(GoalsToastyPopupComplete{});
}

void MatchThreeGame::OnStoryClosed() {
  // OnLevelStarted sets this flag, so a second close report is ignored. Otherwise it would begin
  // another attempt and count another play of the same level.
  if (IsStartGame) return;
  isHavingStory = false;
  GameEventTrigger::Trigger(eGameEvent::levelPlay);
  OnLevelStarted();
}

// Reached once per start, either directly or after a story. It tells the events, begins the
// attempt and counts the play, then waits for the tutorial before the goals toast; the boosters
// and the backend's level start follow only when the toast is done.
void MatchThreeGame::OnLevelStarted() {
  IsStartGame = true;
  if (EventSystem::ITQVEventInterface* event = currentEventObj()) event->OnLevelStart();
  if (LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::Streak))
    if (auto* streak = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::Streak).hooks) streak->OnLevelStart();
  TriggerTutorial();
  SetIsClickBlocker(false);
  GameData* data = GameData::Instance();
  // Has to come before OnGoalToastcomplete, which sends this attempt's id with the level start.
  LevelAttempt::Begin();
  if (data != nullptr && data->GetLevelInfo()) data->GetLevelInfo()->IncrementLevelNumOfTimesPlayed(SelectedIndex());
  // Read once here and kept, so the request and the decision about the life rest on the same
  // answer even if the unlimited time runs out in between.
  UnlimitedLives = data != nullptr && data->GetPlayerData() && data->GetPlayerData()->UnlimitedLives();
  const Engine::Ref<MatchThreeGame> self(this);
  StartRoutine(WaitUntilTutorialDone([self] {
    MatchThreeGame* game = self.get();
    if (game == nullptr) return;
    const auto list = TuningData::Instance().Get<BoosterList>();
    // The unlock list holds level numbers that start at 1, while the index starts at 0: index 9 is
    // looked up as level 10.
    const int32_t levelNumber = SelectedIndex() + 1;
    const bool unlocksBooster = list && std::find(list->boosterUnlockLevels.begin(), list->boosterUnlockLevels.end(),
                                                  levelNumber) != list->boosterUnlockLevels.end();
    // A level that unlocks a booster shows no goals toast, so the two things the toast's end would
    // bring, the next step and the message, are done here by hand.
    if (unlocksBooster) {
      game->OnGoalToastcomplete();
      Rx::MessageBroker::Default().Publish(GoalsToastyPopupComplete{});
      return;
    }
    ArgBundle args;
    args.AddListner("OnClose", [self](const ArgBundle&) {
      if (MatchThreeGame* g = self.get()) g->OnGoalToastcomplete();
    });
    ShowPopup("GoalsToasty", args);
  }));
}

// The boosters go first because the request carries the item instances that SetPregameBoosters
// collects in usedPregameBoosters. Built earlier, it would send an empty list.
void MatchThreeGame::OnGoalToastcomplete() {
  SetPregameBoosters();
  SetWatchAddBoosters();
  if (MatchThreeBoard* owner = board.get(); owner && !StreakPowerUps.empty()) owner->DeployPowerUps(StreakPowerUps);

  TQV::PlayFabService::Api::Models::LevelStartRequest request;
  const int32_t index = SelectedIndex();
  request.LevelName = LevelHelper::SelectedLevelName(index).value_or("");
  request.Level = index + 1;
  request.ActiveBoosters = usedPregameBoosters;
  request.UnlimitedLives = UnlimitedLives;
  request.LevelType = StartLevelType();
  request.AttemptId = LevelAttempt::Id();
  // Without an account backend the level still plays with its boosters on the board; only the
  // request, and with it the life, is left out.
  if (AccountService::Instance().Implementation() == nullptr) return;
  // The answer can come after the controller is gone, so the callback holds copies of these two
  // values and no pointer to the controller.
  const bool unlimited = UnlimitedLives;
  const std::string type = request.LevelType;
  AccountService::Instance().LevelStart(request, [unlimited, type](const auto& response) {
    // A life is taken only for an accepted start without unlimited lives, and not for bonus or
    // treasure levels. A failed request costs nothing.
    if (!response.IsSuccess() || unlimited) return;
    if (type == Models::LevelType_BonusLevel || type == Models::LevelType_Treasure) return;
    GameData* data = GameData::Instance();
    if (data != nullptr && data->GetPlayerData()) ApplyAccountAnswer(*data->GetPlayerData(), AccountAnswer().WithLife(AccountAnswer::Life::Taken));
    AccountService::Instance().Save();
  });
}

void MatchThreeGame::SetPregameBoosters() {
  GameData* data = GameData::Instance();
  MatchThreeBoard* owner = board.get();
  if (data == nullptr || owner == nullptr) return;
  if (LevelHelper::IsTypeOfTreasureHuntEvent() || LevelHelper::IsCurrentBonusLevelData()) return;
  // Free boosters are placed without touching the inventory or the request's list. The others need
  // an item with uses left, and one is consumed only after it has landed on the board.
  BoardBoosterDrops drops(*owner);
  PlayerData* player = data->GetPlayerData().get();
  for (const GameData::PreLevelBooster& entry : data->SelectedPregameBoosters) {
    if (entry.NoCost && drops.PregameBoosters(entry.boosterType)) {
      const bool locked = player == nullptr || player->UserInventory.ItemIsLocked(entry.boosterType);
      // The count -1 tells the button that the booster is locked; without a player it is treated
      // as locked too.
      UpdateBoosterUI(entry.boosterType, locked ? -1 : player->UserInventory.GetRemainingUses(entry.boosterType));
      continue;
    }
    InventoryItem* item = player ? player->UserInventory.GetBoosterItemForConsuming(entry.boosterType) : nullptr;
    const int32_t uses = player ? player->UserInventory.GetRemainingUses(entry.boosterType) : 0;
    // The drop is tried last, because it changes the board: with no item or no uses left, the
    // condition is already true and nothing is placed.
    if (item == nullptr || uses <= 0 || !drops.PregameBoosters(entry.boosterType)) {
      Engine::Debug::Log(System::Format("Failed to Add Booster: {0}", static_cast<int32_t>(entry.boosterType)));
      continue;
    }
    // Copied before the use is booked, so the id no longer depends on the item once that changes
    // the inventory.
    const std::string instanceId = item->InstanceId;
    // The level start hands the account the instances taken here.
    ApplyAccountAnswer(*player, AccountAnswer().WithBoosterUse(entry.boosterType));
    const bool locked = player->UserInventory.ItemIsLocked(entry.boosterType);
    UpdateBoosterUI(entry.boosterType, locked ? -1 : player->UserInventory.GetRemainingUses(entry.boosterType));
    usedPregameBoosters.push_back(instanceId);
    ++numBoostersUsed;
    BoosterUseAmplitudeEvent(entry.boosterType);
  }
  // Looks at the selection, so it has to run before the cleanup that follows.
  if (!data->SelectedPregameBoosters.empty()) GameEventTrigger::Trigger(eGameEvent::usedPrelevelBooster);
  data->CleanupPregameBoosters();
}

void MatchThreeGame::SetWatchAddBoosters() {
  if (LevelHelper::CurrentLevelDataType() == EventSystem::TQVEventType::TreasureHunt) return;
  GameData* data = GameData::Instance();
  MatchThreeBoard* owner = board.get();
  if (data == nullptr || owner == nullptr) return;
  watch_video_pre_boosters = 0;
  BoardBoosterDrops drops(*owner);
  // These were paid for by watching an advert, so no inventory is checked or charged. The list is
  // emptied afterwards, so the next level does not get them again.
  for (const GameData::WatchAdBooster& entry : data->WatchAdBoosters) drops.WathcAdPregameBoosters(entry.boosterType);
  data->WatchAdBoosters.clear();
  if (GameManager* manager = GameManager::Instance())
    manager->SavePreAdBoosterAdData(manager->preboosterAdcount, manager->preboosterAdAvailable, 0);
}

}  // namespace Harrowind::TQV::MatchThree
