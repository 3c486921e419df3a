/*
 * Carries out the choices made in the level window by changing the session hub, asking the parent
 * UI manager to show or hide screens, and playing a sound clip. Handlers look the hub up on each
 * call and test it apart from the parent, so one of the two can be absent while the other's work
 * still goes on. ReplayLevel raises a flag that PlayLevel later consumes and ReturnToMap drops.
 * AddBooster edits the hub's list of selected boosters, which ReturnToMap has the hub clean up.
 * The parent's return-to-level-select flags are lowered when the player moves on and raised by a
 * purchase.
 */
#include "ui/legacy/LevelWindows.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/playfab/CatalogModels.h"
#include "session/hub/GameData.h"
#include "session/hub/ISocialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/legacy/LevelWindowSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/StorePort.h"

using Screen = IScaleformUI::UIScreen;

namespace {

// Does nothing when the hub or its social manager is absent, so callers need no check of their
// own.
void StopHighScores() {
  GameData* hub = GameData::Instance();
  if (hub && hub->socialManager) hub->socialManager->StopGettingHighScores();
}

// Gives an empty string when the level list or the level info is missing, or when the selected
// index has no name. The result only feeds a log line, so an empty name changes no behaviour.
std::string SelectedLevelName(const GameData& hub) {
  const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
  if (!list || !hub.levelInfo) return std::string();
  return list->GetSelectedLevelName(hub.levelInfo->SelectedLevelIndex()).value_or(std::string());
}

}  // namespace

LevelWindows* LevelWindows::Instance() {
  GameData* hub = GameData::Instance();
  return hub ? hub->GetComponent<LevelWindows>() : nullptr;
}

IScaleformPanel* LevelWindows::Panel() const { return UIManager::SafeInstance()->GetLevelWindowSF(); }

void LevelWindows::ReturnToMap(int32_t /*param*/) {
  // Dropped before anything else, so a replay chosen earlier cannot make the next PlayLevel skip
  // loading the match scene.
  replayLevel = false;
  PlayClip(EAudioClips::Audio_Button);
  StopHighScores();
  GameData* hub = GameData::Instance();
  if (hub) {
    hub->LoadSceneFromScaleform("WorldMap");
    hub->CleanupPregameBoosters();
  }
  if (parent) {
    if (parent->IsUIActive(Screen::GameHUD)) {
      parent->HideUI(Screen::GameHUD);
      parent->SetQuickNav(false, true);
    }
    // All three flags go down together: one left up would still speak of a level select or
    // purchase window the player has just left.
    parent->ReturnToLevelSelect = false;
    parent->ReturnToLevelSelectFromPurchase = false;
    parent->ShouldReturnToPurchaseWindow = false;
  }
  StopHighScores();
  if (parent) parent->setScaleformState(ScaleformUI::gameStates::WorldMap);
}

void LevelWindows::PlayNextLevel(int32_t /*param*/) {
  PlayClip(EAudioClips::Audio_Confirm);
  GameData* hub = GameData::Instance();
  if (!hub || !hub->levelInfo) return;
  Engine::Debug::Log("Player wants to play next level - IS THERE AN OUTRO CINEMATIC FOR LEVEL=" + SelectedLevelName(*hub));
  // With the highest completed value and the selected index both at 12, the menu is hidden and the
  // map loads, and the selection is not moved here. With 12 and 8 the selection advances instead,
  // and this method loads no scene.
  if (hub->levelInfo->GetHighestLevelComplete() == hub->levelInfo->SelectedLevelIndex()) {
    PlayClip(EAudioClips::Audio_Confirm);
    const ScaleformArgs hide{System::Object(), int32_t{0}};
    CallScaleformMethod("hideMenu", &hide);
    hub->LoadSceneFromScaleform("WorldMap");
    return;
  }
  hub->levelInfo->MoveNextLevel();
  if (parent) {
    parent->ReturnToLevelSelect = false;
    parent->ReturnToLevelSelectFromPurchase = false;
  }
}

