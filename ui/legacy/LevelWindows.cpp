#include "ui/legacy/LevelWindows.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "session/hub/GameData.h"
#include "session/hub/ISocialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

using Screen = IScaleformUI::UIScreen;

IScaleformPanel* LevelWindows::Panel() const { return UIManager::SafeInstance()->GetLevelWindowSF(); }

void LevelWindows::CloseLevelMenu(int32_t /*param*/) {
  if (parent) parent->HideUI(Screen::LevelWindows);
}

void LevelWindows::PlayLevel(int32_t /*param*/) {
  PlayClip(EAudioClips::Audio_Confirm);
  GameData* hub = GameData::Instance();
  if (!hub || !parent) return;
  if (hub->playerData && hub->playerData->Lives() <= 0 && !hub->playerData->UnlimitedLives()) {
    PlayClip(EAudioClips::Audio_Error);
    parent->ShowUpgradeLivesButton(!hub->playerData->MaxLivesUpgraded());
    parent->HidePopUpDressButton(hub->levelInfo && hub->levelInfo->GetHighestLevelComplete() < 5);
    parent->ShowPopup(PopUps::Popup::OutOfLivesTimer, 0);
    return;
  }
  const ScaleformArgs hide{System::Object(), int32_t{0}};
  CallScaleformMethod("hideMenu", &hide);
  if (parent->IsUIActive(Screen::GameHUD)) parent->SetQuickNav(false, true);
  if (parent->IsUIActive(Screen::MapHUD)) parent->SetQuickNav(false, true);
  if (replayLevel) {
    replayLevel = false;
    // Restarting the running level in place comes with the level window's panel.
  } else {
    if (parent->IsUIActive(Screen::MapHUD)) parent->HideUI(Screen::MapHUD);
    hub->LoadSceneFromScaleform("MatchThree");
    Engine::Debug::Log("PLAY MATCHTHREE GAME");
    parent->setScaleformState(ScaleformUI::gameStates::InGame);
  }
  parent->ReturnToLevelSelect = false;
  parent->ReturnToLevelSelectFromPurchase = false;
}

void LevelWindows::ReplayLevel(int32_t /*param*/) {
  replayLevel = true;
  PlayClip(EAudioClips::Audio_Confirm);
  if (GameData* hub = GameData::Instance()) hub->lastPurchaseUI = LastPurchaseUI::PreGame;
  if (parent) {
    parent->ReturnToLevelSelect = false;
    parent->ReturnToLevelSelectFromPurchase = false;
  }
}

BoosterInfo::BoosterType LevelWindows::ConvertToBoosterType(int32_t bType) {
  return bType >= 0 && bType <= 3 ? static_cast<BoosterInfo::BoosterType>(bType) : BoosterInfo::BoosterType::_Count;
}

void LevelWindows::AddBooster(int32_t /*boosterIndex*/, int32_t bType) {
  GameData* hub = GameData::Instance();
  if (!hub) return;
  const BoosterInfo::BoosterType type = ConvertToBoosterType(bType);
  std::vector<GameData::PreLevelBooster> selection;
  bool removed = false;
  for (const GameData::PreLevelBooster& entry : hub->SelectedPregameBoosters) {
    if (!entry.NoCost && entry.boosterType == type) {
      removed = true;
      continue;
    }
    selection.push_back(entry);
  }
  if (!removed) selection.push_back({type, false});
  hub->SelectedPregameBoosters = std::move(selection);
  PlayClip(EAudioClips::Audio_Confirm);
}

void LevelWindows::OnContinueGameBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnContinueGameBtnClicked");
  shouldContinue = true;
  PlayClip(EAudioClips::Audio_Confirm);
}

void LevelWindows::OnEndGameBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnEndGameBtnClicked");
  shouldQuit = true;
  PlayClip(EAudioClips::Audio_Cancel);
}

void LevelWindows::InviteFriends(int32_t /*param*/) {
  PlayClip(EAudioClips::Audio_Button);
  GameData* hub = GameData::Instance();
  if (hub && hub->socialManager) hub->socialManager->triggerInviteFriendDialog();
}
