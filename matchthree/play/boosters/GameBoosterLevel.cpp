/*
 * Forwards what the boosters ask for to the level controller, the player's level record and the
 * HUD. The controller is held by reference and must outlive this object, while the hub and the HUD
 * are looked up on each call because either may be absent. A request that needs an absent one does
 * nothing.
 */
#include "matchthree/play/boosters/GameBoosterLevel.h"

#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"

namespace Harrowind::TQV::MatchThree {

int32_t GameBoosterLevel::RemainingLimit() const { return game_.remainingLimit(); }

void GameBoosterLevel::LowerConsecutiveFails() {
  const GameData* hub = GameData::Instance();
  // Without a hub or a level record there is no count to lower.
  if (hub == nullptr || !hub->levelInfo) return;
  hub->levelInfo->SetNumConsecutiveLevelFails(hub->levelInfo->NumConsecutiveLevelFails() - 1);
}

void GameBoosterLevel::AwardBoostLimit(int32_t amount) {
  game_.AwardBoostLimit(amount);
  // The purchased count takes the whole amount in one step: an award of 5 adds 5 here.
  game_.numMovesPurchased += amount;
}

// The booster-use event follows from the booster manager once the account has consumed the use.
void GameBoosterLevel::CountBoosterUsed(BoosterType) { ++game_.numBoostersUsed; }

void GameBoosterLevel::SetRandom3Count(int32_t count) { game_.random3BoosterCount = count; }

void GameBoosterLevel::SetBoosterTarget(const TileCoordinate& cell) {
  // The controller keeps the target as floats. Cell (1, 2) is stored as (1.0, 2.0) and
  // BoosterTarget casts it back to (1, 2); small whole numbers lose nothing on the way.
  game_.boosterTargetBlockPosition = {static_cast<float>(cell.x()), static_cast<float>(cell.y())};
}

TileCoordinate GameBoosterLevel::BoosterTarget() const {
  return TileCoordinate(static_cast<int32_t>(game_.boosterTargetBlockPosition.x),
                        static_cast<int32_t>(game_.boosterTargetBlockPosition.y));
}

void GameBoosterLevel::OnEventActivatedBooster(BoosterType type) { game_.OnEventActivatedBooster(type); }

void GameBoosterLevel::ShowPurchasePopup(PurchaseBoosterType kind, int32_t quantity, bool isMoves) {
  // The purchase window belongs to the legacy screens; the level only asks for it.
  Engine::Debug::Log(System::Format("[ MatchBoosterHandler ] showPurchasePopup {0} {1} {2}", kind, quantity, isMoves));
}

void GameBoosterLevel::ResetRootClearedThisRound() { game_.SethasARootClearedThisRound(false); }

bool GameBoosterLevel::IsPopupScreenActive() const { return game_.isPopupScreenOpen; }

void GameBoosterLevel::ClearFreeMark(BoosterType type) {
  if (ILevelHud* hud = ILevelHud::Current()) hud->SetBoosterFree(type, false);
}

void GameBoosterLevel::SetBoosterButtonsEnabled(bool enabled) {
  if (ILevelHud* hud = ILevelHud::Current()) hud->EnableBoosters(enabled);
}

}  // namespace Harrowind::TQV::MatchThree