// One number plays three parts here: the key for the store's catalog lookup, the pending purchase
// id and the BoosterType value whose name is sent to the popup. The three numberings have to
// agree. An item without a use count returns before any state is touched.
void LevelWindows::BuyBooster(int32_t boosterIndex) {
  const PlayFab::ClientModels::CatalogItem* item = Ports::Store().GetBoosterCatalogItem(boosterIndex);
  if (!item || !item->Consumable || !item->Consumable->UsageCount) return;
  GameData* hub = GameData::Instance();
  if (hub) {
    hub->lastPurchaseUI = LastPurchaseUI::PreGame;
    hub->SetPendingPurchaseID(boosterIndex);
  }
  if (!parent) return;
  parent->ReturnToLevelSelectFromPurchase = true;
  // The end check is needed because an item without a "CO" price has no entry to read; it is then
  // offered at 0.
  const auto price = item->VirtualCurrencyPrices.find("CO");
  const int32_t coins = price == item->VirtualCurrencyPrices.end() ? 0 : static_cast<int32_t>(price->second);
  const std::string typeName = System::Enum::ToString(static_cast<Harrowind::TQV::BoosterType>(boosterIndex));
  // The purchase form of the popup details: the popup type itself is not sent.
  parent->QueueCall(Screen::PopUps, ScaleformCall::MethodType::setIAPDetails,
                    ScaleformArgs{typeName, item->DisplayName, item->Description, std::to_string(coins),
                                  static_cast<int32_t>(*item->Consumable->UsageCount), false});
  // Asked for after the details are queued; swapping the two would request the window ahead of its
  // contents.
  parent->ShowPopup(PopUps::Popup::PurchaseWindow, this, 0);
  PlayClip(EAudioClips::Audio_Confirm);
}

void LevelWindows::LockedBooster(int32_t /*boosterIndex*/) {
  if (parent) parent->ShowPopup(PopUps::Popup::UnlockBoosters, 0);
  PlayClip(EAudioClips::Audio_Error);
}

void LevelWindows::GetBoosterInfo(int32_t /*boosterIndex*/) {
  if (parent) parent->ShowPopup(PopUps::Popup::UnlockBoosters, 0);
  PlayClip(EAudioClips::Audio_Button);
}

void LevelWindows::OneButton(int32_t /*param*/) {
  Engine::Debug::Log("One Button Pressed");
  PlayClip(EAudioClips::Audio_Button);
}

void LevelWindows::MeButton(int32_t /*param*/) {
  Engine::Debug::Log("Me Button Pressed");
  PlayClip(EAudioClips::Audio_Button);
}

void LevelWindows::CloseLevelMenu(int32_t /*param*/) {
  if (parent) parent->HideUI(Screen::LevelWindows);
}

void LevelWindows::PlayLevel(int32_t /*param*/) {
  PlayClip(EAudioClips::Audio_Confirm);
  GameData* hub = GameData::Instance();
  if (!hub || !parent) return;
  // Play is refused only when player data exists, lives are 0 or less and unlimited lives are off.
  // Missing player data therefore does not block the level. The confirm clip has already been
  // started by then, and the error clip follows it.
  if (hub->playerData && hub->playerData->Lives() <= 0 && !hub->playerData->UnlimitedLives()) {
    PlayClip(EAudioClips::Audio_Error);
    parent->ShowUpgradeLivesButton(!hub->playerData->MaxLivesUpgraded());
    // The argument is true for a highest completed level of 4 and false for 5; without level info
    // it is false as well.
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
  // Nothing restarts here: the flag waits for PlayLevel, which clears it as it reads it, so one
  // replay choice affects one play press.
  replayLevel = true;
  PlayClip(EAudioClips::Audio_Confirm);
  if (GameData* hub = GameData::Instance()) hub->lastPurchaseUI = LastPurchaseUI::PreGame;
  if (parent) {
    parent->ReturnToLevelSelect = false;
    parent->ReturnToLevelSelectFromPurchase = false;
  }
}

// Values 0 to 3 pass through unchanged; anything else, such as -1 or 4, becomes _Count, so the
// cast never yields an unnamed value.
BoosterInfo::BoosterType LevelWindows::ConvertToBoosterType(int32_t bType) {
  return bType >= 0 && bType <= 3 ? static_cast<BoosterInfo::BoosterType>(bType) : BoosterInfo::BoosterType::_Count;
}

// Toggles the paid entry of one type and leaves NoCost entries alone. With a free 1 and a paid 2
// selected, choosing type 1 appends a paid 1; choosing it again removes that entry and keeps the
// free one.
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
  // The new list is built aside and assigned after the loop, because removing entries from the
  // list while the loop walks it would upset the iteration.
  hub->SelectedPregameBoosters = std::move(selection);
  PlayClip(EAudioClips::Audio_Confirm);
}

void LevelWindows::OnContinueGameBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnContinueGameBtnClicked");
  // Raised and left up: no method of this class lowers it. It is separate from shouldQuit, so
  // raising one does not clear the other.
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
