/*
 * Hands the prize wheel's grants to the running level and to its HUD, each looked up per call
 * because either may be absent.
 */
#include "matchthree/play/LevelBoostersService.h"

#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/play/ILevelHud.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

void LevelBoostersService::EnableLevelBoosters() {
  if (MatchThreeGame* game = MatchThreeGame::Instance(); game != nullptr && game->boosterHandler)
    game->boosterHandler->EnableBoosters(true);
}

void LevelBoostersService::ToggleHudDim(bool top, bool bottom) {
  if (ILevelHud* hud = ILevelHud::Current()) hud->ToggleDim(top, bottom);
}

void LevelBoostersService::CreateMovesAdding(int32_t count, const std::string& id, std::function<void()> landed) {
  ILevelHud* hud = ILevelHud::Current();
  if (hud == nullptr) {
    // With no HUD there is no flight, so landed runs at once and a caller waiting for it still
    // continues.
    if (landed) landed();
    return;
  }
  hud->CreateMovesAddingAnimation(count, [landed](const ArgBundle*) { if (landed) landed(); }, id);
}

void LevelBoostersService::AddSpinMoves(int32_t moves) {
  MatchThreeGame* game = MatchThreeGame::Instance();
  if (game == nullptr) return;
  // The moves go into the level and are also counted as video moves, which LevelPlayService::Tally
  // reports as movesAddedOnVideo.
  game->AddMovesRemain(moves, ADD_MOVES::Spin);
  game->movesAddedOnWatchVideo += moves;
  game->RequestedExtraMovesVideo = true;
}

void LevelBoostersService::WheelBoosterAdded(int32_t, const std::string& name, int32_t uses) {
  // The level's count and the HUD's button are independent: one is updated even when the other is
  // missing.
  if (MatchThreeGame* game = MatchThreeGame::Instance()) ++game->watch_video_dodididu_wheel_boosters;
  if (ILevelHud* hud = ILevelHud::Current()) hud->UpdateBoosterInfo(name, uses);
}

std::string LevelBoostersService::CurrentSkillMode() {
  return System::Enum::ToString(ScoreSystem::Instance().GetCurrentMode());
}

}  // namespace Harrowind::TQV::MatchThree
