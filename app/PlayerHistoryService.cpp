/*
 * Answers questions about the player's progress, boosters and current level by reading the game's
 * live singletons at the moment of each call, and keeps no copy of what it read. Where the hub,
 * game, facade, inventory or booster manager is missing, the query falls back to a neutral answer:
 * no value, zero or false. The two subscriptions attach to the running game's events and return a
 * handle that detaches them.
 */
#include "app/PlayerHistoryService.h"

#include <algorithm>
#include <utility>

#include "events/kinds/LiveEventsService.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "platform/vendors/ProductAnalytics.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/InventoryItem.h"
#include "session/player/LevelInfo.h"
#include "session/player/UserInventory.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Dwimbles {

using namespace Harrowind::TQV;
using MatchThree::MatchThreeGame;

std::optional<IPlayerHistory::LiveEvent> PlayerHistoryService::Event(EventType type) {
  return EventSystem::LiveEventsService::LiveEvent(type);
}

System::DateTime PlayerHistoryService::ServerTime() { return TimestampHelper::CurrentServerTime(); }

std::optional<int32_t> PlayerHistoryService::LevelInfoIndex() {
  const GameData* hub = GameData::Instance();
  // An empty result means no level info is loaded, which callers can tell apart from a selected
  // index of 0.
  if (!hub || !hub->levelInfo) return std::nullopt;
  return hub->levelInfo->selectedLevelIndex;
}

int32_t PlayerHistoryService::TotalSpendMoves() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->totalSpendMoves : 0;
}

bool PlayerHistoryService::IsQuitRequested() {
  GameData* hub = GameData::Instance();
  const IScaleformUI* facade = hub != nullptr ? hub->sfUI() : nullptr;
  return facade != nullptr && facade->IsQuitRequested();
}

bool PlayerHistoryService::IsLevelDesigner() { return GameData::IsLevelDesignMode(); }

bool PlayerHistoryService::IsBoardSpawningSpellbook() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->moveState() == ::MatchThreeState::SpawnSpellbook;
}

bool PlayerHistoryService::HasRunningTimedItem(BoosterType type) {
  UserInventory* inventory = BoosterManager::pUserInventory();
  const InventoryItem* item = inventory != nullptr ? inventory->GetHighestPriorityInventoryItem(type) : nullptr;
  // An item without an expiration does not count as timed, however many uses it has. Just the
  // highest-priority item of the type is looked at.
  return item != nullptr && item->Expiration && item->RemainingTime() > 0;
}

int32_t PlayerHistoryService::RemainingUses(const std::vector<BoosterType>& types) {
  const UserInventory* inventory = BoosterManager::pUserInventory();
  if (inventory == nullptr) return 0;
  int32_t sum = 0;
  // Negative counts are raised to 0 so they cannot eat into other types: -1 and 3 give 3, not 2. A
  // type listed twice is added twice.
  for (BoosterType type : types) sum += std::max(inventory->GetRemainingUses(type), 0);
  return sum;
}

float PlayerHistoryService::LevelProgress() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr ? game->LevelProgress() : 0.0f;
}

Rx::Disposable PlayerHistoryService::SubscribeLevelProgress(std::function<void()> onReport) {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  MatchThree::MatchThreeObjectivesManager* manager = game != nullptr ? game->objectives() : nullptr;
  // With no game running the caller gets an empty handle, and nothing attaches later when a level
  // starts, so the subscription has to be made during a level.
  if (manager == nullptr) return Rx::Disposable();
  const auto token = manager->OnUpdateLevelProgress.Add([onReport = std::move(onReport)](float) {
    if (onReport) onReport();
  });
  // The handle may be disposed after the level is gone, so it keeps a Ref and checks it before
  // removing the token.
  return Rx::Disposable::Create([owner = Engine::Ref<MatchThree::MatchThreeObjectivesManager>(manager), token] {
    if (MatchThree::MatchThreeObjectivesManager* live = owner.get()) live->OnUpdateLevelProgress.Remove(token);
  });
}

Rx::Disposable PlayerHistoryService::SubscribeRemainingLimit(std::function<void(int32_t)> onChange) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  if (game == nullptr) return Rx::Disposable();
  // The callback receives the event's value unchanged, unlike the progress subscription, which
  // drops the reported float.
  const auto token = game->onChangeRemainingLimit.Add(std::move(onChange));
  return Rx::Disposable::Create([owner = Engine::Ref<MatchThreeGame>(game), token] {
    if (MatchThreeGame* live = owner.get()) live->onChangeRemainingLimit.Remove(token);
  });
}

bool PlayerHistoryService::IsPregameBoosterSelected(BoosterType type) {
  return LevelStartPopup::IsBoosterSelectedForLevel(type);
}

int32_t PlayerHistoryService::ConsumedCount(BoosterType type) {
  const BoosterManager* manager = BoosterManager::Instance();
  return manager != nullptr ? manager->GetCountConsumedByType(type) : 0;
}

void PlayerHistoryService::SetUserProperty(const std::string& name, int32_t value) {
  Vendors::ProductAnalytics::SetUserProperty(name, value);
}

}  // namespace Dwimbles
